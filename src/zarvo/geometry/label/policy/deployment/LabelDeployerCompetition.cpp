/*
 * Decides which labels of a policy find room in the view's collision tree. deploy() lists the
 * policies to avoid and then takes one of three routes: icons alone, icon and text together, or
 * all icons before the texts. Winners go to the icon and text lists, while losers are handed to
 * the policy for their exit. The lists are appended to, so clear() has to run between two
 * deployments.
 */
#include "zarvo/geometry/label/policy/deployment/LabelDeployerCompetition.h"

#include <algorithm>
#include <stdexcept>

#include "zarvo/geometry/label/IIcon.h"
#include "zarvo/geometry/label/ILabel.h"
#include "zarvo/geometry/label/IText.h"
#include "zarvo/geometry/label/LabelPrefetch.h"
#include "zarvo/geometry/label/policy/ILabelPolicy.h"
#include "zarvo/geometry/label/policy/PolicyData.h"
#include "zarvo/geometry/label/transition/ILabelTransition.h"
#include "zarvo/physics/bvh/LabelBVHNode.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::geometry::label::policy::deployment {

using style::LayoutType;

namespace {

/// What competing reads of a point label: its own fields and its icon, and the icon's chunk.
constexpr std::size_t kCompetingBytes = 512;
constexpr std::size_t kChunkBytes = 192;

/// The labels ahead are fetched, and their icon's chunk a little later, once the label that points
/// to it has come.
void prefetchCompetitors(std::span<ILabel* const> labels, std::size_t index) {
    PrefetchAhead(labels.data(), labels.size(), index + kPrefetchDistance, kCompetingBytes);
    // The last labels have none that far ahead, and the index would run past the end.
    if (index + kPrefetchDistance < labels.size()) {
        Prefetch(labels[index + kPrefetchDistance]->getIcon().getChunk().get(), kChunkBytes);
    }
}

}  // namespace

LabelDeployerCompetition::LabelDeployerCompetition(ILabelPolicy& policy)
    : _policy(policy), _rivals(_RivalsOf(policy.getPolicyData().competitionType)) {}

LabelDeployerCompetition::Rivals LabelDeployerCompetition::_RivalsOf(CompetitionType type) {
    switch (type) {
        case CompetitionType::None: return {};
        case CompetitionType::All: return {.upper = true, .same = true, .lower = true};
        case CompetitionType::Upper: return {.upper = true};
        case CompetitionType::UpperLower: return {.upper = true, .lower = true};
        case CompetitionType::UpperSame: return {.upper = true, .same = true};
        case CompetitionType::Same: return {.same = true};
        case CompetitionType::SameLower: return {.same = true, .lower = true};
        case CompetitionType::Lower: return {.lower = true};
    }
    throw std::out_of_range("unknown competition type");
}

void LabelDeployerCompetition::deploy(std::span<ILabel* const> labels,
                                      const view::IRenderView& view,
                                      CompetitionInformation& competition) {
    const PolicyData& data = _policy.getPolicyData();
    _tree = competition.labelTree.get();
    // A tilt weight of 0 gives a scale of 1, and one of 0.5 gives 1.5.
    _competitionScale =
        static_cast<float>(view.getSceneManager()->getCamera()->getTiltWeight() + 1.0);
    _chooseTargets(competition);

    if (!_policy.getVisibleText()) {
        _deployIcons(labels);
    } else if (data.competitionUnit == CompetitionUnit::Poi) {
        _deployWholeLabels(labels);
    } else {
        _deployIcons(labels);
        _deployTextsOfPlacedIcons();
    }

    if (data.clickable) competition.clickableIds.push_back(data.id);
    // The targets were copied before this, so the new entry concerns the policies deployed later
    // and not the labels just placed.
    if (_rivals.lower) competition.competitorIds.push_back(data.id);
    // The entrance flag is cleared after all placing, because placing reads it to tell whether a
    // text was already on the screen. Labels with a placed text are in the icon list too, so these
    // owners cover both lists.
    for (ILabel* label : _icons) {
        label->setEntrance(false);
        _owners.push_back(label->shared_from_this());
    }
    _deployed.assign(labels.begin(), labels.end());
    _placed = true;
}

bool LabelDeployerCompetition::placedAsBefore(std::span<ILabel* const> labels) const {
    // The flag tells an empty deployment from none: after clear(), an empty list would equal the
    // empty `_deployed`.
    return _placed && std::ranges::equal(labels, _deployed);
}

