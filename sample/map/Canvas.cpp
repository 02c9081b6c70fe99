/*
 * Rasterises filled rings and round strokes into a buffer of premultiplied float colours, and
 * turns that buffer into PNG or JPEG bytes. Filling measures how much of each pixel the ring
 * covers, stroking measures how far each pixel's centre lies from the line, and both clip to the
 * canvas before they blend through the same pixel routine. Later shapes cover earlier ones, so the
 * order of calls matters. Encoding only reads the buffer.
 */
#include "sample/map/Canvas.h"

#include <algorithm>
#include <cmath>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/ImageEncoder.h"

namespace zarvo::sample {
namespace {

constexpr int kScanlinesPerPixel = 4;
constexpr int kJpegQuality = 88;

/// Adds to each pixel of a row the share of its width that the ring covers at height `y`.
void addScanline(const Path& ring, double y, int left, std::vector<double>& coverage) {
    std::vector<double> crossings;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point& from = ring[i];
        // The last point joins up with the first, so a ring need not repeat its start.
        const Point& to = ring[(i + 1) % ring.size()];
        // Counting only one end as "on or below" makes a corner at exactly `y` count once where
        // the outline passes through it, which keeps the crossings in pairs. It also skips level
        // edges, which would divide by zero below.
        if ((from.y <= y) == (to.y <= y)) continue;
        const double x = std::lerp(from.x, to.x, (y - from.y) / (to.y - from.y));
        // Clamping, rather than dropping, crossings beyond the row keeps the pairs intact.
        crossings.push_back(std::clamp<double>(x - left, 0, coverage.size()));
    }
    std::ranges::sort(crossings);
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        // Crossings at 2.3 and 4.5 add 0.7 to pixel 2, 1 to pixel 3 and 0.5 to pixel 4.
        for (auto x = static_cast<std::size_t>(crossings[i]); x < crossings[i + 1]; ++x) {
            coverage[x] += std::min(crossings[i + 1], x + 1.0) - std::max<double>(crossings[i], x);
        }
    }
}

Bytes encode(const std::vector<std::array<float, 4>>& pixels, image::ImageData image,
             image::ImageFormat format) {
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const auto [red, green, blue, alpha] = pixels[i];
        // Filtering mixes in the colour of transparent neighbours, and white shows least.
        const auto straight = alpha > 0
                                  ? std::array{red / alpha, green / alpha, blue / alpha, alpha}
                                  : std::array{1.F, 1.F, 1.F, 0.F};
        std::uint8_t* out = image.getPixel(i % image.getWidth(), i / image.getWidth());
        for (std::size_t channel = 0; channel < image.getPixelSize(); ++channel) {
            // Adding a half rounds to the nearest value, and the limit keeps a channel that float
            // error pushed past 1 from wrapping round to 0.
            out[channel] = static_cast<std::uint8_t>(std::min(straight[channel], 1.F) * 255 + 0.5F);
        }
    }
    image::ImageEncoder encoder;
    encoder.setJpegQuality(kJpegQuality);
    const auto file = encoder.encode(image, format, /*flip=*/false);
    return {file->bytes().begin(), file->bytes().end()};
}

}  // namespace

Canvas::Canvas(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height) {}

void Canvas::paintPixel(int x, int y, Rgb color, double opacity) {
    const auto channel = [color](int shift) {
        return static_cast<float>((color >> shift) & 0xFF) / 255;
    };
    const std::array paint{channel(16), channel(8), channel(0), 1.F};
    // There is no range check here: `x` and `y` must lie on the canvas.
    auto& pixel = _pixels[static_cast<std::size_t>(y) * _width + x];
    for (std::size_t i = 0; i < pixel.size(); ++i) {
        // Alpha is blended like a colour whose paint is 1, which keeps the pixel premultiplied.
        // White at opacity 0.5 on a transparent pixel gives 0.5 in all four channels, and the same
        // again gives 0.75.
        pixel[i] += (paint[i] - pixel[i]) * static_cast<float>(opacity);
    }
}

void Canvas::fill(const Path& ring, Rgb color, double opacity) {
    if (ring.empty()) return;
    const auto [left, top, right, bottom] = _pixelsUnder(Bounds::Of(ring));
    std::vector<double> coverage;
    for (int y = top; y < bottom; ++y) {
        coverage.assign(right - left, 0);
        // The samples lie at 0.125, 0.375, 0.625 and 0.875 of the pixel's height. Each adds at
        // most 1 for a simple span, hence the division below.
        for (int line = 0; line < kScanlinesPerPixel; ++line) {
            addScanline(ring, y + (line + 0.5) / kScanlinesPerPixel, left, coverage);
        }
        for (int x = left; x < right; ++x) {
            const double share = coverage[x - left] / kScanlinesPerPixel;
            if (share > 0) paintPixel(x, y, color, opacity * share);
        }
    }
}

void Canvas::stroke(const Path& line, double width, Rgb color, double opacity) {
    // The loop needs two points, so a lone one is drawn as a segment without length.
    if (line.size() == 1) _strokeSegment(line[0], line[0], width, color, opacity);
    for (std::size_t i = 1; i < line.size(); ++i) {
        _strokeSegment(line[i - 1], line[i], width, color, opacity);
    }
}

Bytes Canvas::toPng() const {
    return encode(_pixels, image::ImageData(_width, _height, image::PixelFormat::RGBA),
                  image::ImageFormat::PNG);
}

Bytes Canvas::toJpeg() const {
    return encode(_pixels, image::ImageData(_width, _height, image::PixelFormat::RGB),
                  image::ImageFormat::JPEG);
}

std::array<int, 4> Canvas::_pixelsUnder(const Bounds& bounds) const {
    const auto within = [](double value, int limit) {
        return static_cast<int>(std::clamp<double>(value, 0, limit));
    };
    // The far sides get one more because they are exclusive: a shape that ends at 4.5 gives 5, so
    // pixel 4 is the last. A shape wholly off the canvas gives an empty range.
    return {within(bounds.min.x, _width), within(bounds.min.y, _height),
            within(bounds.max.x + 1, _width), within(bounds.max.y + 1, _height)};
}

void Canvas::_strokeSegment(const Point& from, const Point& to, double width, Rgb color,
                            double opacity) {
    // The extra half pixel makes the soft edge straddle the true one. At width 4 the reach is 2.5,
    // so a centre 1.5 away is painted fully and one 2 away by half.
    const double reach = width / 2 + 0.5;
    const auto [left, top, right, bottom] = _pixelsUnder(Bounds::Of({from, to}).grownBy(reach));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const double depth = reach - distanceToSegment({x + 0.5, y + 0.5}, from, to);
            // Limiting by `width` makes a line thinner than a pixel fainter instead of thicker:
            // width 0.3 gives at most 0.3 of the opacity.
            if (depth > 0) paintPixel(x, y, color, opacity * std::min({depth, width, 1.0}));
        }
    }
}

}  // namespace zarvo::sample
