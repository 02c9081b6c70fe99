/*
 * Keeps a copy of one view's camera for threads other than the frame's. The constructor takes a
 * first snapshot, then registers `_saveCameraTransform` for viewport and camera changes, so each
 * change replaces the whole snapshot under a spinlock. Readers copy it out through `_read` and
 * calculate on their copy, without touching the scene. View and event manager are held weakly, so
 * the board keeps neither alive.
 */
#include "zarvo/app/AppShareBoard.h"

#include <mutex>
#include <stdexcept>

#include "zarvo/app/AppInfo.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/config/IViewManager.h"
#include "zarvo/app/event/IAppEventManager.h"
#include "zarvo/math/intersection/Ray.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/node/camera/lense/ILense.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/view/IRenderView.h"
#include "zarvo/view/ScreenRay.h"

namespace zarvo::app {
namespace {

// Used for both adding and removing the listener, so that the two calls name the same event.
constexpr auto kCameraChanged = scene::node::camera::CameraEvent::TransformUpdated;

// With w = 0 the matrix's translation column adds nothing, and no division follows.
Vector3d orthogonalUnprojection(const Vector3d& point, const Matrix4d& transform) {
    const auto result = transform * Vector4d(point.x, point.y, point.z, 0.0);
    return {result.x, result.y, result.z};
}

// The divide by w undoes the perspective: a product of (2, 4, -6, 2) becomes (1, 2, -3).
Vector3d perspectiveUnprojection(const Vector3d& point, const Matrix4d& transform) {
    const auto result = transform * Vector4d(point.x, point.y, point.z, 1.0);
    return {result.x / result.w, result.y / result.w, result.z / result.w};
}

}  // namespace

AppShareBoard::AppShareBoard(const std::shared_ptr<IAppEngine>& engine,
                             const std::shared_ptr<view::IRenderView>& view)
    : _view(view),
      _displayScale(engine->getAppInfo().graphicsDeviceInfo.displayScale),
      _onCameraChanged(base::event::makeListener(this, &AppShareBoard::_saveCameraTransform)) {
    const auto manager = engine->getViewManager(*view);
    // Thrown before anything is registered, because the destructor does not run for a constructor
    // that throws.
    if (!manager) throw std::logic_error("a share board needs a view with a view manager");

    // Without this first copy, readers would get a default snapshot until the camera or the
    // viewport changed.
    _saveCameraTransform();
    _onResized = view->subscribe(view::ViewEvent::ViewportChanged, this,
                                 &AppShareBoard::_saveCameraTransform);
    const auto& events = manager->getAppEventManager();
    events->addEventListener(event::EventCategory::Camera, kCameraChanged, _onCameraChanged);
    _events = events;
}

AppShareBoard::~AppShareBoard() {
    // A dispatch that is running now would otherwise still call it.
    _onCameraChanged->disconnect();
    if (const auto events = _events.lock()) {
        events->removeEventListener(event::EventCategory::Camera, kCameraChanged, _onCameraChanged);
    }
}

void AppShareBoard::unproject(Rayd& ray, const Vector2d& screenPoint) const {
    // Not locked: this thread must never become the view's last owner.
    if (_view.expired()) return;

    // One read for the whole calculation, so viewport, matrix and orientation belong to the same
    // moment even if the camera moves meanwhile.
    const auto camera = _read();
    const auto point = view::ToDeviceCoordinates(screenPoint, camera.viewport);
    const auto offset = camera.orthogonal ? orthogonalUnprojection(point, camera.unprojection)
                                          : perspectiveUnprojection(point, camera.unprojection);
    // The offset comes from the lense's matrix and is relative to the camera, so the orientation
    // turns it into world axes first.
    view::AimRay(ray, camera.position, camera.orientation, camera.orientation * offset,
                 camera.orthogonal);
    view::SetPickArea(ray, screenPoint, _displayScale);
}

void AppShareBoard::_saveCameraTransform() {
    const auto view = _view.lock();
    // A view that is going away leaves the last snapshot in place.
    if (!view || view->isReleasing()) return;

    const auto& scene = *view->getSceneManager();
    const auto& camera = *scene.getCamera();
    const auto& lense = *camera.getLense();
    const auto& position = camera.getAbsolutePosition();
    // A view has no terrain while its configuration changes.
    const auto tiles = scene.getTerrain() ? scene.getTerrain()->getTileSystem() : nullptr;
    const int level = tiles ? tiles->getLevelAtHeight(position.z) : 0;
    // Filled in before the lock is taken, so the spinlock is held just for the copy and readers
    // spin briefly.
    const Snapshot snapshot{
        .position = position,
        .orientation = camera.getAbsoluteOrientation(),
        .unprojection = lense.getUnprojectionTransform(),
        .orthogonal = lense.getType() == scene::node::camera::lense::LenseType::Orthogonal,
        .viewport = view->getViewport().getRectangle(),
        .level = static_cast<unsigned int>(level),
    };

    const std::lock_guard lock(_lock);
    _snapshot = snapshot;
}

// Returns by value, copied while the lock is held. Two getters called in a row take two copies and
// may straddle a camera change.
AppShareBoard::Snapshot AppShareBoard::_read() const {
    const std::lock_guard lock(_lock);
    return _snapshot;
}

}  // namespace zarvo::app
