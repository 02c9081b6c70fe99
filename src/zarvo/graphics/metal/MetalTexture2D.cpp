/*
 * Creates Metal textures from images and queues their pixels for a GPU copy. Both upload calls
 * expand RGB to RGBA, make the texture if there is none yet and end in _encodeUpload, which checks
 * bounds and format and fills staging memory before a background queue encodes the blit. _format
 * ties the steps together: it picks the Metal format and swizzle at creation, and later images
 * have to match it. A null image is ignored silently, while other refusals are logged.
 */
#include "zarvo/graphics/metal/MetalTexture2D.h"

#include <cstring>

#include "platform/metal/Dispatch.h"
#include "platform/metal/MTLCommandBuffer.h"
#include "zarvo/common/Log.h"
#include "zarvo/graphics/device/DeviceSizeCheck.h"
#include "zarvo/graphics/metal/MetalGraphicsDevice.h"
#include "zarvo/graphics/metal/MetalRenderingManager.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/PixelFormatConverter.h"

namespace zarvo::graphics::metal {
namespace {

using platform::MTLPixelFormat;
using platform::MTLTextureSwizzle;  // NOLINT(misc-unused-using-decls): for the using enum below
using platform::MTLTextureSwizzleChannels;

// Gray and Alpha share one single-channel format, so only swizzleOf tells them apart when a shader
// reads them. RGB falls to Invalid, but does not get here, as the constructor and uploadable both
// turn it into RGBA.
MTLPixelFormat toMetal(image::PixelFormat format) {
    switch (format) {
        case image::PixelFormat::Gray:
        case image::PixelFormat::Alpha: return MTLPixelFormat::R8Unorm;
        case image::PixelFormat::GrayAlpha: return MTLPixelFormat::RG8Unorm;
        case image::PixelFormat::RGBA: return MTLPixelFormat::RGBA8Unorm;
        case image::PixelFormat::RGB565: return MTLPixelFormat::B5G6R5Unorm;
        case image::PixelFormat::RGBA4444: return MTLPixelFormat::ABGR4Unorm;
        case image::PixelFormat::Gray16: return MTLPixelFormat::R16Unorm;
        default: return MTLPixelFormat::Invalid;
    }
}

/// One- and two-channel images read as their OpenGL ES luminance and alpha formats do.
MTLTextureSwizzleChannels swizzleOf(image::PixelFormat format) {
    using enum MTLTextureSwizzle;
    // A Gray byte of 51 is read as (0.2, 0.2, 0.2, 1), and the same byte in an Alpha image as (0,
    // 0, 0, 0.2).
    switch (format) {
        case image::PixelFormat::Gray:
        case image::PixelFormat::Gray16: return {Red, Red, Red, One};
        case image::PixelFormat::GrayAlpha: return {Red, Red, Red, Green};
        case image::PixelFormat::Alpha: return {Zero, Zero, Zero, Red};
        default: return {Red, Green, Blue, Alpha};
    }
}

// Metal has no 24-bit RGB format, so such an image is expanded into a new one. Any other image
// comes back as the same shared object, without a copy.
std::shared_ptr<const image::ImageData> uploadable(
    const std::shared_ptr<const image::ImageData>& image) {
    if (image->getPixelFormat() != image::PixelFormat::RGB) return image;
    auto rgba = std::make_shared<image::ImageData>(image->getWidth(), image->getHeight(),
                                                   image::PixelFormat::RGBA);
    image::PixelFormatConverter::RGBtoRGBA(rgba.get(), *image);
    return rgba;
}

}  // namespace

// RGB is recorded as RGBA here because _encodeUpload compares _format with the image after its
// conversion.
MetalTexture2D::MetalTexture2D(MetalGraphicsDevice* device, std::uint32_t width,
                               std::uint32_t height, image::PixelFormat format)
    : _device(device),
      _format(format == image::PixelFormat::RGB ? image::PixelFormat::RGBA : format),
      _width(width),
      _height(height) {}

// _format stays None for a wrapped texture, so _encodeUpload turns away images of any other
// format. Without a texture the size stays 0, as in one made without a size.
MetalTexture2D::MetalTexture2D(MetalGraphicsDevice* device,
                               std::shared_ptr<platform::MTLTexture> texture,
                               std::shared_ptr<platform::MTLSamplerState> sampler)
    : _device(device), _texture(std::move(texture)), _sampler(std::move(sampler)) {
    if (_texture) {
        _width = static_cast<std::uint32_t>(_texture->width());
        _height = static_cast<std::uint32_t>(_texture->height());
    }
}

void MetalTexture2D::upload(const std::shared_ptr<const image::ImageData>& image) {
    if (!image) return;
    // A texture made without a size takes the image's, as far as the device takes it.
    if (!_texture && (_width == 0 || _height == 0) && _device) {
        const auto fitted = device::DeviceSizeCheck::Fit(*_device, image->getWidth(),
                                                         image->getHeight(), "a texture");
        _width = fitted.width;
        _height = fitted.height;
        // If Fit gives 4096 x 2048 for an 8192 x 4096 image, this becomes true, and this upload
        // and later full ones are scaled to 4096 x 2048. Otherwise the bounds check in
        // _encodeUpload would refuse them.
        _fitted = _width != image->getWidth() || _height != image->getHeight();
    }
    auto source = uploadable(
        _fitted ? device::DeviceSizeCheck::ScaledToTexture(image, _width, _height) : image);
    if (!_texture && !_makeTexture(*source)) return;
    _encodeUpload(std::move(source), 0, 0);
}

bool MetalTexture2D::_makeTexture(const image::ImageData& source) {
    // Serves an upload without a device: with one, upload has already fitted the size, and
    // uploadPartially does not call this without a size.
    if (_width == 0 || _height == 0) {
        _width = source.getWidth();
        _height = source.getHeight();
    }
    if (_format == image::PixelFormat::None) _format = source.getPixelFormat();
    const auto format = toMetal(_format);
    if (format == MTLPixelFormat::Invalid || _width == 0 || _height == 0) {
        common::log2Warn(common::kCoreTag, "Unsupported image for a texture.");
        return false;
    }
    // _useMipmap and the swizzle are read only here, so setUseMipmap has to be called before the
    // first upload to have an effect.
    _texture = std::make_shared<platform::MTLTexture>(platform::MTLTextureDescriptor{
        .pixelFormat = format,
        .width = static_cast<int>(_width),
        .height = static_cast<int>(_height),
        .mipmapped = _useMipmap,
        .swizzle = swizzleOf(_format),
    });
    return true;
}

void MetalTexture2D::uploadPartially(const std::shared_ptr<const image::ImageData>& image,
                                     std::uint32_t x, std::uint32_t y) {
    if (!image) return;
    auto source = uploadable(image);
    // A texture made with a size can be filled piece by piece from the start.
    if (!_texture && (_width == 0 || _height == 0 || !_makeTexture(*source))) {
        common::log2Warn(common::kCoreTag, "Exceed image size.");
        return;
    }
    _encodeUpload(std::move(source), x, y);
}

void MetalTexture2D::_encodeUpload(std::shared_ptr<const image::ImageData> source, std::uint32_t x,
                                   std::uint32_t y) {
    // Added in 64 bits so that a large offset cannot wrap: x = 4294967295 with a width of 2 gives
    // 4294967297, which is refused, where 32 bits would give 1 and pass.
    const std::uint64_t right = std::uint64_t{x} + source->getWidth();
    const std::uint64_t bottom = std::uint64_t{y} + source->getHeight();
    if (!_texture || right > _width || bottom > _height) {
        common::log2Warn(common::kCoreTag, "Exceed image size.");
        return;
    }
    // The bytes are copied as they are, with no conversion, so another format would be misread
    // even if the size fits.
    if (source->getPixelFormat() != _format) {
        common::log2Warn(common::kCoreTag, "Image format differs from the texture's.");
        return;
    }
    const auto& manager = _device ? _device->getRenderingManager() : nullptr;
    // The last of the checks, all made before a command buffer is taken or an event added, so that
    // no frame is left to wait for an upload that was refused.
    if (!manager || !manager->isReady()) {
        common::log2Warn(common::kCoreTag, "No upload queue for a texture.");
        return;
    }

    // The queue's place is taken now, so that uploads land in the order they were made. Each
    // upload has staging memory of its own, filled here: callers may redraw their image in place
    // once the call returns, as they may on OpenGL ES.
    auto commands = manager->getBlitCommandBuffer();
    auto event = std::make_shared<platform::MTLEvent>();
    // Added before the work is dispatched, so a frame drawn next already knows of the upload even
    // if the background queue has not begun to encode it.
    manager->addEvent(event);
    const platform::MTLRegion region{static_cast<int>(x), static_cast<int>(y),
                                     static_cast<int>(source->getWidth()),
                                     static_cast<int>(source->getHeight())};
    auto staging = std::make_shared<platform::MTLBuffer>(source->getLength());
    std::memcpy(staging->contents().data(), source->getBuffer(), source->getLength());
    // The lambda holds its own references to the staging buffer, texture, commands and event and
    // does not capture this, so the MetalTexture2D may be destroyed before it runs.
    platform::DispatchQueue::global().async(
        [staging = std::move(staging), rowLength = source->getLineByteLength(), texture = _texture,
         region, commands = std::move(commands), event = std::move(event)]() mutable {
            // The region was checked against the texture, and the rows are the image's own.
            commands->copyFromBuffer(staging, rowLength, texture, region);
            MetalRenderingManager::commitBlitCommandBuffer(*commands, std::move(event));
        });
}

}  // namespace zarvo::graphics::metal
