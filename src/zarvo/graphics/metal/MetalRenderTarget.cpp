/*
 * Backs a render target either with a layer, whose drawable changes from frame to frame, or with a
 * fixed list of colour textures. The presence of the layer decides which: with one, colour comes
 * from the drawable last acquired, and without one from the list.
 */
#include "zarvo/graphics/metal/MetalRenderTarget.h"

#include <stdexcept>

#include "zarvo/graphics/metal/MetalTexture2D.h"

namespace zarvo::graphics::metal {
namespace {

std::shared_ptr<platform::MTLTexture> metalTextureOf(
    const std::shared_ptr<texture::ITexture>& texture) {
    // The cast gives null for an empty pointer as well as for a texture of another class, so both
    // end as a null Metal texture.
    const auto* metal = dynamic_cast<const MetalTexture2D*>(texture.get());
    return metal ? metal->getMTLTexture() : nullptr;
}

}  // namespace

MetalRenderTarget::MetalRenderTarget(std::shared_ptr<platform::CAMetalLayer> layer,
                                     std::shared_ptr<texture::ITexture> depthStencil)
    : _depthStencil(std::move(depthStencil)), _layer(std::move(layer)) {
    _targetCount = _layer ? static_cast<std::uint32_t>(_layer->maximumDrawableCount()) : 0;
}

MetalRenderTarget::MetalRenderTarget(Textures colorTextures,
                                     std::shared_ptr<texture::ITexture> depthStencil)
    : _colorTextures(std::move(colorTextures)), _depthStencil(std::move(depthStencil)) {
    // Checked before front() is called, which is undefined on an empty vector.
    if (_colorTextures.empty()) throw std::out_of_range("a render target needs a colour texture");
    const auto& first = _colorTextures.front();
    setSize(static_cast<int>(first->getWidth()), static_cast<int>(first->getHeight()));
    _targetCount = static_cast<std::uint32_t>(_colorTextures.size());
}

const std::shared_ptr<texture::ITexture>& MetalRenderTarget::getColorTexture(
    std::uint32_t index) const {
    return _colorTextures.at(index);
}

void MetalRenderTarget::acquireNextDrawable() {
    // The old drawable is let go first, because a layer has few of them and nextDrawable can block
    // until one is free.
    _drawable.reset();
    if (_layer) _drawable = _layer->nextDrawable();
}

std::shared_ptr<platform::MTLTexture> MetalRenderTarget::getMTLColorTexture(
    std::uint32_t index) const {
    if (_layer) return _drawable ? _drawable->texture() : nullptr;
    return metalTextureOf(_colorTextures.at(index));
}

std::shared_ptr<platform::MTLTexture> MetalRenderTarget::getMTLDepthStencilTexture() const {
    return metalTextureOf(_depthStencil);
}

void MetalRenderTarget::resizeTarget(int width, int height, Textures colorTextures,
                                     std::shared_ptr<texture::ITexture> depthStencil) {
    setSize(width, height);
    _colorTextures = std::move(colorTextures);
    _depthStencil = std::move(depthStencil);
}

}  // namespace zarvo::graphics::metal
