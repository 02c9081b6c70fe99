#include "zarvo/app/RenderViewScene.h"

#include <algorithm>
#include <utility>

#include "zarvo/content/IContentManager.h"
#include "zarvo/content/factory/ContentManagerFactory.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/factory/GeometryFactory.h"
#include "zarvo/geometry/label/ILabelManager.h"
#include "zarvo/math/intersection/Ray.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/SceneManagerFactory.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/node/camera/lense/ILense.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/scene/terrain/TerrainOption.h"
#include "zarvo/scene/traverser/ShapeCollector.h"
#include "zarvo/view/IRenderView.h"
#include "zarvo/view/ScreenRay.h"

namespace zarvo::app {
namespace {

constexpr unsigned int kContentDeliveryMilliseconds = 1;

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

/// Null between the removal of one configuration's terrain and the start of the next.
std::shared_ptr<scene::terrain::ITileSystem> tileSystemOf(const scene::ISceneManager& scene) {
    const auto& terrain = scene.getTerrain();
    return terrain ? terrain->getTileSystem() : nullptr;
}

}  // namespace

RenderViewScene::RenderViewScene(const content::ContentManagerOption& option) : _option(option) {}

RenderViewScene::~RenderViewScene() = default;

void RenderViewScene::initialize(view::IRenderView& view, view::ViewParts& parts) {
    _view = &view;
    _parts = &parts;
    parts.emptyCollector = std::make_shared<scene::traverser::ShapeCollector>(0);

    view.setSceneManager(scene::factory::CreateDefaultSceneManager(&view, nullptr));
    parts.sceneManager->initialize();
    parts.geometryManager = geometry::factory::CreateGeometryManager(view, view.getFontManager());
    parts.geometryManager->initialize();
    parts.sceneManager->setLabelRegistry(parts.geometryManager->getLabelManager());
    _initializeContent();
}

void RenderViewScene::_initializeContent() {
    auto& content = _parts->contentManager;
    content = content::factory::CreateAsyncContentManager(_option);
    content->initialize();
    content->setExcutionTime(kContentDeliveryMilliseconds);
    _onContentDelivered = content->subscribe(content::ContentManagerEvent::Delivered, _view,
                                             &view::IRenderView::needDrawingAtNextFrame);
    _parts->sceneManager->setContentManager(content);
}

void RenderViewScene::attachSceneManager() {
    auto& scene = *_parts->sceneManager;
    scene.setRenderView(_view);
    _camera = scene.getCamera();
    _onCameraChanged = _camera->subscribe(scene::node::camera::CameraEvent::TransformUpdated, _view,
                                          &view::IRenderView::needDrawingAtNextFrame);
}

void RenderViewScene::releaseContent() {
    if (!_parts) return;
    if (_parts->sceneManager) _parts->sceneManager->disableAllLayer();
    releaseAndDrop(_parts->contentManager);
    _onContentDelivered.reset();
    _onCameraChanged.reset();
}

void RenderViewScene::releaseScene() {
    if (!_parts) return;
    if (_parts->sceneManager) _parts->sceneManager->setLabelRegistry(nullptr);
    releaseAndDrop(_parts->geometryManager);
    _camera.reset();
    releaseAndDrop(_parts->sceneManager);
}

void RenderViewScene::update() {
    _parts->sceneManager->update();
}

void RenderViewScene::deliverContent() {
    // Held, because a listener or a delivery may release the view.
    if (const auto content = _parts->contentManager) content->excute();
}

void RenderViewScene::extractScene(view::ShapeCollectors& collectors) {
    _parts->sceneManager->extractScene(collectors);
    _parts->geometryManager->extractScene(collectors);
}

view::SceneFrameInfo RenderViewScene::getFrameInfo() const {
    view::SceneFrameInfo frame;
    frame.cameraHeight = _camera->getAbsolutePosition().z;
    frame.tiltWeight = _camera->getTiltWeight();
    frame.tanWeight = _camera->getLense()->getTanWeight();

    const auto& scene = *_parts->sceneManager;
    const auto tiles = tileSystemOf(scene);
    if (!tiles) return frame;
    frame.hasTiles = true;
    frame.resolution = tiles->getTileInfoPerLevel(tiles->getCurrentLevel()).resolution;
    frame.level = fractionalLevel(*scene.getTerrain(), frame.cameraHeight);
    return frame;
}

void RenderViewScene::getCameraPose(Vector3d& position, Matrix4d& viewTransform) const {
    position = _camera->getAbsolutePosition();
    viewTransform = _camera->getViewTransform();
}

const Matrix4d& RenderViewScene::getProjectionTransform() const {
    return _camera->getLense()->getProjectionTransform();
}

graphics::effect::IRenderer::Lens RenderViewScene::getLens() const {
    const auto& lense = *_camera->getLense();
    return {.fov = lense.getFov(),
            .aspectRatio = lense.getAspectRatio(),
            .useFovY = lense.getUseFovY(),
            .nearPlane = lense.getNear(),
            .farPlane = lense.getFar()};
}

const graphics::effect::IRenderer::Renderables& RenderViewScene::getRenderables(
    const scene::traverser::IShapeCollector& collector) const {
    return collector.getRenderables();
}

int RenderViewScene::getLevelAtCameraHeight() const {
    const auto tiles = tileSystemOf(*_parts->sceneManager);
    return tiles ? tiles->getLevelAtHeight(_camera->getPosition().z) : 0;
}

void RenderViewScene::fitToViewport(const view::IViewport::Rectangle& area) {
    // The field of view always spans the longer side.
    const auto [shorter, longer] = std::minmax(area.width, area.height);
    auto& lense = *_camera->getLense();
    lense.setUseFovY(area.width <= area.height);
    lense.setAspectRatio(static_cast<double>(shorter) / longer);
    _camera->updateTransform();
    if (const auto tiles = tileSystemOf(*_parts->sceneManager)) tiles->calculateHeightPerLevel();
}

Vector3d RenderViewScene::projectToDevice(const Vector3d& world) const {
    return _camera->project(world);
}

void RenderViewScene::aimRay(Rayd& ray, const Vector3d& deviceCoordinates) const {
    const auto& lense = *_camera->getLense();
    view::AimRay(ray, _camera->getAbsolutePosition(), _camera->getAbsoluteOrientation(),
                 _camera->unproject(deviceCoordinates),
                 lense.getType() == scene::node::camera::lense::LenseType::Orthogonal);
    ray.farDistance = lense.getFar();
}

bool RenderViewScene::hasTerrain() const {
    return _parts->sceneManager->getTerrain() != nullptr;
}

Vector3d RenderViewScene::getTerrainCoordinate(const Rayd& ray) const {
    return _parts->sceneManager->getTerrain()->getTerrainCoordinate(ray);
}

}  // namespace zarvo::app
