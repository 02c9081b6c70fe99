#include "zarvo/graphics/factory/GraphicsDeviceFactory.h"

#include "zarvo/graphics/device/GraphicsDevice.h"

namespace zarvo::graphics::factory {

std::shared_ptr<device::IGraphicsDevice> CreateGraphicsDevice(
    const device::GraphicsDeviceInfo& info) {
    if (info.type == device::GraphicsDeviceType::None) return nullptr;
    return std::make_shared<device::GraphicsDevice>(info);
}

}  // namespace zarvo::graphics::factory
