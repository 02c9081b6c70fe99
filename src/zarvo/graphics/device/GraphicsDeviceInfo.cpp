/*
 * Maps each colour format of a render target to its image counterpart, such as RGBA4 to RGBA4444.
 */
#include "zarvo/graphics/device/GraphicsDeviceInfo.h"

#include <stdexcept>

namespace zarvo::graphics::device {

image::PixelFormat GraphicsDeviceInfo::DevicePixelFormatToImagePixelFormat(
    DevicePixelFormat format) {
    switch (format) {
        case DevicePixelFormat::RGB: return image::PixelFormat::RGB;
        case DevicePixelFormat::RGBA: return image::PixelFormat::RGBA;
        case DevicePixelFormat::RGBA4: return image::PixelFormat::RGBA4444;
        case DevicePixelFormat::RGB565: return image::PixelFormat::RGB565;
        // An enumerator added without a case of its own lands here and throws.
        default: throw std::logic_error("Can't convert a format!");
    }
}

}  // namespace zarvo::graphics::device
