#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/metal/CAMetalLayer.h"
#include "platform/metal/MTLCommandBuffer.h"
#include "platform/metal/MTLDevice.h"
#include "zarvo/base/toolkit/RectangleT.h"
#include "zarvo/base/toolkit/SizeT.h"
#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/graphics/GraphicsTypes.h"

namespace zarvo::platform {
class DispatchSemaphore;
}

namespace zarvo::graphics::metal {

class MetalGraphicsDevice;
class MetalRenderTarget;

/// The depth-stencil texture of a render target and how it is sampled.
struct DepthTargetCreateInfo {
    platform::MTLPixelFormat depthPixelFormat = platform::MTLPixelFormat::Depth32Float_Stencil8;
    SamplerType sampler = {};
};

/// One texture render target of a technique, at a size in pixels.
struct MetalRenderTargetCreateInfo {
    std::uint32_t position = 0;
    std::uint32_t colorTextureCount = 1;
    base::toolkit::SizeT<unsigned int> size = {};
    platform::MTLPixelFormat colorPixelFormat = platform::MTLPixelFormat::BGRA8Unorm;
    SamplerType sampler = {};
    DepthTargetCreateInfo depthTarget = {};
};

/// Paces Metal frames: at most one frame per drawable is queued on the GPU, and the frame thread
/// waits in `waitRenderingSemaphore` rather than queue more. It owns the layer's default target,
/// the frame's command buffers and encoders, the texture targets of every view and the upload
/// queue. Frame thread only, except `commitBlitCommandBuffer`.
///
/// A frame: `waitRenderingSemaphore`, `nextFrame` (but for the first after `prepare`),
/// `clearRenderCommandEncoders`, the views' encoding, then `endRenderCommandEncoding` and `swap`,
/// or `signalRenderingSemaphore` when nothing was drawn.
class MetalRenderingManager {
public:
    using Rectangle = base::toolkit::RectangleT<int>;

    MetalRenderingManager(MetalGraphicsDevice* owner, std::shared_ptr<platform::MTLDevice> device,
                          std::shared_ptr<platform::CAMetalLayer> layer);
    ~MetalRenderingManager();

    MetalRenderingManager(const MetalRenderingManager&) = delete;
    MetalRenderingManager& operator=(const MetalRenderingManager&) = delete;

    void initialize();
    /// Makes the default target and opens the first frame; a zero size leaves it not renderable.
    void prepare(const base::toolkit::SizeT<unsigned int>& size);
    /// Drops the queues, the views' targets and the frame's encoders.
    void reset();
    void destroy() { reset(); }
    /// A new drawable size, with a new depth texture for the default target.
    void resize(const base::toolkit::SizeT<unsigned int>& size);

    /// Draws into `layer` from the next drawable on; the default target keeps the old one until
    /// the next `prepare`.
    void setNativeLayer(std::shared_ptr<platform::CAMetalLayer> layer) {
        _layer = std::move(layer);
    }
    /// As `setNativeLayer`, and gives the new layer `size` in pixels.
    void updateLayer(std::shared_ptr<platform::CAMetalLayer> layer,
                     const base::toolkit::SizeT<unsigned int>& size);

    [[nodiscard]] bool isReady() const { return _ready; }
    [[nodiscard]] bool isRenderable() const { return _renderable; }
    [[nodiscard]] base::toolkit::SizeT<unsigned int> getLayerSize() const;
    [[nodiscard]] platform::MTLPixelFormat getLayerFormat() const;
    [[nodiscard]] std::uint32_t getSwapChainImageCount() const;
    [[nodiscard]] std::uint32_t getCurrentSwapchainIndex() const { return _swapIndex; }
    /// The slot of the frame that is being encoded, or of the next one once this is committed.
    [[nodiscard]] std::uint32_t getWriteSwapchainIndex() const {
        return _frameOpen ? _swapIndex : (_swapIndex + 1) % getSwapChainImageCount();
    }
    [[nodiscard]] const std::shared_ptr<platform::MTLDevice>& getDevice() const { return _device; }
    [[nodiscard]] const std::shared_ptr<platform::CAMetalLayer>& getLayer() const { return _layer; }

    void waitRenderingSemaphore();
    void nextFrame();
    void clearRenderCommandEncoders() { _encoders.clear(); }
    [[nodiscard]] bool needDrawable() const { return _needDrawable; }
    void setNeedDrawable(bool need) { _needDrawable = need; }
    void acquireNextDrawable();
    void setNeedClear(bool need) { _needClear = need; }
    [[nodiscard]] bool isClearNeeded() const { return _needClear; }
    /// Makes the frame wait on the GPU for every upload registered so far.
    void encodeEventWait();

