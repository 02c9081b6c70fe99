#pragma once

#include <memory>
#include <string>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/label/policy/deployment/CompetitionType.h"
#include "zarvo/geometry/label/policy/deployment/ILabelDeployer.h"
#include "zarvo/physics/bvh/LabelBVHNode.h"

namespace zarvo::geometry::label {
class ILabelPart;
}

namespace zarvo::geometry::label::policy::deployment {

/// Files labels in the view's collision tree, first come first served, and has its policy play the
/// exit of those that lose their place. The policy owns it.
class LabelDeployerCompetition final : public base::object::ObjectBase<ILabelDeployer> {
public:
    /// Throws std::out_of_range for an unknown competition type.
    explicit LabelDeployerCompetition(ILabelPolicy& policy);

    void deploy(std::span<ILabel* const> labels, const view::IRenderView& view,
                CompetitionInformation& competition) override;
    const std::vector<ILabel*>& getIconRenderableLabels() const override { return _icons; }
    const std::vector<ILabel*>& getTextRenderableLabels() const override { return _texts; }
    bool placedAsBefore(std::span<ILabel* const> labels) const override;
    void clear() override;

private:
    /// A competition type, taken apart.
    struct Rivals {
        bool upper = false;
        bool same = false;
        bool lower = false;
    };

    static Rivals _RivalsOf(CompetitionType type);
    void _chooseTargets(const CompetitionInformation& competition);

    void _deployIcons(std::span<ILabel* const> labels);
    void _deployWholeLabels(std::span<ILabel* const> labels);
    void _deployTextsOfPlacedIcons();

    /// `index` is the label's place among those deployed.
    [[nodiscard]] bool _placeIcon(ILabel& label, std::size_t index);
    /// `shown` tells whether the text was on the screen, and so leaves a trace when it moves. A
    /// text that fits nowhere keeps the layout and the box it came with, to try first next time.
    [[nodiscard]] bool _placeText(ILabel& label, bool shown);
    [[nodiscard]] bool _claimRoom(ILabelPart& part);

    ILabelPolicy& _policy;
    Rivals _rivals;

    /// What kept each icon out last time, by its place among the labels deployed. Most frames
    /// deploy the same labels in the same order, and each meets the same label in its way.
    std::vector<physics::bvh::LabelBVHNode::Blocker> _blockers;

    /// The labels that the last deploy() was given, while `_placed` holds.
    std::vector<ILabel*> _deployed;
    bool _placed = false;

    std::vector<ILabel*> _icons;
    std::vector<ILabel*> _texts;
    /// The policy may be hidden, and walk the lists, after the labels' tile has gone.
    std::vector<std::shared_ptr<const IObject>> _owners;

    // For the deployment under way.
    physics::bvh::LabelBVHNode* _tree = nullptr;
    /// The policies whose labels are to be avoided.
    std::vector<std::string> _targets;
    /// Labels keep further apart under a tilted camera.
    float _competitionScale = 1.0f;
};

}  // namespace zarvo::geometry::label::policy::deployment
