#pragma once

#include <optional>
#include <string>

#include "zarvo/openapi/camera/CameraUpdate.h"

namespace zarvo::openapi {

/// Why the engine cannot take the update, as the end of a warning, or nothing when it can: a
/// number that is not finite, a target or an area corner that lies off the map or has no
/// coordinate, an empty area.
[[nodiscard]] std::optional<std::string> FaultOfUpdate(const CameraUpdate& update);

/// Why the engine cannot take the transform from the target `from`: where it leads lies off the
/// map. Nothing when it can.
[[nodiscard]] std::optional<std::string> FaultOfTransform(const CameraTransform& transform,
                                                          const MapPoint& from);

}  // namespace zarvo::openapi
