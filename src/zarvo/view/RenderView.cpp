/*
 * Runs one view's frame and answers questions about its screen. updateScene refreshes the shader
 * parameters, the scene and finished loads; draw then extracts the collectors, stores the camera
 * pose and lets the technique render, which reads all this back through the view. Scene work goes
 * to the IViewScene, which fills the shared parts during initialize, so that call comes first.
 * After release, calls that would need the scene or the technique are refused with a harmless
 * answer.
 */
#include "zarvo/view/RenderView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "zarvo/common/Log.h"
#include "zarvo/graphics/device/GraphicsDeviceInfo.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/effect/EffectParameterType.h"
#include "zarvo/graphics/factory/EffectFactory.h"
#include "zarvo/graphics/factory/MetalEffectFactory.h"
#include "zarvo/math/intersection/Ray.h"
#include "zarvo/view/RenderTargetManager.h"
#include "zarvo/view/RenderViewTouchManager.h"
#include "zarvo/view/ScreenRay.h"

namespace zarvo::view {
namespace {

/// How much more ground a pixel covers when the camera looks at the horizon.
constexpr double kTiltStretch = 1.5;
/// The level at which the scale in "u_view_level" is 1.
constexpr float kUnitScaleLevel = 10;
/// Where a released view projects everything: no place on the screen.
constexpr double kNowhere = std::numeric_limits<double>::quiet_NaN();

}  // namespace

RenderView::RenderView(std::string name, graphics::device::IGraphicsDevice& device,
                       std::unique_ptr<IViewScene> scene,
                       std::shared_ptr<geometry::font::IFontManager> fontManager)
    : _name(std::move(name)),
      _device(device),
      _fontManager(std::move(fontManager)),
      _scene(std::move(scene)),
      _effectParameters{{ViewEffectParameterType::ViewScale, {1, 1, 1, 1}},
                        {ViewEffectParameterType::ViewInfo, {1, 1, 1, 1}},
                        {ViewEffectParameterType::ViewLevel, {1, 1, 1, 1}},
                        {ViewEffectParameterType::DimmedColor, {1, 1, 1, 0}}} {}

RenderView::~RenderView() = default;

void RenderView::initialize() {
    _touchManager = std::make_shared<RenderViewTouchManager>(*this);
    _initializeBackEnd();
    _scene->initialize(*this, _parts);
    // updateScene reads the frame info before it updates the scene, so this first run gives it a
    // state to read.
    _scene->update();
}

void RenderView::_initializeBackEnd() {
    // On this path _renderTargets stays null, which is why its users test it first.
    if (_device.getInfo().type == graphics::device::GraphicsDeviceType::Metal) {
        // Metal keeps a view's texture targets in its rendering manager.
        setEffectTechnique(graphics::factory::MetalEffectFactory::CreateEffectTechnique(*this));
        return;
    }
    _renderTargets = std::make_shared<RenderTargetManager>(_name, _device);
    setEffectTechnique(graphics::factory::EffectFactory::CreateEffectTechnique(*this));
}

void RenderView::release() {
    if (_released.markReleased()) return;

    // Loading stops first, and the collectors let go of their contents before the scene managers
    // are released. The parts themselves stay, so getShapeCollector can still answer with the
    // empty collector.
    _scene->releaseContent();
    if (_renderTargets) _renderTargets->release();
    _collectors.clear();
    _scene->releaseScene();
    if (_technique) _technique->release();
    _technique.reset();
}

void RenderView::updateScene() {
    if (isValid()) {
        _updateViewData();
        _scene->update();
        _announce(ViewEvent::SceneUpdated);
    }
    // Outside the check above, so a hidden or collapsed view still hands over the loads that
    // finished.
    _scene->deliverContent();
}

void RenderView::_updateViewData() {
    const SceneFrameInfo frame = _scene->getFrameInfo();
    // A tilt weight of 0 gives 1, 0.4 gives 1.6 and 1 gives 2.5.
    const double stretch = frame.tiltWeight * kTiltStretch + 1;

    const double halfSide = _viewport.getRectangle().getMaxSideLength() * 0.5;
    // Half the longer side covers height times tangent weight: at height 1000, weight 0.5 and 1000
    // pixels, that is 500 / 500 = 1 per pixel, or 1.6 with a stretch of 1.6. The caller has
    // checked that the view has an area, so the divisor is at least 0.5.
    _distancePerPixel =
        static_cast<float>(frame.cameraHeight * frame.tanWeight / halfSide * stretch);

    // Resolution and level are unset now, so both parameters keep their last values.
    if (!frame.hasTiles) return;
    setEffectParameter(ViewEffectParameterType::ViewInfo,
                       {_distancePerPixel, _device.getInfo().displayScale,
                        static_cast<float>(frame.resolution * stretch), 1});

    const float wholeLevel = std::floor(frame.level);
    // Level 12.7 gives 12, 12.7 and a scale of 2^-2 = 0.25; level 8.3 gives a scale of 4.
    setEffectParameter(ViewEffectParameterType::ViewLevel,
                       {wholeLevel, frame.level, std::exp2(kUnitScaleLevel - wholeLevel), 1});
}

void RenderView::draw(bool clear) {
    // Cleared before anything else, so a request made during extraction or by an event listener
    // survives for the next frame.
    _needDrawing = false;
    if (_refuseReleased("draw")) return;

    // Ends the life of references that getShapeCollector returned from this map; whoever needs a
    // collector longer has to copy the pointer.
    _collectors.clear();
    _scene->extractScene(_collectors);

    _scene->getCameraPose(_referenceCenter, _referenceViewMatrix);
    // The camera's position is kept apart in _referenceCenter, so this matrix applies to positions
    // taken relative to it.
    _referenceViewMatrix.setTranslation({});

    _announce(ViewEvent::PreRender);
    if (_technique) _technique->render(clear);
    _announce(ViewEvent::PostRender);
}

bool RenderView::isValid() const {
    return _visible && !_released.isReleased() && _hasArea();
}

void RenderView::setVisible(bool visible) {
    // The new value is stored before the event goes out, so listeners already see it; setting the
    // same value again announces nothing.
    if (std::exchange(_visible, visible) == visible) return;
    _announce(ViewEvent::VisibilityChanged);
}

void RenderView::setViewport(const IViewport::Rectangle& rectangle) {
    if (rectangle == _viewport.getRectangle() || _refuseReleased("setViewport")) return;

    // Has to be read before fitToViewport, which changes the level heights that it depends on.
    const int previousLevel = _scene->getLevelAtCameraHeight();

    _viewport.setRectangle(rectangle);
    // A collapsed view has no aspect ratio, so its camera stays as it was.
    if (_hasArea()) _scene->fitToViewport(_viewport.getRectangle());
    if (_renderTargets) _renderTargets->resizeRenderTarget(_viewport);
    _virtualViewport = _viewport;
    _announce(ViewEvent::ViewportChanged, previousLevel);
}

void RenderView::setVirtualViewport(const IViewport::Rectangle& rectangle) {
    _virtualViewport.setRectangle(rectangle);
    // Unlike setViewport, this announces an unchanged rectangle too.
    _announce(ViewEvent::VirtualViewportChanged);
}

Vector3d RenderView::project(const Vector3d& world) const {
    if (_refuseReleased("project")) return {kNowhere, kNowhere, kNowhere};
    const auto device = _scene->projectToDevice(world);
    const double width = _viewport.getRectangle().width;
    const double height = _viewport.getRectangle().height;
    // Device coordinates run from -1 to 1 with y upwards, so y is flipped. In a view of 800 by
    // 600, (0.5, 0.5) becomes (600, 150).
    return {(device.x + 1) * width * 0.5, height - (device.y + 1) * height * 0.5, device.z};
}

Vector2d RenderView::project2d(const Vector3d& world) const {
    // project would refuse as well, but checking here passes on the name of the call that was
    // really made.
    if (_refuseReleased("project2d")) return {kNowhere, kNowhere};
    const auto point = project(world);
    return {point.x, point.y};
}

void RenderView::unproject(Rayd& ray, const Vector2d& screenPoint) const {
    if (_refuseReleased("unproject")) {
        // Nothing from an earlier aim stays in the ray except the screen point set next.
        ray = {};
        ray.screenPoint = screenPoint;
        return;
    }
    _scene->aimRay(ray, ToDeviceCoordinates(screenPoint, _viewport.getRectangle()));
    SetPickArea(ray, screenPoint, _device.getInfo().displayScale);
}

// Passes on the terrain's answer unchecked, so a point behind the eye comes through;
// findViewPosition filters those out.
Vector3d RenderView::getViewPosition(const Vector2d& screenPoint) const {
    if (_refuseReleased("getViewPosition") || !_scene->hasTerrain()) return {};
    Rayd ray;
    unproject(ray, screenPoint);
    return _scene->getTerrainCoordinate(ray);
}

std::optional<Vector3d> RenderView::findViewPosition(const Vector2d& screenPoint) const {
    if (_refuseReleased("findViewPosition") || !_scene->hasTerrain()) return std::nullopt;
    Rayd ray;
    unproject(ray, screenPoint);
    const Vector3d ground = _scene->getTerrainCoordinate(ray);
    // For a ray that meets the ground only behind the eye the terrain answers that point, and for
    // one that runs along the ground the eye itself: the screen point shows neither.
    const bool ahead = (ground - ray.origin).dot(ray.direction) > 0.0;
    const bool finite =
        std::isfinite(ground.x) && std::isfinite(ground.y) && std::isfinite(ground.z);
    // NaN already fails the comparison above, but an infinite point can pass it. With the eye 100
    // above the ground looking straight down, the product is 100 and the point counts.
    if (!ahead || !finite) return std::nullopt;
    return ground;
}

Vector3d RenderView::getViewCenterPosition() const {
    const auto& area = _viewport.getRectangle();
    // The centre is relative to the view's own corner, so the rectangle's position on the surface
    // does not enter.
    return getViewPosition({area.width * 0.5, area.height * 0.5});
}

const std::shared_ptr<scene::traverser::IShapeCollector>& RenderView::getShapeCollector(
    const std::string& layerName) const {
    const auto found = _collectors.find(layerName);
    return found != _collectors.end() ? found->second : _parts.emptyCollector;
}

const RenderView::Renderables& RenderView::getRenderables(const std::string& layerName) const {
    static const Renderables kNone;
    const auto& collector = getShapeCollector(layerName);
    // The empty collector is itself null until initialize has filled the parts.
    return collector ? _scene->getRenderables(*collector) : kNone;
}

const Matrix4d& RenderView::getProjectionTransform() const {
    // Static, because the caller receives a reference that must outlive the call.
    static const Matrix4d kIdentity = Matrix4d::Identity();
    return _refuseReleased("getProjectionTransform") ? kIdentity : _scene->getProjectionTransform();
}

RenderView::Lens RenderView::getLens() const {
    return _refuseReleased("getLens") ? Lens{} : _scene->getLens();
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
    // Calls through the pointer at once, so the technique must not be null.
    _technique->setRenderer(this);
}

void RenderView::setSceneManager(std::shared_ptr<scene::ISceneManager> manager) {
    // Must be in the parts before the next call, since the scene takes it up from there.
    _parts.sceneManager = std::move(manager);
    _scene->attachSceneManager();
}

void RenderView::setGeometryManager(std::shared_ptr<geometry::IGeometryManager> manager) {
    _parts.geometryManager = std::move(manager);
}

void RenderView::_announce(ViewEvent type, int argument) {
    dispatch({this, type, argument});
}

bool RenderView::_refuseReleased(const char* call) const {
    // Returns early so that the message text is built only for a released view.
    if (!_released.isReleased()) return false;
    return _released.refuse(("render view " + _name).c_str(), call);
}

bool RenderView::_hasArea() const {
    return _viewport.getRectangle().width >= 1 && _viewport.getRectangle().height >= 1;
}

}  // namespace zarvo::view
