/*
 * Creates, resizes and hands over the textures that a view draws into. Each entry pairs a target
 * with its sampler settings, and an entry without them stands for the host's surface, which
 * resizing and releasing pass over. Texture sizes come from the stored viewport and a scale, so
 * the viewport has to be set before a texture is made.
 */
#include "zarvo/view/RenderTargetManager.h"

#include <algorithm>
#include <utility>

#include "zarvo/graphics/device/DeviceSizeCheck.h"
#include "zarvo/graphics/device/GraphicsDeviceInfo.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/device/IRenderTarget.h"
#include "zarvo/graphics/device/IRenderingContext.h"
#include "zarvo/math/Scalar.h"

namespace zarvo::view {

using graphics::device::GraphicsDeviceInfo;
using graphics::device::IRenderTarget;

RenderTargetManager::RenderTargetManager(std::string name,
                                         graphics::device::IGraphicsDevice& device)
    : _name(std::move(name)), _device(device) {}

std::shared_ptr<IRenderTarget> RenderTargetManager::createScreenRenderTarget(
    const IViewport& viewport, const RenderTargetSamplerInfo& sampler) {
    if (_entries.size() >= kMaxTargets) return nullptr;

    _viewport.setRectangle(viewport.getRectangle());
    auto target =
        _device.createRenderTarget2D(_createTexture(sampler, _scale), _device.getInfo().descriptor);
    // The target remembers its own scale, so a resize keeps it even after the scale for later
    // targets has changed.
    target->setRenderTargetScale(_scale);
    _entries.push_back({target, sampler});
    return target;
}

std::shared_ptr<IRenderTarget> RenderTargetManager::createDefaultScreenRenderTarget() {
    if (_entries.size() >= kMaxTargets) return nullptr;
    // The missing sampler marks the entry as the host's surface.
    _entries.push_back({_device.getDefaultRenderTarget(), std::nullopt});
    return _entries.back().target;
}

std::shared_ptr<IRenderTarget> RenderTargetManager::getScreenRenderTarget(
    std::uint32_t index) const {
    return screenRenderTargetExists(index) ? _entries[index].target : nullptr;
}

bool RenderTargetManager::screenRenderTargetExists(std::uint32_t index) const {
    return index < _entries.size();
}

void RenderTargetManager::setRenderTargetScale(std::uint32_t index, float scale) {
    if (const auto target = getScreenRenderTarget(index)) target->setRenderTargetScale(scale);
}

float RenderTargetManager::getRenderTargetScale(std::uint32_t index) const {
    const auto target = getScreenRenderTarget(index);
    return target ? target->getRenderTargetScale() : _scale;
}

void RenderTargetManager::resizeRenderTarget(const IViewport& viewport) {
    const auto& surface = _device.getViewSize();
    _device.getRenderingContext()->setViewport(surface, viewport.getRectangle());
    // Must come before the loop, since _createTexture reads the size from here.
    _viewport.setRectangle(viewport.getRectangle());

    for (const auto& [target, sampler] : _entries) {
        if (sampler) target->resizeTarget(_createTexture(*sampler, target->getRenderTargetScale()));
    }
    // The host's surface takes the size of the whole surface, not of this view's rectangle, and
    // does so even when no entry refers to it.
    _device.getDefaultRenderTarget()->setSize(static_cast<int>(surface.width),
                                              static_cast<int>(surface.height));
}

void RenderTargetManager::replaceTargets(RenderTargetManager&& other, const IViewport& viewport) {
    release();
    // Leaves the other manager empty, so its own release no longer reaches these targets.
    _entries = std::exchange(other._entries, {});
    // This is the size the adopted targets have now, so they get new textures only if the wanted
    // rectangle differs.
    _viewport = other._viewport;
    if (_viewport.getRectangle() != viewport.getRectangle()) resizeRenderTarget(viewport);
}

void RenderTargetManager::release() {
    for (const auto& [target, sampler] : _entries) {
        if (sampler) target->release();
    }
    // Numbering starts again at 0 for targets created after this.
    _entries.clear();
}

std::shared_ptr<graphics::texture::ITexture> RenderTargetManager::_createTexture(
    const RenderTargetSamplerInfo& sampler, float scale) const {
    // A collapsed view keeps a pixel, since a framebuffer without any is an error.
    const auto scaled = [scale](int length) {
        // At scale 0.5 a length of 300 gives 150, and a length of 0 gives 1.
        return std::max(1, math::saturatingCast<int>(scale * static_cast<float>(length)));
    };
    const auto& area = _viewport.getRectangle();
    // A target larger than the device takes is made at the largest size it takes, with a warning.
    const auto size = graphics::device::DeviceSizeCheck::Fit(
        _device, static_cast<unsigned>(scaled(area.width)),
        static_cast<unsigned>(scaled(area.height)), "a render target");
    // The texture takes the colour format of the device's own descriptor.
    return _device.createTexture2D(
        static_cast<int>(size.width), static_cast<int>(size.height),
        GraphicsDeviceInfo::DevicePixelFormatToImagePixelFormat(
            _device.getInfo().descriptor.colorFormat),
        {sampler.minFilter, sampler.magFilter, sampler.wrapS, sampler.wrapT});
}

}  // namespace zarvo::view
