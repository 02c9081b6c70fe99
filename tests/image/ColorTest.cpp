/*
 * Pins down how colours are packed, converted to 16 bits and parsed from text, including what
 * malformed text gives.
 */
#include <gtest/gtest.h>

#include "zarvo/image/Color.h"

namespace zarvo::image {
namespace {

TEST(Color, PacksBytesAndFloatsInRgbaOrder) {
    EXPECT_EQ(Color(255, 255, 255, 255), Color());
    // Half of 255 is 127.5 and is cut to 127, or 0x7F. Below, floats outside 0 to 1 are clamped.
    EXPECT_EQ(Color(1.0f, 0.5f, 0.0f, 1.0f).getRGBAColor(), 0xFF7F00FFu);
    EXPECT_EQ(Color(7.0f, -1.0f, 0.0f, 1.0f).getRGBAColor(), 0xFF0000FFu);
    EXPECT_EQ(Color(0x11223344).getABGRColor(), 0x44332211u);
    EXPECT_EQ(Color(0x11223344).getARGBColor(), 0x44112233u);
    EXPECT_EQ(Color().getGray(), 254);
}

TEST(Color, SixteenBitValuesSurviveExpansion) {
    for (unsigned value = 0; value <= 0xFFFF; ++value) {
        ASSERT_EQ(Color::ConvertRGBAtoRGB565(Color::ConvertRGB565toRGBA(value)), value);
        ASSERT_EQ(Color::ConvertRGBAtoRGBA4444(Color::ConvertRGBA4444toRGBA(value)), value);
    }
    EXPECT_EQ(Color::ConvertRGB565toRGBA(0xF81F), 0xFF00FFFFu);
    // Each byte is reduced by whole steps of 0x11, not by its upper digit: 0x10 gives 0, while
    // 0x11 and 0x21 give 1.
    EXPECT_EQ(Color::ConvertRGBAtoRGBA4444(0x101121FF), 0x011F);
}

TEST(Color, ParsesWhateverIsHexadecimal) {
    // Digits are read in pairs, each up to its first bad character: 1G gives 01 and GG gives 00.
    // Too few digits give transparent white.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"#FF000080", 0xFF000080}, {"xff0a0080 and more", 0xFF0A0080}, {"#FF0000", 0xFFFFFF00},
        {"#GG000080", 0x00000080}, {"#1G-10080", 0x01000080},
    };
    for (const auto& [text, rgba] : cases) {
        EXPECT_EQ(Color::ParseStringRGBA(text).getRGBAColor(), rgba) << text;
    }
    EXPECT_EQ(Color::ParseStringRGB("#12345678"), Color(0x123456FF));
    EXPECT_EQ(Color::ParseStringRGB("#FF0000"), Color(0xFF0000FF));
    EXPECT_EQ(Color::ParseStringRGB("#12345"), Color(0xFFFFFF00));
}

}  // namespace
}  // namespace zarvo::image
