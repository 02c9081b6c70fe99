#pragma once

#include "zarvo/graphics/GraphicsFwd.h"

namespace zarvo::view {
struct ClearBufferElements;
}

namespace zarvo::graphics::effect {

/// Makes an OpenGL ES view draw into its own rectangle of the host's surface, or over the whole of
/// one of its texture targets.
void BindTarget(const view::IRenderView& view, const device::IRenderTarget& target);

/// Sets what the next clear writes.
void SetClearValues(const view::IRenderView& view, const view::ClearBufferElements& values);

}  // namespace zarvo::graphics::effect
