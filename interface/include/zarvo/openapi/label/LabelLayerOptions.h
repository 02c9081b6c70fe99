#pragma once
#pragma GCC visibility push(default)

#include <cstdint>
#include <string>

namespace zarvo::openapi {

enum class LayerType { labelLayer = 0, lodLabelLayer = 1 };

/// Which labels a layer's labels must not overlap. Layers are placed one after another by
/// descending z-order; those placed before a layer are above it. A layer's labels may avoid those
/// of the layers above that block (upper), each other (same), and it may block the layers below
/// (lower).
enum class CompetitionType {
    none = 0,
    all = 1,
    upper = 2,
    upperLower = 3,
    upperSame = 4,
    same = 5,
    sameLower = 6,
    lower = 7,
};

enum class CompetitionUnit {
    /// A POI shows its icon and its text together, or neither.
    poi = 0,
    /// All icons are placed first, then the texts of those that found room.
    iconFirst = 1,
};

enum class OrderingType {
    /// Higher ranks first.
    rank = 0,
    /// Nearer the bottom left corner of the view first.
    closerFromLeftBottom = 1,
};

/// What LabelManager::addLabelLayer makes a layer from. A value, copied at the call.
struct LabelLayerOptions {
    std::string layerID{};
    CompetitionType competitionType = CompetitionType::none;
    CompetitionUnit competitionUnit = CompetitionUnit::poi;
    OrderingType orderType = OrderingType::rank;

    /// 10001 and more is above the map's own labels.
    std::int64_t zOrder = 10001;
};

/// At each level, a POI is shown only if it lies farther than `radius` from every POI of higher
/// rank that is shown there. A value, copied at the call.
struct LodLabelLayerOptions {
    std::string layerID{};
    CompetitionType competitionType = CompetitionType::none;
    CompetitionUnit competitionUnit = CompetitionUnit::poi;
    OrderingType orderType = OrderingType::rank;

    /// As in LabelLayerOptions.
    std::int64_t zOrder = 10001;

    /// In pixels of a screen of scale 2.
    float radius = 20;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