    /// The frame's encoder for the view's target `index` (0, the drawable, is shared by all views),
    /// or null.
    [[nodiscard]] platform::MTLRenderCommandEncoder* getRenderCommandEncoder(
        const effect::IRenderer* view, std::uint32_t index);
    platform::MTLRenderCommandEncoder& makeNewRenderCommandEncoder(
        const effect::IRenderer* view, std::uint32_t index,
        const platform::MTLRenderPassDescriptor& descriptor);

    void setDepthBias(float slopeScale, float constantBias) {
        _depthBias = {slopeScale, constantBias};
    }
    [[nodiscard]] std::pair<float, float> getDepthBias() const { return _depthBias; }

    void endRenderCommandEncoding();
    /// Commits a drawn frame and presents the drawable, if there is one.
    void swap();
    /// Ends a frame in which nothing was drawn.
    void signalRenderingSemaphore();

    /// A command buffer on the upload queue, which has its place there already.
    [[nodiscard]] std::shared_ptr<platform::MTLCommandBuffer> getBlitCommandBuffer();
    /// The next frame to be committed waits for the event.
    void addEvent(std::shared_ptr<platform::MTLEvent> event);
    /// Signals the event once the buffer has run, and commits it. Any thread.
    static void commitBlitCommandBuffer(platform::MTLCommandBuffer& commands,
                                        std::shared_ptr<platform::MTLEvent> event);

    /// Index 0 is the default target; n of 1 or more the view's n-th texture target. Throws
    /// `std::out_of_range` for a target that the view does not have.
    [[nodiscard]] std::shared_ptr<MetalRenderTarget> getRenderTarget(const effect::IRenderer* view,
                                                                     std::uint32_t index) const;
    [[nodiscard]] const std::shared_ptr<MetalRenderTarget>& getDefaultRenderTarget() const {
        return _defaultTarget;
    }
    /// A recorded target is made again at each resize of its view.
    std::shared_ptr<MetalRenderTarget> createTextureRenderTarget(
        const effect::IRenderer* view, const MetalRenderTargetCreateInfo& info, bool record);
    void recreateAdditionalRenderTargets(const effect::IRenderer* view, const Rectangle& rectangle);
    /// Makes the view's targets anew at the size of its viewport.
    void onRenderViewResized(const effect::IRenderer& view);
    /// Forgets the view's targets and records.
    void removeRenderView(const effect::IRenderer* view);

    /// Waits at most 100 ms per queue for what is queued to complete.
    void waitForIdle();

private:
    struct EncoderKey {
        const effect::IRenderer* view = nullptr;
        std::uint32_t index = 0;
        auto operator<=>(const EncoderKey&) const = default;
    };

    [[nodiscard]] static EncoderKey _KeyOf(const effect::IRenderer* view, std::uint32_t index) {
        return {index == 0 ? nullptr : view, index};
    }
    [[nodiscard]] std::shared_ptr<texture::ITexture> _makeDepthTexture(
        int width, int height, const DepthTargetCreateInfo& info) const;
    void _endFrame(bool present);

    MetalGraphicsDevice* _owner;
    std::shared_ptr<platform::MTLDevice> _device;
    std::shared_ptr<platform::CAMetalLayer> _layer;

    std::uint32_t _swapIndex = 0;
    std::vector<std::shared_ptr<platform::MTLEvent>> _pendingEvents;
    std::map<const effect::IRenderer*, std::vector<std::shared_ptr<MetalRenderTarget>>>
        _textureTargets;
    std::map<const effect::IRenderer*, std::vector<MetalRenderTargetCreateInfo>> _recordedInfos;
    std::shared_ptr<MetalRenderTarget> _defaultTarget;

    std::optional<platform::MTLCommandQueue> _frameQueue;
    std::optional<platform::MTLCommandQueue> _uploadQueue;
    std::shared_ptr<platform::MTLCommandBuffer> _blitCommands;
    std::shared_ptr<platform::MTLCommandBuffer> _renderCommands;
    std::shared_ptr<platform::MTLEvent> _frameEvent;
    std::map<EncoderKey, platform::MTLRenderCommandEncoder> _encoders;

    bool _renderable = false;
    bool _ready = false;
    bool _needClear = false;
    bool _needDrawable = false;
    bool _frameOpen = false;
    std::pair<float, float> _depthBias{0.0F, 0.0F};
    std::shared_ptr<platform::DispatchSemaphore> _inFlight;
};

}  // namespace zarvo::graphics::metal
