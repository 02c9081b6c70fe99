#include "platform/metal/CAMetalLayer.h"

#include <mutex>
#include <utility>

namespace zarvo::platform {

/// Takes frames from the replay thread to the main thread. A newer frame replaces an unread one.
class CAMetalLayer::Mailbox {
public:
    struct Frame {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> pixels;
    };

    std::optional<Frame> exchange(std::optional<Frame> frame) {
        const std::lock_guard guard(_mutex);
        return std::exchange(_frame, std::move(frame));
    }

private:
    std::mutex _mutex;
    std::optional<Frame> _frame;
};

CAMetalLayer::CAMetalLayer()
    : _mailbox(std::make_shared<Mailbox>()),
      _delivery(RunLoop::mainRunLoop().addDisplayLink(0, [this] { deliverFinishedFrame(); })) {}

void CAMetalLayer::setDrawableSize(int width, int height) {
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    _textures = {};
}

std::optional<CAMetalDrawable> CAMetalLayer::nextDrawable() {
    if (_width <= 0 || _height <= 0) return {};

    // One thread replays everything in order, so a drawable is free again by the time it is reused.
    auto& texture = _textures[_next++ % kDrawableCount];
    if (!texture) {
        texture =
            std::make_shared<MTLTexture>(MTLTextureDescriptor{pixelFormat(), _width, _height});
        texture->_bottomUp = true;
    }

    CAMetalDrawable drawable;
    drawable._texture = texture;
    if (presentHandler()) {
        drawable._readsPixels = presentedContent() == PresentedContent::pixels;
        drawable._receiver = [mailbox = _mailbox, width = _width, height = _height](auto pixels) {
            mailbox->exchange(Mailbox::Frame{width, height, std::move(pixels)});
        };
    }
    return drawable;
}

void CAMetalLayer::deliverFinishedFrame() {
    const auto frame = _mailbox->exchange(std::nullopt);
    // A copy, because the handler may replace itself or destroy the layer.
    if (const auto handler = frame ? presentHandler() : nullptr) {
        handler({frame->width, frame->height, frame->pixels});
    }
}

}  // namespace zarvo::platform
