#include "zarvo/view/RenderView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "zarvo/content/IContentManager.h"
#include "zarvo/content/factory/ContentManagerFactory.h"
#include "zarvo/geometry/factory/GeometryFactory.h"
#include "zarvo/graphics/device/GraphicsDeviceInfo.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/effect/EffectParameterType.h"
#include "zarvo/graphics/factory/EffectFactory.h"
#include "zarvo/graphics/factory/MetalEffectFactory.h"
#include "zarvo/math/intersection/Ray.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/SceneManagerFactory.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/node/camera/lense/ILense.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/scene/terrain/TerrainOption.h"
#include "zarvo/scene/traverser/ShapeCollector.h"
#include "zarvo/view/RenderTargetManager.h"
#include "zarvo/view/RenderViewTouchManager.h"
#include "zarvo/view/ScreenRay.h"

namespace zarvo::view {
namespace {

constexpr unsigned int kContentDeliveryMilliseconds = 1;
/// How much more ground a pixel covers when the camera looks at the horizon.
constexpr double kTiltStretch = 1.5;
/// The level at which the scale in "u_view_level" is 1.
constexpr float kUnitScaleLevel = 10;

/// The tile level as a number that runs smoothly with the camera's height.
float fractionalLevel(const scene::terrain::ITerrain& terrain, double cameraHeight) {
    const auto tiles = terrain.getTileSystem();
    const int level = tiles->getCurrentLevel();
    const double start = tiles->getTileInfoPerLevel(level).height;
    const double span = tiles->getTileInfoPerLevel(level + 1).height - start;
    const double maxLevel = terrain.getOption().maxLevel;
    // The terrain of a view that is not configured yet has no heights.
    if (span == 0) return static_cast<float>(maxLevel);
    return static_cast<float>(std::min((cameraHeight - start) / span + level - 0.5, maxLevel));
}

template <typename Part>
void releaseAndDrop(std::shared_ptr<Part>& part) {
    if (part) part->release();
    part.reset();
}

}  // namespace

RenderView::RenderView(std::string name, graphics::device::IGraphicsDevice& device,
                       const content::ContentManagerOption& option,
                       std::shared_ptr<geometry::font::IFontManager> fontManager)
    : _name(std::move(name)),
      _device(device),
      _contentOption(option),
      _fontManager(std::move(fontManager)),
      _effectParameters{{ViewEffectParameterType::ViewScale, {1, 1, 1, 1}},
                        {ViewEffectParameterType::ViewInfo, {1, 1, 1, 1}},
                        {ViewEffectParameterType::ViewLevel, {1, 1, 1, 1}},
                        {ViewEffectParameterType::DimmedColor, {1, 1, 1, 0}}} {}

RenderView::~RenderView() = default;

void RenderView::initialize() {
    _touchManager = std::make_shared<RenderViewTouchManager>(*this);
    _emptyCollector = std::make_shared<scene::traverser::ShapeCollector>(0);
    _initializeBackEnd();

    setSceneManager(scene::factory::CreateDefaultSceneManager(this, nullptr));
    _sceneManager->initialize();
    _geometryManager = geometry::factory::CreateGeometryManager(*this, _fontManager);
    _geometryManager->initialize();
    _initializeContent();
    _sceneManager->update();
}

void RenderView::_initializeBackEnd() {
    if (_device.getInfo().type == graphics::device::GraphicsDeviceType::Metal) {
        // Metal keeps a view's texture targets in its rendering manager.
        setEffectTechnique(graphics::factory::MetalEffectFactory::CreateEffectTechnique(*this));
        return;
    }
    _renderTargets = std::make_shared<RenderTargetManager>(_name, _device);
    setEffectTechnique(graphics::factory::EffectFactory::CreateEffectTechnique(*this));
}

void RenderView::_initializeContent() {
    _contentManager = content::factory::CreateAsyncContentManager(_contentOption);
    _contentManager->initialize();
    _contentManager->setExcutionTime(kContentDeliveryMilliseconds);
    _onContentDelivered = _contentManager->subscribe(content::ContentManagerEvent::Delivered, this,
                                                     &RenderView::needDrawingAtNextFrame);
    _sceneManager->setContentManager(_contentManager);
}

void RenderView::release() {
    if (std::exchange(_releasing, true)) return;

    if (_sceneManager) _sceneManager->disableAllLayer();
    releaseAndDrop(_contentManager);
    _onContentDelivered.reset();
    _onCameraChanged.reset();
    if (_renderTargets) _renderTargets->release();
    _collectors.clear();
    releaseAndDrop(_geometryManager);
    releaseAndDrop(_sceneManager);
    releaseAndDrop(_technique);
}

void RenderView::updateScene() {
    if (isValid()) {
        _updateViewData();
        _sceneManager->update();
        _announce(ViewEvent::SceneUpdated);
    }
    // Held, because a listener or a delivery may release the view.
    if (const auto content = _contentManager) content->excute();
}

void RenderView::_updateViewData() {
    const auto& camera = _camera();
    const double height = camera.getAbsolutePosition().z;
    const double stretch = camera.getTiltWeight() * kTiltStretch + 1;

    const double halfSide = _viewport.getRectangle().getMaxSideLength() * 0.5;
    _distancePerPixel =
        static_cast<float>(height * camera.getLense()->getTanWeight() / halfSide * stretch);

    const auto tiles = _tileSystem();
    if (!tiles) return;
    const double resolution = tiles->getTileInfoPerLevel(tiles->getCurrentLevel()).resolution;
    setEffectParameter(ViewEffectParameterType::ViewInfo,
                       {_distancePerPixel, _device.getInfo().displayScale,
                        static_cast<float>(resolution * stretch), 1});

    const float level = fractionalLevel(*_sceneManager->getTerrain(), height);
    const float wholeLevel = std::floor(level);
    setEffectParameter(ViewEffectParameterType::ViewLevel,
                       {wholeLevel, level, std::exp2(kUnitScaleLevel - wholeLevel), 1});
}

void RenderView::draw(bool clear) {
    _needDrawing = false;

    _collectors.clear();
    _sceneManager->extractScene(_collectors);
    _geometryManager->extractScene(_collectors);

    _referenceCenter = _camera().getAbsolutePosition();
    _referenceViewMatrix = _camera().getViewTransform();
    _referenceViewMatrix.setTranslation({});

    _announce(ViewEvent::PreRender);
    if (_technique) _technique->render(clear);
    _announce(ViewEvent::PostRender);
}

bool RenderView::isValid() const {
    return _visible && !_releasing && _hasArea();
}

void RenderView::setVisible(bool visible) {
    if (std::exchange(_visible, visible) == visible) return;
    _announce(ViewEvent::VisibilityChanged);
}

void RenderView::setViewport(const IViewport::Rectangle& rectangle) {
    if (rectangle == _viewport.getRectangle()) return;

    const auto tiles = _tileSystem();
    const int previousLevel = tiles ? tiles->getLevelAtHeight(_camera().getPosition().z) : 0;

    _viewport.setRectangle(rectangle);
    // A collapsed view has no aspect ratio, so its camera stays as it was.
    if (_hasArea()) {
        _fitCameraToViewport();
        if (tiles) tiles->calculateHeightPerLevel();
    }
    if (_renderTargets) _renderTargets->resizeRenderTarget(_viewport);
    _virtualViewport = _viewport;
    _announce(ViewEvent::ViewportChanged, previousLevel);
}

void RenderView::_fitCameraToViewport() {
    // The field of view always spans the longer side.
    const auto& area = _viewport.getRectangle();
    const auto [shorter, longer] = std::minmax(area.width, area.height);
    auto& lense = *_camera().getLense();
    lense.setUseFovY(area.width <= area.height);
    lense.setAspectRatio(static_cast<double>(shorter) / longer);
    _camera().updateTransform();
}

void RenderView::setVirtualViewport(const IViewport::Rectangle& rectangle) {
    _virtualViewport.setRectangle(rectangle);
    _announce(ViewEvent::VirtualViewportChanged);
}

Vector3d RenderView::project(const Vector3d& world) const {
    const auto device = _camera().project(world);
    const double width = _viewport.getRectangle().width;
    const double height = _viewport.getRectangle().height;
    return {(device.x + 1) * width * 0.5, height - (device.y + 1) * height * 0.5, device.z};
}

Vector2d RenderView::project2d(const Vector3d& world) const {
    const auto point = project(world);
    return {point.x, point.y};
}

void RenderView::unproject(Rayd& ray, const Vector2d& screenPoint) const {
    const auto& camera = _camera();
    const auto& lense = *camera.getLense();
    AimRay(ray, camera.getAbsolutePosition(), camera.getAbsoluteOrientation(),
           camera.unproject(ToDeviceCoordinates(screenPoint, _viewport.getRectangle())),
           lense.getType() == scene::node::camera::lense::LenseType::Orthogonal);
    SetPickArea(ray, screenPoint, _device.getInfo().displayScale);
    ray.farDistance = lense.getFar();
}

Vector3d RenderView::getViewPosition(const Vector2d& screenPoint) const {
    const auto& terrain = _sceneManager->getTerrain();
    if (!terrain) return {};
    Rayd ray;
    unproject(ray, screenPoint);
    return terrain->getTerrainCoordinate(ray);
}

Vector3d RenderView::getViewCenterPosition() const {
    const auto& area = _viewport.getRectangle();
    return getViewPosition({area.width * 0.5, area.height * 0.5});
}

const std::shared_ptr<scene::traverser::IShapeCollector>& RenderView::getShapeCollector(
    const std::string& layerName) const {
    const auto found = _collectors.find(layerName);
    return found != _collectors.end() ? found->second : _emptyCollector;
}

const RenderView::Renderables& RenderView::getRenderables(const std::string& layerName) const {
    static const Renderables kNone;
    const auto& collector = getShapeCollector(layerName);
    return collector ? collector->getRenderables() : kNone;
}

const Matrix4d& RenderView::getProjectionTransform() const {
    return _camera().getLense()->getProjectionTransform();
}

RenderView::Lens RenderView::getLens() const {
    const auto& lense = *_camera().getLense();
    return {.fov = lense.getFov(),
            .aspectRatio = lense.getAspectRatio(),
            .useFovY = lense.getUseFovY(),
            .nearPlane = lense.getNear(),
            .farPlane = lense.getFar()};
}

std::shared_ptr<graphics::device::IRenderTarget> RenderView::getScreenRenderTarget(
    std::uint32_t index) const {
    return _renderTargets ? _renderTargets->getScreenRenderTarget(index) : nullptr;
}

const Vector4f& RenderView::getEffectParameter(ViewEffectParameterType type) const {
    static constexpr Vector4f kUnset{0, 0, 0, 0};
    const auto found = _effectParameters.find(type);
    return found != _effectParameters.end() ? found->second : kUnset;
}

void RenderView::setEffectParameter(ViewEffectParameterType type, const Vector4f& value) {
    _effectParameters.insert_or_assign(type, value);
}

void RenderView::setEffectTechnique(std::shared_ptr<IEffectTechnique> technique) {
    _technique = std::move(technique);
    _technique->setRenderer(this);
}

void RenderView::setSceneManager(std::shared_ptr<scene::ISceneManager> manager) {
    _sceneManager = std::move(manager);
    _sceneManager->setRenderView(this);
    _onCameraChanged = _camera().subscribe(scene::node::camera::CameraEvent::TransformUpdated, this,
                                           &RenderView::needDrawingAtNextFrame);
}

void RenderView::setGeometryManager(std::shared_ptr<geometry::IGeometryManager> manager) {
    _geometryManager = std::move(manager);
}

void RenderView::_announce(ViewEvent type, int argument) {
    dispatch({this, type, argument});
}

bool RenderView::_hasArea() const {
    return _viewport.getRectangle().width >= 1 && _viewport.getRectangle().height >= 1;
}

scene::node::camera::ICamera& RenderView::_camera() const {
    return *_sceneManager->getCamera();
}

std::shared_ptr<scene::terrain::ITileSystem> RenderView::_tileSystem() const {
    const auto& terrain = _sceneManager->getTerrain();
    return terrain ? terrain->getTileSystem() : nullptr;
}

}  // namespace zarvo::view
