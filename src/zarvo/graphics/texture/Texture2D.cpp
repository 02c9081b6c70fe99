/*
 * Creates, fills and deletes one 2D texture through a rendering context that it shares ownership
 * of. Both kinds of upload end in _update, which checks format and bounds before the pixels go to
 * the context. Only a full upload to a fitted texture scales the image first.
 */
#include "zarvo/graphics/texture/Texture2D.h"

#include <stdexcept>
#include <utility>

#include "zarvo/common/Log.h"
#include "zarvo/graphics/device/DeviceSizeCheck.h"
#include "zarvo/graphics/device/IRenderingContext.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::graphics::texture {
namespace {

constexpr auto kTarget = TextureTargetType::Texture2D;

}  // namespace

// The context member is declared before the handle and so is initialised first, which making the
// handle depends on.
Texture2D::Texture2D(std::shared_ptr<device::IRenderingContext> context, std::uint32_t width,
                     std::uint32_t height, image::PixelFormat format, const SamplerType& sampler)
    : _context(std::move(context)),
      _handle(_context->makeTexture(kTarget, format, width, height)),
      _width(width),
      _height(height),
      _format(format),
      _useMipmap(sampler.useMipmap) {
    _context->updateTextureParameters(_handle, kTarget, sampler);
}

Texture2D::~Texture2D() {
    _context->deleteTexture(_handle);
}

void Texture2D::upload(const std::shared_ptr<const image::ImageData>& image) {
    if (!_fitted) return _update(*image, 0, 0);
    _update(*device::DeviceSizeCheck::ScaledToTexture(image, _width, _height), 0, 0);
}

void Texture2D::uploadPartially(const std::shared_ptr<const image::ImageData>& image,
                                std::uint32_t x, std::uint32_t y) {
    // This only logs; the upload goes ahead, with the mipmap flag passed on as for a full one.
    if (_useMipmap) {
        common::log2Debug(common::kCoreTag,
                          "performance warning: texture %d texSubImage2d + mipmap",
                          static_cast<int>(_handle));
    }
    _update(*image, x, y);
}

void Texture2D::_update(const image::ImageData& image, std::uint32_t x, std::uint32_t y) {
    // The driver would read the pixels in the texture's format, past the end of a narrower image.
    if (image.getPixelFormat() != _format) throw std::logic_error("pixel format is not matched.");

    // The sums are made in 64 bits so that they cannot wrap: x = 4294967295 with a width of 2
    // gives 4294967297 and is refused, where 32 bits would give 1. Touching the edge is allowed:
    // 192 + 64 fits a width of 256.
    if (std::uint64_t{x} + image.getWidth() > _width ||
        std::uint64_t{y} + image.getHeight() > _height) {
        common::log2Warn(common::kCoreTag, "Exceed image size.");
        return;
    }

    auto area = image.getBounds();
    area.x = static_cast<int>(x);
    area.y = static_cast<int>(y);
    _context->updateTexture(_handle, kTarget, _format, area, image.getBuffer(), _useMipmap);
}

}  // namespace zarvo::graphics::texture
