#include "zarvo/geometry/font/Glyph.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zarvo::geometry::font {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateRange = 0x400;
constexpr char32_t kFirstSupplementary = 0x10000;

constexpr bool isAmong(char32_t surrogates, char32_t unit) {
    return unit >= surrogates && unit < surrogates + kSurrogateRange;
}

using Range = std::pair<char32_t, char32_t>;

constexpr bool isIn(const auto& ranges, char32_t character) {
    const auto after = std::ranges::upper_bound(ranges, character, {}, &Range::first);
    return after != ranges.begin() && character <= std::prev(after)->second;
}

// In order, each from its first to its last character.
constexpr std::array kDefaultIgnorable{
    Range{0x00AD, 0x00AD},   Range{0x034F, 0x034F},   Range{0x061C, 0x061C},
    Range{0x115F, 0x1160},   Range{0x17B4, 0x17B5},   Range{0x180B, 0x180F},
    Range{0x200B, 0x200F},   Range{0x202A, 0x202E},   Range{0x2060, 0x206F},
    Range{0x3164, 0x3164},   Range{0xFE00, 0xFE0F},   Range{0xFEFF, 0xFEFF},
    Range{0xFFA0, 0xFFA0},   Range{0xFFF0, 0xFFF8},   Range{0x1BCA0, 0x1BCA3},
    Range{0x1D173, 0x1D17A}, Range{0xE0000, 0xE0FFF},
};

constexpr std::array kCombiningMarks{
    Range{0x0300, 0x034E}, Range{0x0350, 0x036F}, Range{0x0483, 0x0489}, Range{0x0591, 0x05BD},
    Range{0x05BF, 0x05BF}, Range{0x05C1, 0x05C2}, Range{0x05C4, 0x05C5}, Range{0x05C7, 0x05C7},
    Range{0x0610, 0x061A}, Range{0x064B, 0x065F}, Range{0x0670, 0x0670}, Range{0x06D6, 0x06DC},
    Range{0x06DF, 0x06E4}, Range{0x06E7, 0x06E8}, Range{0x06EA, 0x06ED}, Range{0x1AB0, 0x1AFF},
    Range{0x1DC0, 0x1DFF}, Range{0x20D0, 0x20F0}, Range{0x3099, 0x309A}, Range{0xFE20, 0xFE2F},
};

static_assert(std::ranges::is_sorted(kDefaultIgnorable) && std::ranges::is_sorted(kCombiningMarks));

void shift(GlyphBitmap& bitmap, int by) {
    bitmap.left += by;
}

/// The ink of both, each where it is, the stronger where they meet.
GlyphBitmap unite(const GlyphBitmap& one, const GlyphBitmap& other) {
    if (one.width <= 0 || one.rows <= 0) return other;
    if (other.width <= 0 || other.rows <= 0) return one;
    GlyphBitmap both;
    both.left = std::min(one.left, other.left);
    both.top = std::max(one.top, other.top);
    both.width = std::max(one.left + one.width, other.left + other.width) - both.left;
    both.rows = both.top - std::min(one.top - one.rows, other.top - other.rows);
    both.coverage.assign(static_cast<std::size_t>(both.width) * both.rows, 0);
    for (const GlyphBitmap* part : {&one, &other}) {
        for (int row = 0; row < part->rows; ++row) {
            for (int column = 0; column < part->width; ++column) {
                auto& ink = both.coverage[static_cast<std::size_t>(row + both.top - part->top) *
                                              both.width +
                                          (column + part->left - both.left)];
                ink = std::max(ink, part->at(column, row));
            }
        }
    }
    return both;
}

}  // namespace

bool IsDefaultIgnorable(char32_t character) {
    return isIn(kDefaultIgnorable, character);
}

bool IsCombiningMark(char32_t character) {
    return isIn(kCombiningMarks, character);
}

Glyph PlaceMarkOver(const Glyph& base, const Glyph& mark, int space) {
    Glyph placed = mark;
    placed.advance = -space;
    // A mark whose font sets it behind the pen belongs at the end of the letter before, where its
    // ink stays; any other is centred over the letter's ink.
    int by = -space;
    if (mark.advance != 0 || mark.fill.left >= 0) {
        by = base.fill.left + (base.fill.width - mark.fill.width) / 2 - base.advance - space -
             mark.fill.left;
    }
    shift(placed.fill, by);
    if (placed.stroke) shift(*placed.stroke, by);
    return placed;
}

Glyph WithMark(const Glyph& base, const Glyph& mark) {
    Glyph placed = PlaceMarkOver(base, mark, 0);
    // The mark's pen stands at the base's end, the base's at its start.
    shift(placed.fill, base.advance);
    if (placed.stroke) shift(*placed.stroke, base.advance);
    Glyph both = base;
    both.fill = unite(base.fill, placed.fill);
    if (base.stroke || placed.stroke) {
        both.stroke = unite(base.outer(), placed.outer());
    }
    return both;
}

std::u32string ToCodePoints(std::wstring_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (const wchar_t wide : text) {
        const auto unit = static_cast<char32_t>(wide);
        if (isAmong(kLowSurrogates, unit) && !characters.empty() &&
            isAmong(kHighSurrogates, characters.back())) {
            char32_t& pair = characters.back();
            pair = kFirstSupplementary + (pair - kHighSurrogates) * kSurrogateRange +
                   (unit - kLowSurrogates);
        } else {
            characters.push_back(unit);
        }
    }
    return characters;
}

}  // namespace zarvo::geometry::font