// Leaves `_blockers` alone, so that the next deployment still finds what stood in each icon's way.
void LabelDeployerCompetition::clear() {
    _placed = false;
    _deployed.clear();
    _icons.clear();
    _texts.clear();
    _owners.clear();
}

void LabelDeployerCompetition::_chooseTargets(const CompetitionInformation& competition) {
    _targets.clear();
    // With earlier competitors a and b, a policy c of type All avoids a, b and c, one of type
    // Upper avoids a and b, and one of type Lower avoids none.
    if (_rivals.upper) _targets = competition.competitorIds;
    if (_rivals.same) _targets.push_back(_policy.getName());
}

void LabelDeployerCompetition::_deployIcons(std::span<ILabel* const> labels) {
    // Resizing keeps the entries from last time, which are matched by place in the list and not by
    // label.
    _blockers.resize(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        prefetchCompetitors(labels, i);
        ILabel* label = labels[i];
        if (_placeIcon(*label, i)) {
            _icons.push_back(label);
        } else {
            _policy.addExitLabel(*label);
        }
    }
}

void LabelDeployerCompetition::_deployWholeLabels(std::span<ILabel* const> labels) {
    _blockers.resize(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        prefetchCompetitors(labels, i);
        ILabel* label = labels[i];
        if (!_placeIcon(*label, i)) {
            _policy.addExitLabel(*label);
            continue;
        }

        // A label without text lines needs room for its icon alone.
        if (label->getText().getLineCount() == 0) {
            _icons.push_back(label);
        } else if (_placeText(*label, !label->isEntrance())) {
            _icons.push_back(label);
            _texts.push_back(label);
        } else {
            _policy.addExitLabel(*label);
            // The icon was filed before its text failed. Left in the tree, it would keep others
            // away from a label that is not shown. No text has been filed since, so it is still
            // the last one registered.
            _tree->removeLastRegisteredChunk(label->getIcon().getChunk(), _policy.getName());
        }
    }
}

void LabelDeployerCompetition::_deployTextsOfPlacedIcons() {
    for (ILabel* label : _icons) {
        IText& text = label->getText();
        if (text.getLineCount() == 0) continue;

        // Has to be read before setShow() below overwrites the state of the last frame.
        const bool shown = text.getShow() && !label->isEntrance();
        const bool placed = _placeText(*label, shown);
        if (placed) {
            _texts.push_back(label);
        } else if (shown) {
            // _placeText() has put the old layout back, so the exit plays where the text was last
            // seen.
            _policy.addExitText(*label, text.getLayout());
            text.getTransition().entrance->initializeLabel(*label, *label);
        }
        text.setShow(placed);
    }
}

bool LabelDeployerCompetition::_placeIcon(ILabel& label, std::size_t index) {
    IIcon& icon = label.getIcon();
    // An icon without an image counts as having found no room, and its label is sent to its exit.
    if (!icon.hasImage()) return false;
    icon.makeBound();
    // Needs the bound made just before, from which a part may derive the one that competes.
    icon.makeCompetitionBound(_competitionScale);
    return _tree->registChunk(icon.getChunk(), _targets, _policy.getName(), _blockers[index]);
}

bool LabelDeployerCompetition::_placeText(ILabel& label, bool shown) {
    IText& text = label.getText();
    // A successful trial files the text at once, so the search must stop at the first layout that
    // fits.
    const auto fitsAt = [&](LayoutType layout) {
        text.setLayout(layout);
        text.makeBound(label.getConstIcon());
        return _claimRoom(text);
    };

    // A text stays where it is for as long as it can, even if a better place has come free.
    const LayoutType current = text.getLayout();
    if (fitsAt(current)) return true;
    // A centred text tries no other place. Its layout and box are already those it came with, so
    // nothing has to be restored.
    if (current == LayoutType::Center) return false;

    for (const LayoutType layout : text.getLayouts()) {
        // With the layouts 1, 2 and 3 and 2 as the current one, the order of trials is 2, 1, 3.
        if (layout == current || !fitsAt(layout)) continue;
        // The exit is left at the old layout, while the text itself already has the new one.
        if (shown) _policy.addExitText(label, current);
        return true;
    }
    // Each trial has overwritten the layout and the box.
    text.setLayout(current);
    text.makeBound(label.getConstIcon());
    return false;
}

bool LabelDeployerCompetition::_claimRoom(ILabelPart& part) {
    part.makeCompetitionBound(_competitionScale);
    return _tree->registChunk(part.getChunk(), _targets, _policy.getName());
}

}  // namespace zarvo::geometry::label::policy::deployment
