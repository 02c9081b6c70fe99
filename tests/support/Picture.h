#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "zarvo/base/toolkit/RectangleT.h"
#include "zarvo/image/Color.h"

namespace zarvo::image {
class ImageData;
}

namespace zarvo::test {

inline constexpr image::Color kBlack{0x000000FF};
inline constexpr image::Color kWhite{0xFFFFFFFF};
inline constexpr image::Color kRed{0xFF0000FF};
inline constexpr image::Color kGreen{0x00FF00FF};
inline constexpr image::Color kBlue{0x0000FFFF};
inline constexpr image::Color kYellow{0xFFFF00FF};

/// By how many steps of 255 a channel may be off, as blending and filtering round.
inline constexpr int kColorTolerance = 2;

/// Whether no channel, alpha included, differs by more than `tolerance`.
[[nodiscard]] bool isNear(image::Color a, image::Color b, int tolerance = kColorTolerance);

/// A drawn frame to ask questions of. Pixels are counted from the top left.
class Picture {
public:
    using Rect = base::toolkit::RectangleT<int>;

    Picture() = default;
    /// `rgba` has four bytes a pixel, top row first.
    Picture(int width, int height, std::span<const std::uint8_t> rgba);
    /// Takes an RGBA image.
    explicit Picture(const image::ImageData& image);

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] Rect bounds() const { return {0, 0, _width, _height}; }

    /// Throws `std::out_of_range` outside the picture.
    [[nodiscard]] image::Color at(int x, int y) const;

    /// How many pixels have the colour.
    [[nodiscard]] int count(image::Color color, int tolerance = kColorTolerance) const;
    /// The smallest rectangle around them, if there are any.
    [[nodiscard]] std::optional<Rect> boundsOf(image::Color color,
                                               int tolerance = kColorTolerance) const;

    [[nodiscard]] Picture cropped(const Rect& area) const;
    [[nodiscard]] Picture upsideDown() const;

    void writePng(const std::string& path) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<image::Color> _pixels;
};

}  // namespace zarvo::test
