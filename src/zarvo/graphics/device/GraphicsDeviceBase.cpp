/*
 * Builds textures from images for two uses: a cache keyed by image pointer, and one default
 * texture. Both go through `_createTextureOf`, which calls the back end's `createTexture2D`, so
 * neither can be filled from this class's constructor. `_releaseTextures` empties both, after
 * which they can be filled again. The static helpers work out buffer and index sizes and throw on
 * those they cannot accept.
 */
#include "zarvo/graphics/device/GraphicsDeviceBase.h"

#include <limits>
#include <stdexcept>

#include "zarvo/graphics/texture/ITexture.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::graphics::device {
namespace {

constexpr const char* kDefaultTextureAsset = "svc/images/grid_32x32.png";

constexpr SamplerType kGridSampler{
    .minFilter = SamplerFilterType::Nearest,
    .magFilter = SamplerFilterType::Nearest,
    .wrapS = SamplerWrapType::Repeat,
    .wrapT = SamplerWrapType::Repeat,
};

std::shared_ptr<image::ImageData> makeWhiteImage() {
    auto white = std::make_shared<image::ImageData>(2, 2, image::PixelFormat::RGB);
    white->fillColor(image::Color(0xFFFFFFFF));
    return white;
}

}  // namespace

const std::shared_ptr<texture::ITexture>& GraphicsDeviceBase::getCachedTexture(
    const std::shared_ptr<image::ImageData>& image, const SamplerType& sampler) {
    if (const auto found = _cachedTextures.find(image); found != _cachedTextures.end()) {
        return found->second;
    }
    // The texture is made before the map changes, so a throw leaves no entry behind. The returned
    // reference survives later insertions, but not the removal of its image or `_releaseTextures`.
    return _cachedTextures.emplace(image, _createTextureOf(image, sampler)).first->second;
}

void GraphicsDeviceBase::removeCachedTexture(const std::shared_ptr<image::ImageData>& image) {
    _cachedTextures.erase(image);
}

void GraphicsDeviceBase::_initializeDefaultGraphicsResources() {
    if (_defaultTexture) return;

    const auto grid = _readImage ? _readImage(kDefaultTextureAsset) : nullptr;
    _defaultTexture =
        grid ? _createTextureOf(grid, kGridSampler) : _createTextureOf(makeWhiteImage(), {});
}

void GraphicsDeviceBase::_releaseTextures() {
    _cachedTextures.clear();
    _defaultTexture.reset();
}

std::uint32_t GraphicsDeviceBase::_BufferLength(std::uint32_t elementSize, std::uint32_t count) {
    // Widened before multiplying: 65536 elements of 65536 bytes give 4294967296 and throw, where
    // 32 bits would wrap to 0.
    const std::uint64_t length = std::uint64_t{elementSize} * count;
    if (length > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("buffer is too long");
    }
    return static_cast<std::uint32_t>(length);
}

std::uint32_t GraphicsDeviceBase::_IndexSize(DataType type) {
    if (type != DataType::Uint8 && type != DataType::Uint16) throw std::logic_error("not support");
    return byteSizeOf(type);
}

std::shared_ptr<texture::ITexture> GraphicsDeviceBase::_createTextureOf(
    const std::shared_ptr<image::ImageData>& image, const SamplerType& sampler) {
    // The image is dereferenced at once, so it must not be null.
    const auto bounds = image->getBounds();
    auto texture = createTexture2D(bounds.width, bounds.height, image->getPixelFormat(), sampler);
    texture->upload(image);
    return texture;
}

}  // namespace zarvo::graphics::device
