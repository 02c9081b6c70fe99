/*
 * Keeps the animators of an owner of shapes by ID and passes polygon style sets on to the map. An
 * animator is checked, created over the link and then stored, so the table holds only those whose
 * creation was sent. Removing one, or all of them, takes them out of the table and cuts their
 * links, since the host may still hold the handles.
 */
#include "zarvo/openapi/shape/ShapeOwner.h"

#include "interface/module/Answers.h"
#include "interface/module/Logger.h"
#include "interface/records/Amounts.h"
#include "interface/records/Styles.h"
#include "interface/records/Texts.h"
#include "interface/shape/Sending.h"
#include "interface/view/RemovedView.h"

namespace zarvo::openapi {
namespace {

/// Why the effect cannot be played, as "its entry 1's end radius, nan, is not finite": the first
/// alpha or radius that is not finite. Nothing when every one is.
std::optional<std::string> FaultOfEffect(const WaveAnimationEffect& effect) {
    for (std::size_t index = 0; index < effect.datas.size(); ++index) {
        const WaveAnimationData& data = effect.datas[index];
        const std::string entry = "its entry " + std::to_string(index) + "'s ";
        // The order of this list decides which fault is told: if entry 0 has both an end alpha and
        // an end radius of nan, the warning names the end alpha.
        for (const auto& [value, name] :
             {std::pair{data.startAlpha, "start alpha"}, std::pair{data.endAlpha, "end alpha"},
              std::pair{data.startRadius, "start radius"},
              std::pair{data.endRadius, "end radius"}}) {
            if (auto fault = amounts::FaultOfNumber(value, entry + name)) return fault;
        }
    }
    // An effect without entries ends up here too and is accepted.
    return std::nullopt;
}

}  // namespace

using bridge::ShapeProtocol;

void ShapeOwner::addPolygonStyleSet(const PolygonStyleSet& styleSet) {
    const std::string item = texts::ItemNamed("style set", styleSet.styleSetID);
    if (Refuses("addPolygonStyleSet", item, texts::FaultOfName(styleSet.styleSetID),
                "nothing is added") ||
        Refuses("addPolygonStyleSet", item, styles::FaultOf(styleSet), "nothing is added")) {
        return;
    }
    _link.send(&ShapeProtocol::createPolygonStyleSet, styleSet);
}

std::shared_ptr<ShapeAnimator> ShapeOwner::addShapeAnimator(const std::string& animatorID,
                                                            const ShapeAnimationEffect& effect) {
    // An ID already in use gives back its animator without a warning, and the new effect is
    // ignored.
    if (auto existing = getShapeAnimator(animatorID)) return existing;
    if (Refuses("addShapeAnimator", texts::ItemNamed("animator", animatorID),
                texts::FaultOfName(animatorID), "nothing is added") ||
        Refuses("addShapeAnimator", texts::ItemNamed("animator", animatorID), FaultOfEffect(effect),
                "nothing is added") ||
        RefusedForRemovedView(_link.view(), "addShapeAnimator", "animator " + animatorID)) {
        return nullptr;
    }
    // The engine plays animations over signed 32-bit counts of milliseconds.
    TellCapped("addShapeAnimator", texts::ItemNamed("animator", animatorID),
               amounts::CapOfStored<std::int32_t>(effect.interpolation.duration,
                                                  "its duration in milliseconds"));
    // The effect goes out with its duration as given; a duration of 3000000000 milliseconds was
    // only warned of above, not changed.
    _link.send(&ShapeProtocol::createShapeAnimator, animatorID, effect);
    // The animator starts with the same hideAtStop as the effect just sent, because setHideAtStop
    // compares against it to decide whether to send.
    std::shared_ptr<ShapeAnimator> animator(
        new ShapeAnimator(_link, animatorID, effect.hideAtStop));
    _shapeAnimator.emplace(animatorID, animator);
    return animator;
}

std::shared_ptr<ShapeAnimator> ShapeOwner::getShapeAnimator(const std::string& animatorID) const {
    const auto found = _shapeAnimator.find(animatorID);
    return found != _shapeAnimator.end() ? found->second : nullptr;
}

void ShapeOwner::removeShapeAnimator(const std::string& animatorID) {
    const auto entry = _shapeAnimator.extract(animatorID);
    if (!entry) {
        Logger::logWarn("removeShapeAnimator refused: no shape animator has the ID " +
                        texts::Shown(animatorID) + "; nothing is removed");
        return;
    }
    // Only the animator's own link is cut. The owner's link stays whole and carries the removal in
    // the next step.
    entry.mapped()->_link.cut();
    _link.send(&ShapeProtocol::removeShapeAnimator, entry.key());
}

void ShapeOwner::clearAllShapeAnimators() {
    // The handles are cut one by one, but the map is told once for all of them.
    _forgetAnimators();
    _link.send(&ShapeProtocol::clearAllShapeAnimators);
}

void ShapeOwner::_forgetAnimators() {
    // Taking the table's contents first leaves it empty while the links are cut. Nothing is sent,
    // which lets ShapeManager::dispose use this after its own link is cut.
    for (const auto& [animatorID, animator] : std::exchange(_shapeAnimator, {})) {
        animator->_link.cut();
    }
}

}  // namespace zarvo::openapi
