/*
 * Defines the colour sets that the map can be drawn in, by day, by night and as an aerial picture,
 * as compile-time constants of one type. Drawing code takes a Palette and asks colorOf for areas
 * and roads, or reads a field directly where there is no such kind to ask for.
 */
#pragma once

#include <cstdint>

#include "sample/city/City.h"

namespace zarvo::sample {

/// 0xRRGGBB.
using Rgb = std::uint32_t;

/// `from` when `share` is 0, `to` when it is 1.
[[nodiscard]] Rgb blend(Rgb from, Rgb to, double share);

// The inner colour of a line or shape and the one along its edges. The palettes fill it by
// position, so the order of the two members matters.
struct CasedColor {
    Rgb fill = 0;
    Rgb casing = 0;
};

/// The colours of one look of the map.
struct Palette {
    Rgb land = 0;
    Rgb water = 0;
    Rgb forest = 0;
    Rgb park = 0;
    Rgb housing = 0;
    Rgb commerce = 0;
    Rgb industry = 0;
    Rgb campus = 0;
    Rgb plaza = 0;

    // One colour is enough, since colorOf returns it as both fill and casing.
    Rgb footpath = 0;
    CasedColor street{};
    CasedColor primary{};
    CasedColor motorway{};
    CasedColor railway{};

    // For the flat outlines of the view from straight above; `building` is for the meshes of the
    // tilted view.
    CasedColor footprint{};
    CasedColor building{};

    Rgb text = 0;
    Rgb faintText = 0;
    Rgb waterText = 0;
    Rgb halo = 0;
    /// The text of a place is its icon's colour, taken halfway to this.
    Rgb placeText = 0;

    [[nodiscard]] Rgb colorOf(AreaKind kind) const;
    [[nodiscard]] CasedColor colorOf(RoadClass roadClass) const;
};

// Designated initialisers have to follow the order of the members, and a member left out stays 0,
// which is black.
inline constexpr Palette kDay{
    .land = 0xEEF1E5,
    .water = 0xA9D3EE,
    .forest = 0xCFE5C1,
    .park = 0xC9E8BE,
    .housing = 0xF3F0EA,
    .commerce = 0xF7EFE6,
    .industry = 0xEDECF0,
    .campus = 0xF1F0DC,
    .plaza = 0xE3EBD6,
    .footpath = 0xF6FBF1,
    .street = {0xFFFFFF, 0xD0CCC3},
    .primary = {0xFFF0B8, 0xE0C37C},
    .motorway = {0xFBCB8C, 0xDDA566},
    .railway = {0xFFFFFF, 0xA5A9B2},
    .footprint = {0xE8E4DC, 0xD8D3C9},
    .building = {0xEFEAE1, 0xD6D1C6},
    .text = 0x3A404A,
    .faintText = 0x6C727C,
    .waterText = 0x3E7FB0,
    .halo = 0xFFFFFF,
    .placeText = 0x262A31,
};

// Road casings are darker than their fills here, while those of the railway, footprints and
// buildings are lighter.
inline constexpr Palette kNight{
    .land = 0x1D252D,
    .water = 0x0F1C2E,
    .forest = 0x1B302E,
    .park = 0x1D3833,
    .housing = 0x232A35,
    .commerce = 0x2A2C39,
    .industry = 0x252936,
    .campus = 0x262F35,
    .plaza = 0x27383A,
    .footpath = 0x35544D,
    .street = {0x4B5567, 0x1B212B},
    .primary = {0x717282, 0x1B212B},
    .motorway = {0x9A7B52, 0x1B212B},
    .railway = {0x232A35, 0x6C768A},
    .footprint = {0x2E3644, 0x394354},
    .building = {0x3A455A, 0x4C5870},
    .text = 0xE2E7EF,
    .faintText = 0xA9B3C3,
    .waterText = 0x6D9BC9,
    .halo = 0x161C25,
    .placeText = 0xFFFFFF,
};

/// As if photographed from above.
inline constexpr Palette kAerial{
    .land = 0x7C8A5A,
    .water = 0x2F5468,
    .forest = 0x3C5C38,
    .park = 0x5A7F47,
    .housing = 0x7F8373,
    .commerce = 0x8A8883,
    .industry = 0x8F8C86,
    .campus = 0x76865F,
    .plaza = 0xB3AC9C,
    .footpath = 0xB5AA8C,
    .street = {0x5D6065, 0x9C9B96},
    .primary = {0x54575D, 0x9C9B96},
    .motorway = {0x4C4F55, 0xB0AFAA},
    .railway = {0x6B5F55, 0x6B5F55},
    .footprint = {0xC4C0B8, 0x3A3F42},
    .building = {0xC4C0B8, 0x3A3F42},
    .text = 0xFFFFFF,
    .faintText = 0xF0F0EA,
    .waterText = 0xBFE0F5,
    .halo = 0x22282A,
    .placeText = 0xFFFFFF,
};

}  // namespace zarvo::sample
