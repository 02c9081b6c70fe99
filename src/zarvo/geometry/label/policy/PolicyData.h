#pragma once

#include <cstdint>
#include <string>

#include "zarvo/geometry/label/policy/deployment/CompetitionType.h"

namespace zarvo::geometry::label {
struct CompetitionInformation;
}

namespace zarvo::geometry::label::policy {

enum class CollectionType : std::uint32_t {
    /// The labels of tiles, which are told when the terrain's height changes.
    Internal = 0,
    /// The labels of map objects, which may be anywhere and look the height up in every frame.
    External = 1,
};

/// Which labels of a policy are placed first.
enum class OrderType : std::uint32_t { Rank = 0, LeftBottom = 1 };

struct PolicyData {
    std::string id{};
    deployment::CompetitionType competitionType = deployment::CompetitionType::None;
    deployment::CompetitionUnit competitionUnit = deployment::CompetitionUnit::Poi;
    CollectionType collectionType = CollectionType::External;
    OrderType orderType = OrderType::Rank;
    /// A higher policy is placed earlier and drawn on top.
    std::int32_t zOrder = 0;
    bool clickable = false;
    /// This policy and all below it are drawn in the background group.
    bool background = false;
};

/// What a policy is given by its label manager.
struct ReferenceData {
    CompetitionInformation* competition = nullptr;
};

}  // namespace zarvo::geometry::label::policy
