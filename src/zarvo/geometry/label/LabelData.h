#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "zarvo/scene/TileKey.h"

namespace zarvo::geometry::label {

/// What point and polyline labels have in common.
struct LabelData {
    /// The opacity that a fade-in ends at.
    float alpha = 1.0f;
    /// The label's text, its lines joined by spaces.
    std::string name{};
    std::string id{};
    /// The kind of identifier; a pick reports it as the label's type. A host's item has its
    /// layer's ID here.
    std::string idType{};
    /// The tile that the label was read with; none for a host's item.
    std::optional<scene::TileKey> tile{};
    /// Higher scores are placed first.
    std::int64_t score = 0;
    /// Whether a dim screen darkens the label.
    bool dimmed = false;
    bool clickable = true;
};

}  // namespace zarvo::geometry::label
