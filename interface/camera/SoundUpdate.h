#pragma once

#include <optional>
#include <string>

#include "zarvo/openapi/camera/CameraUpdate.h"

namespace zarvo::openapi {

/// Why the engine cannot take the update, as the end of a warning, or nothing when it can: a
/// number that is not finite, a target or an area corner that lies off the map or has no
/// coordinate, an empty area.
[[nodiscard]] std::optional<std::string> FaultOfUpdate(const CameraUpdate& update);

}  // namespace zarvo::openapi
