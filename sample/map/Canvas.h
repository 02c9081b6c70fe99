#pragma once

#include <array>
#include <vector>

#include "sample/city/Geometry.h"
#include "sample/map/Palette.h"
#include "sample/tile/ByteWriter.h"

namespace zarvo::sample {

/// A picture to paint smooth-edged shapes on, transparent at first. Coordinates are pixels from
/// the top left corner.
class Canvas {
public:
    Canvas(int width, int height);

    void paintPixel(int x, int y, Rgb color, double opacity = 1);
    /// By the even-odd rule.
    void fill(const Path& ring, Rgb color, double opacity = 1);
    /// With round ends and joins, so that a single point makes a disc.
    void stroke(const Path& line, double width, Rgb color, double opacity = 1);

    [[nodiscard]] Bytes toPng() const;
    /// For a canvas that is painted all over.
    [[nodiscard]] Bytes toJpeg() const;

private:
    /// The pixels that something within `bounds` can touch: left, top, and one past right, bottom.
    [[nodiscard]] std::array<int, 4> _pixelsUnder(const Bounds& bounds) const;
    void _strokeSegment(const Point& from, const Point& to, double width, Rgb color,
                        double opacity);

    int _width;
    int _height;
    /// Red, green, blue and alpha from 0 to 1; the colours are multiplied by alpha.
    std::vector<std::array<float, 4>> _pixels;
};

}  // namespace zarvo::sample
