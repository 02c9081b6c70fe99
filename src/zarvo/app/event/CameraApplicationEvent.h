#pragma once

#include <cstdint>

#include "zarvo/base/event/Event.h"
#include "zarvo/math/algebra/Quaternion.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::app::event {

/// The event types of EventCategory::CameraMove.
enum class CameraMoveEventType : std::uint32_t {
    MoveStart = 0,
    MoveEnd = 1,
    Callback = 2,  ///< A camera command that asked for notice has finished.
    Refused = 3,   ///< A camera command that asked for notice was left out as unsound.
};

/// Where the camera is as a move starts or ends. The argument is the cause of the move.
class CameraApplicationEvent final : public base::event::Event {
public:
    using Event::Event;

    [[nodiscard]] const Vector3d& getPosition() const { return _position; }
    void setPosition(const Vector3d& position) { _position = position; }
    [[nodiscard]] const Quaterniond& getOrientation() const { return _orientation; }
    void setOrientation(const Quaterniond& orientation) { _orientation = orientation; }

private:
    Vector3d _position;
    Quaterniond _orientation;
};

}  // namespace zarvo::app::event
