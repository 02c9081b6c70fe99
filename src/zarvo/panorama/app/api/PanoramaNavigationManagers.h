#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <memory>
#include <optional>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/app/input/touch/GestureType.h"
#include "zarvo/math/algebra/EulerAngle.h"
#include "zarvo/math/algebra/Quaternion.h"

namespace zarvo::app::input::touch {
class ITouchEventManager;
}
namespace zarvo::app::api::controller {
class INodeController;
}
namespace zarvo::app::api::animation {
class TransformAnimator;
}

namespace zarvo::app::api {

/// Turns the gestures of a panorama view into turns and zooms of its camera: a drag looks around
/// and coasts, a pinch changes the field of view, and a double tap walks to the tapped spot. In
/// every frame the first gesture in progress, in that order, owns the camera. Engine thread only.
class PanoramaMultitouchNavigationManager final
    : public ApiManager<PanoramaMultitouchNavigationManager> {
public:
    using GestureType = input::touch::GestureType;
    using Controller = std::shared_ptr<controller::INodeController>;

    static constexpr char _Name[] = "panorama_camera_navigation_manager";

    PanoramaMultitouchNavigationManager(IAppEngine* engine, view::IRenderView* view,
                                        bool withDoubleTap);

    /// Types outside the table are ignored.
    void enableGesture(GestureType type) { _setGestureEnabled(type, true); }
    void disableGesture(GestureType type) { _setGestureEnabled(type, false); }
    void enableAllGestures() { _enabledGestures.set(); }
    void disableAllGestures() { _enabledGestures.reset(); }

    /// Null for a gesture that moves nothing.
    [[nodiscard]] Controller getGestureController(GestureType type) const;
    /// Ends the coasting, if it may be cut short.
    void stopAccelation();

private:
    using Gestures = std::bitset<input::touch::kGestureTypeCount>;

    void _doInitialize() override;
    void _doEnable() override;
    void _doDisable() override;
    void _doRelease() override;

    void _setGestureEnabled(GestureType type, bool enabled);
    void _onUpdate();
    [[nodiscard]] bool _isInProgress(GestureType type) const;
    /// Which one of its kind the gesture now on the board is; 0 for a tap.
    [[nodiscard]] std::uint32_t _sequenceOf(GestureType type) const;
    void _switchTo(const Controller& next, std::uint32_t sequence);

    bool _withDoubleTap;
    Gestures _enabledGestures;
    std::shared_ptr<input::touch::ITouchEventManager> _board;
    std::array<Controller, input::touch::kGestureTypeCount> _controllers{};
    Controller _current;
    /// Of the gesture that the current controller follows.
    std::uint32_t _currentSequence = 0;
    /// The controller whose gesture has ended, left to finish its fling.
    Controller _coasting;
    base::event::Subscription _onFrame;
};

/// Moves the panorama camera by program: at once, or animated and queued. It announces each change
/// with camera events whose cause is GestureType::None. Engine thread only.
class PanoramaCameraManager final : public ApiManager<PanoramaCameraManager> {
public:
    static constexpr char _Name[] = "panorama_camera_manager";

    /// With `stopOnGesture`, a move that a gesture starts ends the animation.
    PanoramaCameraManager(IAppEngine* engine, view::IRenderView* view, bool stopOnGesture);
    ~PanoramaCameraManager() override;

    void jumpAt(const Vector3d& position, const Quaterniond& orientation);
    /// `angles` are (0, pitch, heading); with `append`, it follows the move that is playing.
    void moveAt(const Vector3d& position, const EulerAngled& angles, std::uint32_t duration,
                bool flag, bool append);
    void moveAt(const Vector3d& position, const Quaterniond& orientation, std::uint32_t duration,
                bool flag, bool append);
    /// Turns the camera where it stands; `distance` is kept for the callers and has no effect.
    void rotateAt(const EulerAngled& angles, double distance, std::uint32_t duration, bool append);
    /// Level, and towards the north.
    void getBackNorth();
    void setStopOnGesture(bool stopOnGesture);

    void start();
    void stop();

private:
    struct Move {
        std::optional<Vector3d> position;  ///< None: where the camera stands then.
        EulerAngled angles;
        std::uint32_t duration = 0;
    };

    void _doInitialize() override;
    void _doDisable() override { stop(); }
    void _doRelease() override;

    void _play(const Move& move);
    /// The animator's one key, which takes the camera there.
    void _setKey(const Move& move);
    void _onBeginCamera(const base::event::Event& event);
    void _onEndAnimation();
    void _announce(std::uint32_t type);

    std::shared_ptr<animation::TransformAnimator> _animator;
    std::deque<Move> _queue;
    base::event::Subscription _onBegin;
    base::event::Subscription _onEnd;
    bool _stopOnGesture;
    bool _wanted = false;
    bool _running = false;
};

}  // namespace zarvo::app::api
