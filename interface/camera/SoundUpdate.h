#pragma once

#include "zarvo/openapi/camera/CameraUpdate.h"

namespace zarvo::openapi {

/// Whether every number of the update is finite, so that the engine can take it.
[[nodiscard]] bool IsSoundUpdate(const CameraUpdate& update);

}  // namespace zarvo::openapi
