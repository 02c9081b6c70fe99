/*
 * Blends normalised colours and reads hexadecimal colour texts; both parsers test the length
 * first, because parseChannel reads its two characters without a bounds check.
 */
#include "zarvo/image/Color.h"

#include <charconv>

namespace zarvo::image {
namespace {

/// The channel at `index` of a text such as "#RRGGBBAA".
unsigned parseChannel(std::string_view text, std::size_t index) {
    // One step passes the '#' and two more pass each earlier channel, so index 2 starts at offset
    // 5.
    const char* pair = text.data() + 1 + 2 * index;
    // from_chars leaves this zero when the pair does not start with a hexadecimal digit.
    unsigned value = 0;
    std::from_chars(pair, pair + 2, value, 16);
    return value;
}

}  // namespace

Color::Normalized Color::SourceMinusAlphaBlending(const Normalized& destination,
                                                  const Normalized& source) {
    const float alpha = source.w;
    const float inverse = 1.0f - alpha;
    return {destination.x * inverse + alpha * source.x, destination.y * inverse + alpha * source.y,
            destination.z * inverse + alpha * source.z, alpha + inverse * destination.w};
}

Color Color::ParseStringRGB(std::string_view text) {
    if (text.size() < std::string_view("#RRGGBB").size()) return Transparent();
    return {parseChannel(text, 0), parseChannel(text, 1), parseChannel(text, 2), 255};
}

Color Color::ParseStringRGBA(std::string_view text) {
    if (text.size() < std::string_view("#RRGGBBAA").size()) return Transparent();
    return {parseChannel(text, 0), parseChannel(text, 1), parseChannel(text, 2),
            parseChannel(text, 3)};
}

}  // namespace zarvo::image
