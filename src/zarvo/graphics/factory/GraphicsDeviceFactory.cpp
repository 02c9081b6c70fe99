/*
 * Chooses by the type in info between no device and a new OpenGL ES device, which takes over the
 * image reader.
 */
#include "zarvo/graphics/factory/GraphicsDeviceFactory.h"

#include <utility>

#include "zarvo/graphics/device/GraphicsDevice.h"

namespace zarvo::graphics::factory {

std::shared_ptr<device::IGraphicsDevice> CreateGraphicsDevice(
    const device::GraphicsDeviceInfo& info, device::ResourceImageReader readImage) {
    if (info.type == device::GraphicsDeviceType::None) return nullptr;
    return std::make_shared<device::GraphicsDevice>(info, std::move(readImage));
}

}  // namespace zarvo::graphics::factory
