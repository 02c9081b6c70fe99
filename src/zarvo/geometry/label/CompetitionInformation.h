#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zarvo::physics::bvh {
class LabelBVHNode;
}

namespace zarvo::geometry::label {

/// What the policies of a view share while they place one frame's labels. The label manager owns
/// it.
struct CompetitionInformation {
    /// The policies deployed so far whose labels later ones may have to avoid.
    std::vector<std::string> competitorIds{};
    /// The policies deployed so far whose labels can be picked. The tree refers to this list.
    std::vector<std::string> clickableIds{};
    std::shared_ptr<physics::bvh::LabelBVHNode> labelTree{};
};

}  // namespace zarvo::geometry::label
