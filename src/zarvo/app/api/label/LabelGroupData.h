#pragma once

#include <cstdint>
#include <string>

#include "zarvo/geometry/label/policy/PolicyData.h"

namespace zarvo::app::api::label {

using geometry::label::policy::OrderType;
using geometry::label::policy::deployment::CompetitionType;
using geometry::label::policy::deployment::CompetitionUnit;

/// Above the labels of the map itself.
inline constexpr std::int32_t kDefaultGroupZOrder = 10001;

struct LabelGroupData {
    /// Also the name of the group's policy.
    std::string layerId{};
    CompetitionType competitionType = CompetitionType::None;
    CompetitionUnit competitionUnit = CompetitionUnit::Poi;
    OrderType orderType = OrderType::Rank;
    std::int32_t zOrder = kDefaultGroupZOrder;

    [[nodiscard]] geometry::label::policy::PolicyData toGeometry() const;
};

struct LodLabelGroupData {
    /// The most labels that a tile keeps below the finest level.
    std::int32_t tileLimit = 128;
    /// The room that a label claims when a level is thinned, in pixels at display scale 1.
    float radius = 20.0F;

    std::string layerId{};
    CompetitionType competitionType = CompetitionType::None;
    CompetitionUnit competitionUnit = CompetitionUnit::Poi;
    OrderType orderType = OrderType::Rank;
    std::int32_t zOrder = kDefaultGroupZOrder;

    [[nodiscard]] geometry::label::policy::PolicyData toGeometry() const;
};

}  // namespace zarvo::app::api::label
