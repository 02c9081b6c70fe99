#pragma once

#include <cstdint>
#include <string>

#include "zarvo/image/Color.h"

namespace zarvo::geometry::font {

/// The look of one line of text. Lengths are in pixels.
struct TextFormat {
    /// Empty for the default font.
    std::string fontName{};
    std::uint32_t size = 14;
    image::Color color{0xFFFFFFFF};
    /// The width of the outline.
    std::uint32_t stroke = 0;
    image::Color strokeColor = image::Color::Transparent();
    /// Added after each glyph.
    std::uint32_t characterSpace = 0;
    float lineSpace = 1.0f;
    /// Glyph width divided by `size`.
    float aspectRatio = 1.0f;
    /// Left free on every side.
    std::uint32_t padding = 1;
    image::Color backgroundColor = image::Color::Transparent();

    bool operator==(const TextFormat&) const = default;
};

}  // namespace zarvo::geometry::font
