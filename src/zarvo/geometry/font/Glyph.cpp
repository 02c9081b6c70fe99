#include "zarvo/geometry/font/Glyph.h"

namespace zarvo::geometry::font {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateRange = 0x400;
constexpr char32_t kFirstSupplementary = 0x10000;

constexpr bool isAmong(char32_t surrogates, char32_t unit) {
    return unit >= surrogates && unit < surrogates + kSurrogateRange;
}

}  // namespace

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
