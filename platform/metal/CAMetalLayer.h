#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/metal/MTLResources.h"
#include "zarvo/platform/CALayer.h"
#include "zarvo/platform/RunLoop.h"

namespace zarvo::platform {

/// A texture to draw a frame into and then present to its layer.
class CAMetalDrawable {
public:
    [[nodiscard]] const std::shared_ptr<MTLTexture>& texture() const { return _texture; }

private:
    friend class CAMetalLayer;
    friend class MTLCommandBuffer;

    std::shared_ptr<MTLTexture> _texture;

    /// Empty when nobody waits for the frame.
    std::function<void(std::vector<std::uint8_t>)> _receiver;
    /// Whether the receiver wants the pixels, or only to know that the frame is finished.
    bool _readsPixels = true;
};

/// The layer that the Metal back end draws into. Frames finish on the replay thread; the newest one
/// goes to the present handler with the next turn of the run loop. Main thread only.
class CAMetalLayer final : public CALayer {
public:
    CAMetalLayer();

    [[nodiscard]] MTLPixelFormat pixelFormat() const { return MTLPixelFormat::BGRA8Unorm; }
    [[nodiscard]] std::size_t maximumDrawableCount() const { return kDrawableCount; }

    /// In pixels.
    [[nodiscard]] int drawableWidth() const { return _width; }
    [[nodiscard]] int drawableHeight() const { return _height; }
    void setDrawableSize(int width, int height);

    /// Takes the drawables in turn; nothing while the size is empty.
    [[nodiscard]] std::optional<CAMetalDrawable> nextDrawable();

    /// Hands over a finished frame without waiting for the run loop.
    void deliverFinishedFrame();

private:
    static constexpr std::size_t kDrawableCount = 3;

    class Mailbox;

    int _width = 0;
    int _height = 0;
    std::array<std::shared_ptr<MTLTexture>, kDrawableCount> _textures;
    std::size_t _next = 0;
    std::shared_ptr<Mailbox> _mailbox;
    CADisplayLink _delivery;
};

}  // namespace zarvo::platform
