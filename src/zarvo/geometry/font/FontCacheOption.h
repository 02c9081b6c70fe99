#pragma once

#include <cstdint>

namespace zarvo::geometry::font {

/// How much a font cache may hold.
struct FontCacheOption {
    /// With this many fonts, the font manager starts to evict those that nobody uses.
    std::uint32_t maxFaces = 4;
    /// Scaled faces that FreeType keeps.
    std::uint32_t maxSizes = 8;
    /// Bytes of outlines and character maps that FreeType keeps.
    std::uint32_t maxBytes = 4U << 20;
};

}  // namespace zarvo::geometry::font
