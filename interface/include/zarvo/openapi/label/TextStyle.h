#pragma once
#pragma GCC visibility push(default)

#include <cstdint>
#include <string>

#include "zarvo/openapi/Platform.h"

namespace zarvo::openapi {

/// How a text is drawn, as a value. POIs use every field; wave texts and widgets use the sizes and
/// colours.
///
/// Sizes are pixels of a screen of scale 2, which is half a point, whatever the real screen is.
/// POI and wave text styles keep sizes and spaces in signed 32 bits, widgets' texts their sizes in
/// unsigned 32 bits: one beyond them stands at the nearer end, and the add or update says so.
struct TextStyle {
    std::uint64_t fontSize = 20;
    UIColor fontColor = UIColor::black();

    /// The outline around the glyphs; 0 draws none.
    std::uint64_t strokeThickness = 0;
    UIColor strokeColor = UIColor::clear();

    /// A font of the font server. Empty selects the default font.
    std::string font{};

    /// Extra space between characters. Less than 0 counts as 0.
    std::int64_t charSpace = 0;

    /// The distance between lines as a factor. Less than 1 counts as 1.
    float lineSpace = 1;

    /// Stretches the glyphs horizontally.
    float aspectRatio = 1;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
