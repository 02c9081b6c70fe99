#pragma once

#include <memory>

#include "zarvo/graphics/device/IGraphicsDevice.h"

namespace zarvo::graphics::factory {

/// An OpenGL ES device, not yet initialised; empty for `GraphicsDeviceType::None`. `info` must
/// outlive it.
[[nodiscard]] std::shared_ptr<device::IGraphicsDevice> CreateGraphicsDevice(
    const device::GraphicsDeviceInfo& info);

}  // namespace zarvo::graphics::factory
