#pragma once

#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/app/event/CameraApplicationEvent.h"
#include "zarvo/base/toolkit/SizeT.h"
#include "zarvo/math/algebra/EulerAngle.h"
#include "zarvo/math/algebra/Quaternion.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::app::api {

namespace animation {
class ITransformAnimator;
}
namespace controller {
class CameraFloorKeeper;
}
namespace label {
class IPointLabel;
}

/// How an animated camera command is carried out.
struct CameraMoveOption {
    /// In milliseconds; 0 has it chosen from how far the camera moves and turns.
    std::uint32_t duration = 0;
    /// A long move climbs until both its ends are in sight, and takes a fifth longer.
    bool autoElevation = false;
    /// Waits for the running animation instead of replacing it.
    bool consecutive = false;
    /// Asks for one CameraMoveEventType::Callback, whether it finishes, is cut short or never runs,
    /// or one CameraMoveEventType::Refused when `accepts` leaves it out.
    bool notice = false;
    /// For `moveBy`: asked, as the move's turn comes, whether it may start from the point the
    /// camera then looks at. A move that it refuses is left out and the camera stays; whoever
    /// gives it says why.
    std::function<bool(const Vector3d& from)> accepts{};
};

/// An info window as far as the camera needs it: its size in pixels and the map point it stands on.
template <class Window>
concept PlacedWindow = requires(const Window& window) {
    { window.getViewSize() } -> std::convertible_to<base::toolkit::SizeT<unsigned int>>;
    { window.getPosition() } -> std::convertible_to<Vector3d>;
};

/// Carries out the camera commands of a map view that do not come from fingers.
///
/// A position is the ground point to be seen in the middle of the virtual viewport, with the
/// camera's height as z. An orientation is (0, tilt, heading) in radians. A chain of consecutive
/// commands is announced as one move. While the manager is disabled, commands take effect at once.
/// While it is enabled, it also lifts a camera that the rising ground has left below its floor.
class MapCameraManager final : public ApiManager<MapCameraManager> {
public:
    static constexpr char _Name[] = "map_camera_manager";

    MapCameraManager(IAppEngine* engine, view::IRenderView* view, bool stopOnGesture);

    void jumpAt(const Vector3d& position, const EulerAngled& orientation, bool notice);
    void jumpAt(const Vector3d& position, const Quaterniond& orientation, bool notice);
    void jumpAt(const Vector3d& position, bool notice);
    void jumpAt(const EulerAngled& orientation, bool notice);

    void moveAt(const Vector3d& position, const EulerAngled& orientation,
                const CameraMoveOption& option);
    void moveAt(const Vector3d& position, const Quaterniond& orientation,
                const CameraMoveOption& option);
    void moveAt(const Vector3d& position, const CameraMoveOption& option);
    /// Relative to where the camera is when the command's turn comes.
    void moveBy(const Vector3d& offset, const EulerAngled& turn, const CameraMoveOption& option);
    /// About the middle of the virtual viewport. Animated even with animation switched off.
    void rotateAt(const EulerAngled& orientation, const CameraMoveOption& option);
    /// Leaves out a command that its caller found unsound: the camera stays, and a notice asked for
    /// is a CameraMoveEventType::Refused.
    void refuse(bool notice);
    /// Levels the camera, then turns it north.
    void getBackNorth(bool notice);

    /// Moves just far enough to show the whole of something `size` pixels large, whose `anchor`,
    /// in fractions of that size from its top left, is at the map point `position`.
    void moveToEnteringViewport(const Vector3d& position, const Vector2f& anchor,
                                const base::toolkit::SizeT<unsigned int>& size,
                                std::uint32_t duration, bool notice);
    /// The same for the label's icon, with a margin. A label without one only gets its notice.
    void moveToEnteringViewport(const label::IPointLabel& label, std::uint32_t duration,
                                bool notice);
    /// The same for an info window, which stands centred on its position, with a margin.
    template <PlacedWindow Window>
    void moveToEnteringViewport(const Window& window, std::uint32_t duration, bool notice) {
        const auto size = window.getViewSize();
        const unsigned int margin = _windowMargin();
        moveToEnteringViewport(window.getPosition(), kWindowAnchor,
                               {size.width + margin, size.height + margin}, duration, notice);
    }

    /// The height from which the level's tiles appear at their own size.
    [[nodiscard]] double getCameraHeightPerLevel(int level) const;
    /// From where both points are just in sight. `padding` multiplies the height.
    [[nodiscard]] Vector3d getCameraPositionFitScreen(const Vector3d& a, const Vector3d& b,
                                                      double padding) const;
    /// The camera's own position for fewer than two points.
    [[nodiscard]] Vector3d getCameraPositionFitScreen(const std::vector<Vector3d>& positions,
                                                      double padding) const;

    /// Whether a gesture cuts an animation short. Ends the one that is running.
    void setStopOnGesture(bool stopOnGesture);
    /// Switched off, `moveAt` and `moveBy` jump.
    void setEnableCameraAnimation(bool enable) { _animationEnabled = enable; }
    /// Whether an elevated move looks north and straight down at its highest point.
    void enableGetBackNorthAtViaPoint(bool enable) { _northAtViaPoint = enable; }

private:
    struct Step {
        enum class Kind { MoveAt, MoveBy, RotateAt };

        Kind kind = Kind::MoveAt;
        Vector3d position{};
        EulerAngled orientation{};
        CameraMoveOption option{};
    };

    /// An info window's point, in fractions of its size from its top left: the middle of its foot.
    static constexpr Vector2f kWindowAnchor{0.5F, 1.0F};

    /// The pixels added to each side of an info window that is brought into sight.
    [[nodiscard]] unsigned int _windowMargin() const;

    void _doInitialize() override;
    void _doEnable() override;
    void _doDisable() override;
    void _doRelease() override;

    void _submit(Step step);
    /// The step with its offsets, if it has any, added to the camera's present pose.
    [[nodiscard]] Step _resolve(const Step& step) const;
    void _start();
    void _playFrontStep();
    /// Whether the move refuses to start from where the camera is now.
    [[nodiscard]] bool _refuses(const Step& step) const;
    void _stop();
    /// Ends the chain, whose steps have been taken out, with their notices in their order.
    void _end(const std::vector<event::CameraMoveEventType>& notices);
    void onBeginCamera(const base::event::Event& event);
    void onEndAnimation();
    void _send(event::CameraMoveEventType type);

    std::shared_ptr<animation::ITransformAnimator> _animator;
    std::shared_ptr<controller::CameraFloorKeeper> _floorKeeper;
    /// The step that is playing, then those that wait for it.
    std::deque<Step> _steps;
    base::event::Subscription _onMoveStarted;
    base::event::Subscription _onAnimatorStopped;

    bool _stopOnGesture;
    bool _animationEnabled = true;
    bool _northAtViaPoint = false;
};

}  // namespace zarvo::app::api
