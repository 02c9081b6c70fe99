#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "sample/city/City.h"
#include "sample/map/TileFrame.h"
#include "sample/map/VectorTiles.h"

namespace zarvo::fuzz {

/// An input of the frame fuzzer: a byte that names the kind of document, then the document.
struct FrameInput {
    enum class Kind : std::uint8_t { LabelDocument, Tile, Style, ViewConfiguration, Panorama };
    static constexpr int kKinds = 5;
    /// The level of the sample map's tile that the style kind reads again.
    static constexpr int kTileLevel = 17;

    [[nodiscard]] static Kind KindOf(std::uint8_t first) {
        return static_cast<Kind>(first % kKinds);
    }

    [[nodiscard]] static std::vector<std::uint8_t> Write(Kind kind,
                                                         std::span<const std::uint8_t> document) {
        std::vector<std::uint8_t> input{static_cast<std::uint8_t>(kind)};
        input.insert(input.end(), document.begin(), document.end());
        return input;
    }

    /// The base layer's tile at the city's centre.
    [[nodiscard]] static std::vector<std::uint8_t> BaseTile() {
        return sample::makeBaseTile(sample::City::Get(),
                                    sample::TileFrame::At(sample::City::kCenter, kTileLevel));
    }
};

}  // namespace zarvo::fuzz
