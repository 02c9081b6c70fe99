#pragma once
#pragma GCC visibility push(default)

#include <cstdint>

namespace zarvo::platform {

/// A colour with straight alpha; every channel runs from 0 to 1. Opaque black by default. A plain
/// value, usable on any thread.
struct UIColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    /// The colour written as 0xRRGGBB.
    static constexpr UIColor fromRGB(std::uint32_t rgb, double alpha = 1) {
        const auto channel = [rgb](int shift) { return ((rgb >> shift) & 0xFF) / 255.0; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    static constexpr UIColor clear() { return {0, 0, 0, 0}; }
    static constexpr UIColor black() { return {0, 0, 0, 1}; }
    static constexpr UIColor white() { return {1, 1, 1, 1}; }

    [[nodiscard]] constexpr UIColor withAlpha(double value) const {
        return {red, green, blue, value};
    }

    friend constexpr bool operator==(const UIColor&, const UIColor&) = default;
};

}  // namespace zarvo::platform

#pragma GCC visibility pop
