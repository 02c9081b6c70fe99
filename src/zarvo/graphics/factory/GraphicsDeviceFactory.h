#pragma once

#include <memory>

#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/device/ResourceImageReader.h"

namespace zarvo::graphics::factory {

/// An OpenGL ES device, not yet initialised; empty for `GraphicsDeviceType::None`. `info` must
/// outlive it; `readImage` finds its default texture in the resource bundle.
[[nodiscard]] std::shared_ptr<device::IGraphicsDevice> CreateGraphicsDevice(
    const device::GraphicsDeviceInfo& info, device::ResourceImageReader readImage = {});

}  // namespace zarvo::graphics::factory
