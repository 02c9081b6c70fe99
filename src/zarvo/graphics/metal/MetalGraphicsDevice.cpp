/*
 * Creates the buffers, textures and sampler states of the Metal back end and owns the two managers
 * that its other classes reach through the device. The constructor only stores its arguments;
 * `initialize` makes the managers and has to run before anything is drawn. Textures take their
 * sampler states from a cache, so equal samplers share one. The destructor releases the textures
 * first, then shuts down the rendering manager, and drops the resource manager last.
 */
#include "zarvo/graphics/metal/MetalGraphicsDevice.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/metal/CAMetalLayer.h"
#include "platform/metal/MTLDevice.h"
#include "zarvo/graphics/buffer/VertexComponent.h"
#include "zarvo/graphics/device/DeviceSizeCheck.h"
#include "zarvo/graphics/metal/MetalBuffers.h"
#include "zarvo/graphics/metal/MetalRenderTarget.h"
#include "zarvo/graphics/metal/MetalRenderingManager.h"
#include "zarvo/graphics/metal/MetalResourceManager.h"
#include "zarvo/graphics/metal/MetalTexture2D.h"

namespace zarvo::graphics::metal {
namespace {

constexpr std::uint32_t kMetalMaxTextureSize = 16384;

// Metal has a separate filter for mip levels, so only the filtering within a level counts here:
// `LinearMipmapNearest` gives `Linear`, and both `NearestMipmap` kinds fall to the default.
platform::MTLSamplerMinMagFilter filterOf(SamplerFilterType filter) {
    switch (filter) {
        case SamplerFilterType::Linear:
        case SamplerFilterType::LinearMipmapNearest:
        case SamplerFilterType::LinearMipmapLinear: return platform::MTLSamplerMinMagFilter::Linear;
        default: return platform::MTLSamplerMinMagFilter::Nearest;
    }
}

// Wrap modes other than `Repeat` all clamp to the edge.
platform::MTLSamplerAddressMode addressOf(SamplerWrapType wrap) {
    return wrap == SamplerWrapType::Repeat ? platform::MTLSamplerAddressMode::Repeat
                                           : platform::MTLSamplerAddressMode::ClampToEdge;
}

platform::MTLSamplerMipFilter mipFilterOf(const SamplerType& sampler) {
    if (sampler.useMipmap) return platform::MTLSamplerMipFilter::NotMipmapped;
    if (sampler.minFilter == SamplerFilterType::NearestMipmapNearest ||
        sampler.minFilter == SamplerFilterType::NearestMipmapLinear) {
        return platform::MTLSamplerMipFilter::Nearest;
    }
    return platform::MTLSamplerMipFilter::Linear;
}

}  // namespace

MetalGraphicsDevice::MetalGraphicsDevice(const device::GraphicsDeviceInfo& info,
                                         device::ResourceImageReader readImage)
    : GraphicsDeviceBase(info, std::move(readImage)) {}

MetalGraphicsDevice::~MetalGraphicsDevice() {
    // Textures and buffers that the caches hold reach back to the managers.
    _releaseTextures();
    // Null when `initialize` was not called or threw before making it.
    if (_renderingManager) _renderingManager->destroy();
    _resourceManager.reset();
}

std::shared_ptr<base::object::IObject> MetalGraphicsDevice::memberwiseClone() const {
    // The clone has the same Metal device and layer through the info, but no managers until its
    // own `initialize` is called.
    return std::make_shared<MetalGraphicsDevice>(getInfo(), _getResourceImageReader());
}

void MetalGraphicsDevice::initialize() {
    const auto& info = getInfo();
    if (!info.metalDevice || !info.metalLayer) {
        throw std::logic_error("a Metal device needs a device and a layer");
    }
    // Comes before the resource manager, which needs the number of swap-chain images to know how
    // many slots its waiting resources are sorted into.
    _renderingManager =
        std::make_shared<MetalRenderingManager>(this, info.metalDevice, info.metalLayer);
    _resourceManager =
        std::make_shared<MetalResourceManager>(_renderingManager->getSwapChainImageCount());
    // Every GPU family that the back end serves takes textures of this size.
    _maxTextureSize = kMetalMaxTextureSize;
}

void MetalGraphicsDevice::release() {
    // The managers stay, unlike in the destructor, so the device can still create resources
    // afterwards.
    _releaseTextures();
}

const std::shared_ptr<platform::MTLDevice>& MetalGraphicsDevice::getDevice() const {
    return getInfo().metalDevice;
}

std::shared_ptr<buffer::IVertexBuffer> MetalGraphicsDevice::createVertexBuffer(
    const std::shared_ptr<const buffer::VertexComponent>& layout, BufferUsageType usage,
    std::uint32_t vertexCount) {
    // Without a layout a vertex counts as 0 bytes, so the length is worked out from a size of 0
    // whatever the vertex count.
    const auto size = layout ? layout->getVertexSize() : 0;
    auto buffer =
        std::make_shared<MetalVertexBuffer>(this, _BufferLength(size, vertexCount), usage);
    buffer->setVertexComponent(layout);
    return buffer;
}

// The length is worked out at two bytes an index even for single-byte types, because the Metal
// buffer holds 16-bit indices. That result is dropped; the buffer is given the size of the
// uploaded indices and their count instead.
std::shared_ptr<buffer::IIndexBuffer> MetalGraphicsDevice::createIndexBuffer(
    DataType type, BufferUsageType usage, std::uint32_t indexCount) {
    const auto size = _IndexSize(type);
    (void)_BufferLength(2, indexCount);
    return std::make_shared<MetalIndexBuffer>(this, size, indexCount, usage);
}

std::shared_ptr<texture::ITexture> MetalGraphicsDevice::createTexture2D(
    int width, int height, image::PixelFormat format, const SamplerType& sampler) {
    // Negative sizes become 0 before the cast, as -1 would otherwise turn into 4294967295 and pass
    // for a huge texture.
    const auto size =
        device::DeviceSizeCheck::Fit(*this, static_cast<std::uint32_t>(std::max(width, 0)),
                                     static_cast<std::uint32_t>(std::max(height, 0)), "a texture");
    auto texture = std::make_shared<MetalTexture2D>(this, size.width, size.height, format);
    // The request is clamped in the same way before the comparison, so a negative size alone does
    // not mark the texture as fitted; only a size that `Fit` changed does.
    if (size.width != static_cast<unsigned>(std::max(width, 0)) ||
        size.height != static_cast<unsigned>(std::max(height, 0))) {
        texture->setFitted();
    }
    texture->setUseMipmap(sampler.useMipmap);
    texture->setSamplerState(findOrCreateSamplerState(sampler));
    return texture;
}

std::shared_ptr<texture::ITexture> MetalGraphicsDevice::getRenderTargetTexture(
    const effect::IRenderer* view, std::uint32_t index) {
    // Index 0 gives no texture, and neither does a device that is not initialized. An index that
    // the view does not have makes the lookup below throw std::out_of_range, which is left to the
    // caller.
    if (index == 0 || !_renderingManager) return nullptr;
    const auto target = _renderingManager->getRenderTarget(view, index);
    // The same choice of slot as in `MetalEffectTechnique::_makeEncoder`, so the caller gets the
    // texture that this frame draws into, not one from another frame.
    const auto slot =
        target->getTargetCount() < 2 ? 0 : _renderingManager->getCurrentSwapchainIndex();
    return target->getColorTexture(slot);
}

const std::shared_ptr<platform::MTLSamplerState>& MetalGraphicsDevice::findOrCreateSamplerState(
    const SamplerType& sampler) {
    // A new key inserts an empty entry, which is filled below through the reference. Samplers with
    // equal keys get the state made for the first of them, so the key has to tell apart every
    // field that the descriptor is built from.
    auto& state = _samplers[sampler.toKey()];
    if (!state) {
        state = std::make_shared<platform::MTLSamplerState>(platform::MTLSamplerDescriptor{
            .minFilter = filterOf(sampler.minFilter),
            .magFilter = filterOf(sampler.magFilter),
            .mipFilter = mipFilterOf(sampler),
            .sAddressMode = addressOf(sampler.wrapS),
            .tAddressMode = addressOf(sampler.wrapT),
        });
    }
    return state;
}

void MetalGraphicsDevice::prepareResources() {
    _initializeDefaultGraphicsResources();
}

void MetalGraphicsDevice::unprepareResources() {
    // The GPU may still be reading resources of committed frames, so it has to finish before they
    // are cleared.
    if (_renderingManager) _renderingManager->waitForIdle();
    if (_resourceManager) _resourceManager->clearResources();
}

}  // namespace zarvo::graphics::metal
