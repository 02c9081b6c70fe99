#pragma once

#include <string>
#include <vector>

#include "sample/map/Palette.h"
#include "sample/tile/ByteWriter.h"

namespace zarvo::sample {

struct Icon {
    PlaceKind kind = PlaceKind::Shop;
    std::string name{};
    Rgb color = 0;
    /// In the atlas, where the icons stand in one row.
    int left = 0;
};

/// The round badges of the places, drawn at one size.
struct IconAtlas {
    /// `side` is in pixels, and `rim` is the colour round each badge.
    IconAtlas(int side, Rgb rim);

    int side;
    std::vector<Icon> icons;
    Bytes png;
};

}  // namespace zarvo::sample
