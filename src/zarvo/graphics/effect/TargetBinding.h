#pragma once

#include "zarvo/graphics/GraphicsFwd.h"

namespace zarvo::graphics::effect {

struct ClearValues;

/// Makes an OpenGL ES view draw into its own rectangle of the host's surface, or over the whole of
/// one of its texture targets.
void BindTarget(const IRenderer& view, const device::IRenderTarget& target);

/// Sets what the next clear writes.
void SetClearValues(const IRenderer& view, const ClearValues& values);

}  // namespace zarvo::graphics::effect
