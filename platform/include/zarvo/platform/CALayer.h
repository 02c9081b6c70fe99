#pragma once
#pragma GCC visibility push(default)

#include <cstdint>
#include <functional>
#include <span>
#include <utility>

#include "zarvo/platform/Geometry.h"

namespace zarvo::platform {

/// A finished frame, for the host to show or keep.
struct PresentedFrame {
    /// In pixels.
    int width = 0;
    int height = 0;
    /// Opaque RGBA, four bytes a pixel, top row first. Valid only during the call that brings it.
    std::span<const std::uint8_t> pixels = {};
};

/// What a presented frame brings to the present handler.
enum class PresentedContent {
    /// Its size and its pixels, read back from the GPU.
    pixels,
    /// Its size alone, for a host that only counts or times frames: nothing is read back, and the
    /// pixels are empty.
    size,
};

/// The surface that a view draws into; each graphics interface has its own kind. Main thread only.
class CALayer {
public:
    using PresentHandler = std::function<void(const PresentedFrame&)>;

    CALayer() = default;
    virtual ~CALayer() = default;

    CALayer(const CALayer&) = delete;
    CALayer& operator=(const CALayer&) = delete;

    /// In points.
    [[nodiscard]] CGRect bounds() const { return _bounds; }
    void setBounds(CGRect bounds) { _bounds = bounds; }

    /// Pixels per point.
    [[nodiscard]] double contentsScale() const { return _contentsScale; }
    void setContentsScale(double scale) { _contentsScale = scale; }

    /// Receives each frame that is presented, once it is finished. Without one, or with
    /// `PresentedContent::size`, frames are not read back from the GPU.
    [[nodiscard]] const PresentHandler& presentHandler() const { return _presentHandler; }
    [[nodiscard]] PresentedContent presentedContent() const { return _presentedContent; }
    void setPresentHandler(PresentHandler handler,
                           PresentedContent content = PresentedContent::pixels) {
        _presentHandler = std::move(handler);
        _presentedContent = content;
    }

private:
    CGRect _bounds;
    double _contentsScale = 1;
    PresentHandler _presentHandler;
    PresentedContent _presentedContent = PresentedContent::pixels;
};

}  // namespace zarvo::platform

#pragma GCC visibility pop
