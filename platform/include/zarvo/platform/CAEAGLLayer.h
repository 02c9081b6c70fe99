#pragma once
#pragma GCC visibility push(default)

#include "zarvo/platform/CALayer.h"

namespace zarvo::platform {

/// The layer that OpenGL ES draws into, through a render buffer that an `EAGLContext` makes for
/// it. Always opaque RGBA8.
class CAEAGLLayer final : public CALayer {};

}  // namespace zarvo::platform

#pragma GCC visibility pop
