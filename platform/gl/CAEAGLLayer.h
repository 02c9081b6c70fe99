#pragma once

#include "zarvo/platform/CALayer.h"

namespace zarvo::platform {

/// The layer that OpenGL ES draws into, through a render buffer that an `EAGLContext` makes for
/// it. Always opaque RGBA8. The library's own: hosts know it as the container's `CALayer`.
class CAEAGLLayer final : public CALayer {};

}  // namespace zarvo::platform
