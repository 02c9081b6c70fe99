/*
 * Runs the cycle of Metal frames and keeps the targets and encoders they draw into. initialize
 * makes the queues and the semaphore, and prepare then builds the default target and opens the
 * first frame. A frame has two command buffers on one queue: the blit buffer waits for the pending
 * upload events and signals the frame event, on which the render buffer waits, so drawing starts
 * after the uploads. _endFrame commits both and gives the semaphore slot back. Texture targets are
 * kept per view, beside the records from which they are remade on a resize.
 */
#include "zarvo/graphics/metal/MetalRenderingManager.h"

#include <chrono>
#include <stdexcept>

#include "platform/metal/Dispatch.h"
#include "zarvo/graphics/effect/IRenderer.h"
#include "zarvo/graphics/metal/MetalGraphicsDevice.h"
#include "zarvo/graphics/metal/MetalRenderTarget.h"
#include "zarvo/graphics/metal/MetalTexture2D.h"

namespace zarvo::graphics::metal {
namespace {

constexpr std::chrono::milliseconds kIdleWaitLimit{100};
// Waits and signals must use the same value. A new event starts at 0, so a wait for 1 holds until
// the one signal has run.
constexpr std::uint64_t kSignaled = 1;

constexpr SamplerType kPreparedDepthSampler{.minFilter = SamplerFilterType::Linear,
                                            .magFilter = SamplerFilterType::Linear};
constexpr SamplerType kResizedDepthSampler{.minFilter = SamplerFilterType::Nearest,
                                           .magFilter = SamplerFilterType::Nearest};

}  // namespace

MetalRenderingManager::MetalRenderingManager(MetalGraphicsDevice* owner,
                                             std::shared_ptr<platform::MTLDevice> device,
                                             std::shared_ptr<platform::CAMetalLayer> layer)
    : _owner(owner), _device(std::move(device)), _layer(std::move(layer)) {}

MetalRenderingManager::~MetalRenderingManager() {
    // Encoders must not outlive their command buffer.
    _encoders.clear();
}

void MetalRenderingManager::initialize() {
    _swapIndex = 0;
    _depthBias = {0.0F, 0.0F};
    // One slot per drawable: with three drawables, a fourth wait blocks until an earlier frame
    // gives its slot back.
    _inFlight = std::make_shared<platform::DispatchSemaphore>(getSwapChainImageCount());
    _pendingEvents.clear();
    _frameQueue = _device->newCommandQueue();
    _uploadQueue = _device->newCommandQueue();
    _ready = true;
    _needDrawable = true;
}

void MetalRenderingManager::prepare(const base::toolkit::SizeT<unsigned int>& size) {
    // Without a size or before initialize nothing is changed, so no frame is opened and the
    // semaphore is untouched.
    if (size.width == 0 || size.height == 0 || !_ready) return;
    _layer->setDrawableSize(static_cast<int>(size.width), static_cast<int>(size.height));
    _defaultTarget = std::make_shared<MetalRenderTarget>(
        _layer, _makeDepthTexture(static_cast<int>(size.width), static_cast<int>(size.height),
                                  {.sampler = kPreparedDepthSampler}));
    // The layer constructor of the target sets no size, so it is given here.
    _defaultTarget->setSize(static_cast<int>(size.width), static_cast<int>(size.height));
    nextFrame();
    // nextFrame has just moved the index from 0 to 1; setting it back makes the first frame use
    // slot 0.
    _swapIndex = 0;
    _defaultTarget->acquireNextDrawable();
    _renderable = true;
}

void MetalRenderingManager::reset() {
    _renderable = false;
    _textureTargets.clear();
    _recordedInfos.clear();
    _swapIndex = 0;
    // Encoders go before the command buffers that made them, and the buffers before their queue.
    _encoders.clear();
    // An open frame that is never committed gives up its place in the queue.
    _blitCommands.reset();
    _renderCommands.reset();
    _frameOpen = false;
    _uploadQueue.reset();
    _frameQueue.reset();
    _pendingEvents.clear();
}

void MetalRenderingManager::resize(const base::toolkit::SizeT<unsigned int>& size) {
    // The default target is needed for the depth texture, so before prepare the layer keeps its
    // size too.
    if (getLayerSize() == size || !_defaultTarget) return;
    _layer->setDrawableSize(static_cast<int>(size.width), static_cast<int>(size.height));
    _defaultTarget->setSize(static_cast<int>(size.width), static_cast<int>(size.height));
    _defaultTarget->resizeLayer(_makeDepthTexture(static_cast<int>(size.width),
                                                  static_cast<int>(size.height),
                                                  {.sampler = kResizedDepthSampler}));
}

void MetalRenderingManager::updateLayer(std::shared_ptr<platform::CAMetalLayer> layer,
                                        const base::toolkit::SizeT<unsigned int>& size) {
    // The member is replaced first, so that the size below goes to the new layer; the parameter is
    // empty after the move.
    setNativeLayer(std::move(layer));
    _layer->setDrawableSize(static_cast<int>(size.width), static_cast<int>(size.height));
}

base::toolkit::SizeT<unsigned int> MetalRenderingManager::getLayerSize() const {
    return {static_cast<unsigned int>(_layer->drawableWidth()),
            static_cast<unsigned int>(_layer->drawableHeight())};
}

platform::MTLPixelFormat MetalRenderingManager::getLayerFormat() const {
    return _layer->pixelFormat();
}

std::uint32_t MetalRenderingManager::getSwapChainImageCount() const {
    return static_cast<std::uint32_t>(_layer->maximumDrawableCount());
}

void MetalRenderingManager::waitRenderingSemaphore() {
    // Takes one slot, which swap or signalRenderingSemaphore has to return. A frame that ends
    // through neither leaves one slot fewer for good.
    _inFlight->wait();
}

void MetalRenderingManager::nextFrame() {
    // After reset there is no queue, and no frame is opened.
    if (!_frameQueue) return;
    _encoders.clear();
    // With three images the slots run 0, 1, 2 and then 0 again.
    _swapIndex = (_swapIndex + 1) % getSwapChainImageCount();
    _blitCommands = _frameQueue->commandBuffer();
    _renderCommands = _frameQueue->commandBuffer();
    // Enqueuing fixes the order on the queue now, whatever the order of the commits: uploads
    // first, then drawing.
    _blitCommands->enqueue();
    _renderCommands->enqueue();
    _frameEvent = std::make_shared<platform::MTLEvent>();
    // Encoded before any render pass, so the wait holds back the whole render buffer until the
    // blit buffer signals.
    _renderCommands->encodeWaitForEvent(_frameEvent, kSignaled);
    _frameOpen = true;
}

void MetalRenderingManager::acquireNextDrawable() {
    if (_defaultTarget) _defaultTarget->acquireNextDrawable();
}

void MetalRenderingManager::encodeEventWait() {
    // Before the first frame the events stay pending, and a later call encodes them.
    if (!_blitCommands) return;
    for (auto& event : _pendingEvents)
        _blitCommands->encodeWaitForEvent(std::move(event), kSignaled);
    _pendingEvents.clear();
}

platform::MTLRenderCommandEncoder* MetalRenderingManager::getRenderCommandEncoder(
    const effect::IRenderer* view, std::uint32_t index) {
    const auto found = _encoders.find(_KeyOf(view, index));
    // The pointer leads into the map and is good until the entry is replaced or the encoders are
    // cleared, at the latest in nextFrame.
    return found == _encoders.end() ? nullptr : &found->second;
}

platform::MTLRenderCommandEncoder& MetalRenderingManager::makeNewRenderCommandEncoder(
    const effect::IRenderer* view, std::uint32_t index,
    const platform::MTLRenderPassDescriptor& descriptor) {
    const auto key = _KeyOf(view, index);
    // emplace keeps an entry that already has the key, so the old encoder must be erased for the
    // new one to be stored.
    _encoders.erase(key);
    return _encoders.emplace(key, _renderCommands->renderCommandEncoder(descriptor)).first->second;
}

void MetalRenderingManager::endRenderCommandEncoding() {
    // Metal requires encoding to have ended before the buffer is committed, so this has to run
    // before swap. The ended encoders stay in the map until it is cleared.
    for (auto& [key, encoder] : _encoders)
        encoder.endEncoding();
}

void MetalRenderingManager::swap() {
    _endFrame(true);
}

void MetalRenderingManager::signalRenderingSemaphore() {
    _endFrame(false);
}

void MetalRenderingManager::_endFrame(bool present) {
    if (!_frameOpen) {
        // There is nothing to commit, but the slot taken by the wait still has to be returned.
        _inFlight->signal();
        return;
    }
    _frameOpen = false;
    // Uploads registered since the views were encoded still belong to this frame.
    encodeEventWait();
    // Comes after the upload waits in the same buffer, so the event fires only once those uploads
    // are done.
    _blitCommands->encodeSignalEvent(_frameEvent, kSignaled);
    _blitCommands->commit();
    if (present) {
        if (const auto& drawable = _defaultTarget->getCurrentDrawable()) {
            _renderCommands->presentDrawable(*drawable);
        }
        // Must be added before the commit. The handler holds its own reference to the semaphore,
        // so it can still signal after initialize has made another or the manager is gone.
        _renderCommands->addCompletedHandler([inFlight = _inFlight] { inFlight->signal(); });
        _renderCommands->commit();
    } else {
        _renderCommands->commit();
        // With nothing drawn, the slot is returned at once instead of on completion by the GPU.
        _inFlight->signal();
    }
}

std::shared_ptr<platform::MTLCommandBuffer> MetalRenderingManager::getBlitCommandBuffer() {
    auto commands = _uploadQueue->commandBuffer();
    // Uploads run in the order in which these buffers are handed out, not in that of their
    // commits. One that is not yet committed holds up those behind it.
    commands->enqueue();
    return commands;
}

void MetalRenderingManager::addEvent(std::shared_ptr<platform::MTLEvent> event) {
    _pendingEvents.push_back(std::move(event));
}

void MetalRenderingManager::commitBlitCommandBuffer(platform::MTLCommandBuffer& commands,
                                                    std::shared_ptr<platform::MTLEvent> event) {
    // Encoded last, so it follows the upload work. Only the arguments are touched, no state of the
    // manager, which is what allows other threads to call this.
    commands.encodeSignalEvent(std::move(event), kSignaled);
    commands.commit();
}

std::shared_ptr<MetalRenderTarget> MetalRenderingManager::getRenderTarget(
    const effect::IRenderer* view, std::uint32_t index) const {
    if (index == 0) return _defaultTarget;
    // Texture targets count from 1 and the vector from 0: index 2 reads entry 1.
    return _textureTargets.at(view).at(index - 1);
}

std::shared_ptr<MetalRenderTarget> MetalRenderingManager::createTextureRenderTarget(
    const effect::IRenderer* view, const MetalRenderTargetCreateInfo& info, bool record) {
    const int width = static_cast<int>(info.size.width);
    const int height = static_cast<int>(info.size.height);
    const auto texture = std::make_shared<platform::MTLTexture>(platform::MTLTextureDescriptor{
        .pixelFormat = info.colorPixelFormat, .width = width, .height = height});
    auto sampler =
        _owner->findOrCreateSamplerState({info.sampler.minFilter, info.sampler.magFilter,
                                          info.sampler.wrapS, info.sampler.wrapT, false});
    MetalRenderTarget::Textures colors;
    // A count of 0 still gives one entry, because the target's constructor throws for an empty
    // list.
    for (std::uint32_t i = 0; i < std::max(info.colorTextureCount, 1U); ++i) {
        colors.push_back(std::make_shared<MetalTexture2D>(_owner, texture, sampler));
    }
    auto target = std::make_shared<MetalRenderTarget>(
        std::move(colors), _makeDepthTexture(width, height, info.depthTarget));
    // The order of creation decides the index under which getRenderTarget finds the target;
    // info.position is not read here.
    _textureTargets[view].push_back(target);
    if (record) _recordedInfos[view].push_back(info);
    return target;
}

void MetalRenderingManager::recreateAdditionalRenderTargets(const effect::IRenderer* view,
                                                            const Rectangle& rectangle) {
    const auto found = _recordedInfos.find(view);
    if (found == _recordedInfos.end()) return;
    // Works on a copy, so the record keeps the size it was made with.
    for (auto info : found->second) {
        // The lower bound of 1 also keeps a negative width from wrapping: -1 would become
        // 4294967295 as unsigned.
        info.size = {static_cast<unsigned int>(std::max(rectangle.width, 1)),
                     static_cast<unsigned int>(std::max(rectangle.height, 1))};
        // Recording again would grow the vector that this loop walks and invalidate its iterators.
        createTextureRenderTarget(view, info, false);
    }
}

void MetalRenderingManager::onRenderViewResized(const effect::IRenderer& view) {
    // New targets are appended, so without clearing, the old ones would keep their indices and
    // still be found first.
    _textureTargets[&view].clear();
    recreateAdditionalRenderTargets(&view, view.getViewportRectangle());
}

void MetalRenderingManager::removeRenderView(const effect::IRenderer* view) {
    _textureTargets.erase(view);
    _recordedInfos.erase(view);
    // The encoder of index 0 has a null view in its key, so it survives for the other views.
    std::erase_if(_encoders, [view](const auto& entry) { return entry.first.view == view; });
}

void MetalRenderingManager::waitForIdle() {
    for (auto* queue : {&_frameQueue, &_uploadQueue}) {
        if (!*queue) continue;
        auto idle = std::make_shared<platform::DispatchSemaphore>(0);
        const auto commands = (*queue)->commandBuffer();
        // An empty buffer completes after all that was queued before it. The handler shares the
        // semaphore because the wait may time out and return before it runs.
        commands->addCompletedHandler([idle] { idle->signal(); });
        commands->commit();
        idle->waitFor(kIdleWaitLimit);
    }
}

std::shared_ptr<texture::ITexture> MetalRenderingManager::_makeDepthTexture(
    int width, int height, const DepthTargetCreateInfo& info) const {
    // Depth and stencil always share one texture of this format.
    const auto texture = std::make_shared<platform::MTLTexture>(platform::MTLTextureDescriptor{
        .pixelFormat = platform::MTLPixelFormat::Depth32Float_Stencil8,
        .width = width,
        .height = height});
    auto sampler =
        _owner->findOrCreateSamplerState({info.sampler.minFilter, info.sampler.magFilter,
                                          info.sampler.wrapS, info.sampler.wrapT, false});
    return std::make_shared<MetalTexture2D>(_owner, texture, std::move(sampler));
}

}  // namespace zarvo::graphics::metal
