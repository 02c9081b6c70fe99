#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::image {

/// Four 8-bit channels packed as 0xRRGGBBAA. The default is opaque white; `Color(0u)` is
/// transparent black.
class Color {
public:
    /// Red, green, blue and alpha from 0 to 1.
    using Normalized = Vector4f;

    constexpr Color() = default;
    constexpr explicit Color(std::uint32_t rgba) : _rgba(rgba) {}

    /// Channels from 0 to 255; only the low byte of each counts.
    constexpr Color(std::integral auto red, std::integral auto green, std::integral auto blue,
                    std::integral auto alpha)
        : _rgba(_Byte(red) << 24 | _Byte(green) << 16 | _Byte(blue) << 8 | _Byte(alpha)) {}

    /// Channels from 0 to 1; values outside are clamped.
    constexpr Color(float red, float green, float blue, float alpha)
        : Color(_Quantize(red), _Quantize(green), _Quantize(blue), _Quantize(alpha)) {}

    explicit Color(const Normalized& rgba) : Color(rgba.x, rgba.y, rgba.z, rgba.w) {}

    /// White with no alpha: filtering next to it does not darken an edge.
    static constexpr Color Transparent() { return Color(0xFFFFFF00); }

    constexpr bool operator==(const Color&) const = default;

    constexpr std::uint8_t getRed() const { return _Byte(_rgba >> 24); }
    constexpr std::uint8_t getGreen() const { return _Byte(_rgba >> 16); }
    constexpr std::uint8_t getBlue() const { return _Byte(_rgba >> 8); }
    constexpr std::uint8_t getAlpha() const { return _Byte(_rgba); }

    constexpr std::uint32_t getRGBAColor() const { return _rgba; }
    constexpr std::uint32_t getARGBColor() const { return _rgba << 24 | _rgba >> 8; }
    /// Stored little-endian, this gives the bytes of an RGBA pixel.
    constexpr std::uint32_t getABGRColor() const {
        return Color(getAlpha(), getBlue(), getGreen(), getRed())._rgba;
    }

    /// The luminance; white gives 254.
    constexpr std::uint8_t getGray() const {
        return _Byte((getRed() * 4897 + getGreen() * 9617 + getBlue() * 1868) >> 14);
    }
    constexpr std::uint8_t getGraywithalpha() const {
        return static_cast<std::uint8_t>(getNAlpha() * getGray());
    }

    constexpr float getNRed() const { return Invert255() * getRed(); }
    constexpr float getNGreen() const { return Invert255() * getGreen(); }
    constexpr float getNBlue() const { return Invert255() * getBlue(); }
    constexpr float getNAlpha() const { return Invert255() * getAlpha(); }
    Normalized getNRGBAColor() const { return {getNRed(), getNGreen(), getNBlue(), getNAlpha()}; }
    Normalized getNARGBColor() const { return {getNAlpha(), getNRed(), getNGreen(), getNBlue()}; }

    /// The factors that take a byte to 0..1 and to 4, 5 and 6 bits.
    static constexpr float Invert255() { return 1.0f / 255.0f; }
    static constexpr float Invert17() { return 1.0f / kStep4Bits; }
    static constexpr float Invert8() { return 1.0f / kStep5Bits; }
    static constexpr float Invert4() { return 1.0f / kStep6Bits; }

    static constexpr std::uint16_t ConvertColortoRGBA4444(Color color) {
        const auto reduce = [](std::uint8_t channel) { return channel / kStep4Bits; };
        return static_cast<std::uint16_t>(reduce(color.getRed()) << 12 |
                                          reduce(color.getGreen()) << 8 |
                                          reduce(color.getBlue()) << 4 | reduce(color.getAlpha()));
    }
    static constexpr std::uint16_t ConvertRGBAtoRGBA4444(std::uint32_t rgba) {
        return ConvertColortoRGBA4444(Color(rgba));
    }
    static constexpr Color ConvertRGBA4444toColor(std::uint16_t value) {
        const auto expand = [value](int shift) { return (value >> shift & 0xF) * kStep4Bits; };
        return {expand(12), expand(8), expand(4), expand(0)};
    }
    static constexpr std::uint32_t ConvertRGBA4444toRGBA(std::uint16_t value) {
        return ConvertRGBA4444toColor(value)._rgba;
    }

    /// Drops the alpha.
    static constexpr std::uint16_t ConvertRGBAtoRGB565(std::uint32_t rgba) {
        const auto round = [](float value) { return static_cast<int>(value + 0.5f); };
        const Color color(rgba);
        return static_cast<std::uint16_t>(round(color.getRed() * Invert8()) << 11 |
                                          round(color.getGreen() * Invert4()) << 5 |
                                          round(color.getBlue() * Invert8()));
    }
    /// The result is opaque.
    static constexpr std::uint32_t ConvertRGB565toRGBA(std::uint16_t value) {
        const auto expand = [](int bits, float step) {
            return static_cast<int>(static_cast<float>(bits) * step);
        };
        return Color(expand(value >> 11, kStep5Bits), expand(value >> 5 & 0x3F, kStep6Bits),
                     expand(value & 0x1F, kStep5Bits), 255)
            ._rgba;
    }

    /// `source` drawn over `destination` with the source's alpha.
    static Normalized SourceMinusAlphaBlending(const Normalized& destination,
                                               const Normalized& source);

    /// Read "#RRGGBB" and "#RRGGBBAA". They never fail: a text that is too short gives transparent
    /// white, and a pair counts as far as it is hexadecimal.
    static Color ParseStringRGB(std::string_view text);
    static Color ParseStringRGBA(std::string_view text);

private:
    // How many values of a byte one step of a narrower channel covers.
    static constexpr int kStep4Bits = 17;
    static constexpr float kStep5Bits = 8.25f;
    static constexpr float kStep6Bits = 4.0625f;

    static constexpr std::uint32_t _Byte(std::integral auto value) {
        return static_cast<std::uint8_t>(value);
    }
    static constexpr int _Quantize(float value) {
        if (value >= 1.0f) return 255;
        return value > 0.0f ? static_cast<int>(value * 255.0f) : 0;
    }

    std::uint32_t _rgba = 0xFFFFFFFF;
};

}  // namespace zarvo::image
