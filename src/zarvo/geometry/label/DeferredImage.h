#pragma once

#include <functional>
#include <memory>

#include "zarvo/image/ImageData.h"

namespace zarvo::geometry::label {

/// An image whose size is known before its pixels. The pixels are drawn when they are first asked
/// for, and kept only while someone holds them: asked for after that, they are drawn again, alike.
/// Engine thread only, but for its making.
class DeferredImage {
public:
    using Draw = std::function<std::shared_ptr<image::ImageData>()>;

    /// `draw` makes an image of `size`, the same one each time.
    DeferredImage(const image::ImageData::Size& size, Draw draw)
        : _size(size), _draw(std::move(draw)) {}

    /// Holds `image` as the pixels drawn, for as long as someone else holds it too.
    void adopt(const std::shared_ptr<image::ImageData>& image) { _drawn = image; }

    [[nodiscard]] const image::ImageData::Size& getSize() const { return _size; }
    /// The pixels, drawn if nobody holds them.
    [[nodiscard]] std::shared_ptr<image::ImageData> get() const;
    /// The pixels if someone holds them, or else nothing.
    [[nodiscard]] std::shared_ptr<image::ImageData> getDrawn() const { return _drawn.lock(); }

private:
    image::ImageData::Size _size;
    Draw _draw;
    mutable std::weak_ptr<image::ImageData> _drawn;
};

}  // namespace zarvo::geometry::label
