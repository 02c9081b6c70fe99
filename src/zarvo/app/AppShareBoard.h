#pragma once

#include <memory>

#include "zarvo/base/concurrency/Spinlock.h"
#include "zarvo/base/event/EventListener.h"
#include "zarvo/base/toolkit/RectangleT.h"
#include "zarvo/math/algebra/Matrix4.h"
#include "zarvo/math/algebra/Quaternion.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::app {

class IAppEngine;
namespace event {
class IAppEventManager;
}

/// A copy of one view's camera that any thread may read, refreshed whenever the camera or the
/// viewport changes. The bridge makes and destroys it on the frame thread.
class AppShareBoard {
public:
    /// Throws std::logic_error unless the view already has its view manager.
    AppShareBoard(const std::shared_ptr<IAppEngine>& engine,
                  const std::shared_ptr<view::IRenderView>& view);
    AppShareBoard(const AppShareBoard&) = delete;
    AppShareBoard& operator=(const AppShareBoard&) = delete;
    ~AppShareBoard();

    [[nodiscard]] Vector3d getCameraPosition() const { return _read().position; }
    [[nodiscard]] Quaterniond getCameraOrientation() const { return _read().orientation; }
    /// The tile level at the camera's height.
    [[nodiscard]] unsigned int getLevel() const { return _read().level; }

    /// Like IRenderView::unproject, but without the far distance. Leaves the ray alone once the
    /// view is gone.
    void unproject(Rayd& ray, const Vector2d& screenPoint) const;

private:
    struct Snapshot {
        Vector3d position;
        Quaterniond orientation;
        Matrix4d unprojection;
        bool orthogonal = false;
        base::toolkit::RectangleT<int> viewport;
        unsigned int level = 0;
    };

    void _saveCameraTransform();
    [[nodiscard]] Snapshot _read() const;

    const std::weak_ptr<view::IRenderView> _view;
    const float _displayScale;

    std::weak_ptr<event::IAppEventManager> _events;
    std::shared_ptr<base::event::EventListener> _onCameraChanged;
    base::event::Subscription _onResized;

    mutable base::concurrency::Spinlock _lock;
    Snapshot _snapshot;
};

}  // namespace zarvo::app
