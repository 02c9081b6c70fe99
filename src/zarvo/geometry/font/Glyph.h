#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zarvo/base/toolkit/RectangleT.h"

namespace zarvo::geometry::font {

/// How much of each pixel a shape covers, from 0 to 255, with rows from the top down.
struct GlyphBitmap {
    /// From the pen to the first column.
    int left = 0;
    /// From the baseline up to the first row.
    int top = 0;
    int width = 0;
    int rows = 0;
    std::vector<std::uint8_t> coverage{};

    /// Zero outside the bitmap.
    [[nodiscard]] std::uint8_t at(int column, int row) const {
        const bool inside = column >= 0 && column < width && row >= 0 && row < rows;
        return inside ? coverage[static_cast<std::size_t>(row) * width + column] : 0;
    }
};

/// How far a font of some size reaches above and below the baseline, in whole pixels.
struct FaceVerticalLimits {
    int maxAscender = 0;
    /// Zero or negative.
    int minDescender = 0;
};

/// One character, rasterised at one size. It never changes, so all texts and threads share it.
struct Glyph {
    GlyphBitmap fill{};
    std::optional<GlyphBitmap> stroke{};
    /// How far it moves the pen, in whole pixels.
    int advance = 0;
    FaceVerticalLimits limits{};

    /// The bitmap that holds all of the glyph's ink.
    [[nodiscard]] const GlyphBitmap& outer() const { return stroke ? *stroke : fill; }
};

/// One laid-out line of text.
struct TextGlyphsInfo {
    std::vector<std::shared_ptr<const Glyph>> glyphs{};
    /// For each glyph, how much longer it made the line; 0 in the room kept for an ellipsis.
    std::vector<std::uint16_t> advances{};
    /// The line's size, with `y` from the baseline to its bottom (zero or negative).
    base::toolkit::RectangleT<int> rect = base::toolkit::RectangleT<int>::Zero();
};

/// A glyph on its own, in a cell as wide as its ink and as high as a line of its font.
struct GlyphInfo {
    std::shared_ptr<const Glyph> glyph{};
    /// With `y` from the baseline to the cell's bottom.
    base::toolkit::RectangleT<int> cell = base::toolkit::RectangleT<int>::Zero();
    /// The height of the ink, outline included.
    int rows = 0;
    /// From the cell's left edge to the ink.
    int left = 0;
    /// From the baseline up to the top of the fill.
    int top = 0;
};

/// The characters of a wide text, in which those above U+FFFF may come as surrogate pairs.
[[nodiscard]] std::u32string ToCodePoints(std::wstring_view text);

/// Whether Unicode calls the character default-ignorable: direction and joining marks, variation
/// selectors, the soft hyphen and their kind, which draw nothing and take no room.
[[nodiscard]] bool IsDefaultIgnorable(char32_t character);

/// Whether the character is one of the common combining marks (accents and other diacritics of
/// the Latin, Greek, Cyrillic, Hebrew and Arabic scripts, the kana voicing marks), which stand
/// over or under the character before them and take no advance of their own.
[[nodiscard]] bool IsCombiningMark(char32_t character);

/// The mark laid over `base`, drawn from the pen that `space` pixels after the base's end puts it
/// at, and moving the pen back there: a mark that its font sets behind the pen keeps its place at
/// the base's end, and any other is centred over the base's ink.
[[nodiscard]] Glyph PlaceMarkOver(const Glyph& base, const Glyph& mark, int space);

/// The base with the ink of a mark placed over it (`PlaceMarkOver` with no space), as one glyph
/// of the base's advance.
[[nodiscard]] Glyph WithMark(const Glyph& base, const Glyph& mark);

}  // namespace zarvo::geometry::font
