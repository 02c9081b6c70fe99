/*
 * Keeps a map view's label styles, label layers and POI animators in tables by ID, and tells the
 * engine of each addition and removal through _link. Additions are checked first, and a refused
 * one changes neither the tables nor the engine. Both kinds of label layer share one table, so the
 * layer templates tell them apart by a dynamic cast. Removing a layer or an animator also cuts its
 * link, because the host may still hold the object. The recorded styles let POIs find out whether
 * their style has been added and which badges it has.
 */
#include "zarvo/openapi/label/LabelManager.h"

#include <cmath>
#include <cstdio>

#include "interface/label/BadgeFaults.h"
#include "interface/label/LabelSending.h"
#include "interface/module/Answers.h"
#include "interface/module/Logger.h"
#include "interface/records/Amounts.h"
#include "interface/records/Styles.h"
#include "interface/records/Texts.h"
#include "interface/view/RemovedView.h"

namespace zarvo::openapi {

// Checks the whole style, drops the badges that cannot be drawn, sends the rest and then records
// the badge IDs under the style's ID. A faulty name or style stops everything, while a faulty
// badge costs only itself.
void LabelManager::addPoiStyle(const PoiStyle& style) {
    const std::string item = texts::ItemNamed("style", style.styleID);
    // The || stops at the first refusal, so the style's contents are looked at only once its name
    // has passed.
    if (Refuses("addPoiStyle", item, texts::FaultOfName(style.styleID), "nothing is added") ||
        Refuses("addPoiStyle", item, styles::FaultOf(style), "nothing is added")) {
        return;
    }
    TellCapped("addPoiStyle", item, styles::CapOfLevels(style.styles));
    TellCapped("addPoiStyle", item, styles::CapOfSizes(style));
    // A badge that cannot be drawn is left out, so that the rest of the style is drawn.
    std::vector<PerLevelPoiStyle> levels = style.styles;
    // The loop edits the copied levels, so the caller's style stays as it was. Because levels is
    // also what is sent and recorded below, a badge left out here appears in neither.
    for (PerLevelPoiStyle& level : levels) {
        std::erase_if(level.iconStyle.badges, [&](const PoiBadge& badge) {
            const auto fault = FaultOfBadge(badge);
            if (fault) {
                Logger::logWarn("addPoiStyle for " + style.styleID +
                                " leaves out a badge: " + *fault);
            }
            return fault.has_value();
        });
        // This runs after the erase, so only badges that have an image and a usable offset reach
        // HeldBadge.
        for (PoiBadge& badge : level.iconStyle.badges)
            badge = HeldBadge(std::move(badge), "addPoiStyle",
                              texts::ItemNamed("style", style.styleID));
    }
    _link.send(&LabelProtocol::createPoiStyle, levels, style.styleID);
    // A style ID that is already known keeps the badge set recorded first, although the style has
    // been sent again. After the link has been cut nothing is recorded.
    if (_link.isCut() || _poiStyles.contains(style.styleID)) return;
    // The IDs of all levels go into one set: a badge "open" on two levels counts once.
    std::set<std::string> badgeIDs;
    for (const PerLevelPoiStyle& level : levels) {
        for (const PoiBadge& badge : level.iconStyle.badges) {
            badgeIDs.insert(badge.badgeID);
        }
    }
    // The set is const and shared, so POIs can hold it without a copy, and it outlives the removal
    // of the style for as long as one of them does.
    _poiStyles.emplace(style.styleID,
                       std::make_shared<const std::set<std::string>>(std::move(badgeIDs)));
}

void LabelManager::removePoiStyle(const std::string& styleID) {
    // The check for an unknown ID applies only while the link stands. On a cut link the call goes
    // straight to send, without this warning.
    if (!_link.isCut() && !_poiStyles.contains(styleID)) {
        Logger::logWarn("removePoiStyle refused: no POI style has the ID " + texts::Shown(styleID) +
                        "; nothing is removed");
        return;
    }
    _link.send(&LabelProtocol::removePoiStyle, styleID);
    _poiStyles.erase(styleID);
}

void LabelManager::addWaveTextStyle(const WaveTextStyle& style) {
    const std::string item = texts::ItemNamed("style", style.styleID);
    if (Refuses("addWaveTextStyle", item, texts::FaultOfName(style.styleID), "nothing is added") ||
        Refuses("addWaveTextStyle", item, styles::FaultOf(style), "nothing is added")) {
        return;
    }
    TellCapped("addWaveTextStyle", item, styles::CapOfLevels(style.styles));
    TellCapped("addWaveTextStyle", item, styles::CapOfSizes(style));
    _link.send(&LabelProtocol::createWaveTextStyle, style.styles, style.styleID);
    // Wave text styles have no badges to look up, so the ID alone is kept.
    if (!_link.isCut()) _waveTextStyles.insert(style.styleID);
}

// Null means that the style has not been added; a style without badges gives an empty set instead.
// LabelRegistry relies on the difference to warn about unadded styles.
std::shared_ptr<const std::set<std::string>> LabelManager::_badgesOfPoiStyle(
    const std::string& styleID) const {
    const auto found = _poiStyles.find(styleID);
    return found != _poiStyles.end() ? found->second : nullptr;
}

bool LabelManager::_hasWaveTextStyle(const std::string& styleID) const {
    return _waveTextStyles.contains(styleID);
}

// Adds a layer of either kind, or returns the one of the same kind that already has the ID. The
// options of a repeated call are then not applied: the existing layer keeps its own. An ID held by
// the other kind gives null.
template <class Kind, class Options>
std::shared_ptr<Kind> LabelManager::_addLayer(const Options& option, const char* kindName,
                                              const char* operation) {
    if (Refuses(operation, texts::ItemNamed("layer", option.layerID),
                texts::FaultOfName(option.layerID), "nothing is added")) {
        return nullptr;
    }
    if (const auto existing = getLayer(option.layerID)) {
        auto same = std::dynamic_pointer_cast<Kind>(existing);
        if (same) {
            Logger::logWarn(std::string(kindName) + " " + option.layerID + " already exists.");
        } else {
            // The engine keeps one set of IDs for both kinds, and would refuse the other kind.
            Logger::logWarn(
                std::string(operation) + " refused: " + option.layerID + " is the name of a " +
                (std::is_same_v<Kind, LabelLayer> ? "level-of-detail label layer" : "label layer") +
                " of this map, and both kinds of label layer share one set of names");
        }
        return same;
    }
    // Checked before the layer is made, so a removed view leaves no entry in the table.
    if (RefusedForRemovedView(_link.view(), operation, "layer " + option.layerID)) return nullptr;
    TellCapped(operation, texts::ItemNamed("layer", option.layerID),
               amounts::CapOfStored<std::int32_t>(option.zOrder, "its zOrder"));
    // The copy carries the adjusted zOrder to both the layer object and the engine, so the two
    // start from the same value.
    Options held = option;
    held.zOrder = amounts::Held<std::int32_t>(option.zOrder);
    std::shared_ptr<Kind> layer(new Kind(_link, held));
    _labelLayers.emplace(held.layerID, layer);
    if constexpr (std::is_same_v<Kind, LabelLayer>) {
        _link.send(&LabelProtocol::createLabelLayer, held);
    } else {
        _link.send(&LabelProtocol::createLodLabelLayer, held);
    }
    return layer;
}

// An ID that belongs to the other kind of layer counts as unknown here: removeLabelLayer cannot
// take away a level-of-detail layer.
template <class Kind>
void LabelManager::_removeLayer(const std::string& layerID, const char* call) {
    const auto found = _labelLayers.find(layerID);
    if (found == _labelLayers.end() || !std::dynamic_pointer_cast<Kind>(found->second)) {
        const char* kind = std::is_same_v<Kind, LabelLayer> ? "label layer"
                                                            : "level-of-detail "
                                                              "label layer";
        Logger::logWarn(std::string(call) + " refused: no " + kind + " has the ID " +
                        texts::Shown(layerID) + "; nothing is removed");
        return;
    }
    // The links of the layer and its items are cut while the iterator is still valid; erase may
    // then destroy the layer if the host holds no pointer to it.
    found->second->_items.dispose();
    _labelLayers.erase(found);
    if constexpr (std::is_same_v<Kind, LabelLayer>) {
        _link.send(&LabelProtocol::removeLabelLayer, std::optional(layerID));
    } else {
        _link.send(&LabelProtocol::removeLodLabelLayer, std::optional(layerID));
    }
}

// Removes the layers of one kind and leaves the other kind in the shared table.
template <class Kind>
void LabelManager::_clearLayers() {
    std::erase_if(_labelLayers, [](const auto& entry) {
        if (!std::dynamic_pointer_cast<Kind>(entry.second)) return false;
        entry.second->_items.dispose();
        return true;
    });
    if constexpr (std::is_same_v<Kind, LabelLayer>) {
        // The empty optional stands in for a layer ID: _removeLayer fills it to remove one layer,
        // and here it means all layers of this kind.
        _link.send(&LabelProtocol::removeLabelLayer, std::optional<std::string>());
    } else {
        _link.send(&LabelProtocol::removeLodLabelLayer, std::optional<std::string>());
    }
}

std::shared_ptr<LabelLayer> LabelManager::addLabelLayer(const LabelLayerOptions& option) {
    return _addLayer<LabelLayer>(option, "LabelLayer", "addLabelLayer");
}

void LabelManager::removeLabelLayer(const std::string& layerID) {
    _removeLayer<LabelLayer>(layerID, "removeLabelLayer");
}

void LabelManager::clearAllLabelLayers() {
    _clearLayers<LabelLayer>();
}

// Null for an unknown ID and also for an ID that belongs to a level-of-detail layer, since the
// cast then fails.
std::shared_ptr<LabelLayer> LabelManager::getLabelLayer(const std::string& layerID) const {
    return std::dynamic_pointer_cast<LabelLayer>(getLayer(layerID));
}

std::shared_ptr<LodLabelLayer> LabelManager::addLodLabelLayer(const LodLabelLayerOptions& option) {
    // The finite test is needed beside the comparison, because NaN < 0 is false and would pass. A
    // radius of 0 is accepted and -0.5 is refused. This comes before the lookup in _addLayer, so a
    // bad radius gives null even when the layer already exists.
    if (!std::isfinite(option.radius) || option.radius < 0) {
        char radius[32];
        std::snprintf(radius, sizeof radius, "%g", option.radius);
        Logger::logWarn("addLodLabelLayer refused " + texts::ItemNamed("layer", option.layerID) +
                        ": its radius, " + radius +
                        ", is not a finite number of pixels of at least 0; nothing is added");
        return nullptr;
    }
    return _addLayer<LodLabelLayer>(option, "LodLabelLayer", "addLodLabelLayer");
}

void LabelManager::removeLodLabelLayer(const std::string& layerID) {
    _removeLayer<LodLabelLayer>(layerID, "removeLodLabelLayer");
}

void LabelManager::clearAllLodLabelLayers() {
    _clearLayers<LodLabelLayer>();
}

std::shared_ptr<LodLabelLayer> LabelManager::getLodLabelLayer(const std::string& layerID) const {
    return std::dynamic_pointer_cast<LodLabelLayer>(getLayer(layerID));
}

std::shared_ptr<BasicLabelLayer> LabelManager::getLayer(const std::string& layerID) const {
    const auto found = _labelLayers.find(layerID);
    return found != _labelLayers.end() ? found->second : nullptr;
}

std::shared_ptr<PoiAnimator> LabelManager::addPoiAnimator(const std::string& animatorID,
                                                          const PoiAnimationEffect& effect) {
    // An existing animator is returned as it is, and the new effect is not applied to it.
    if (auto existing = getPoiAnimator(animatorID)) {
        Logger::logWarn("PoiAnimator " + animatorID + " already exists.");
        return existing;
    }
    if (Refuses("addPoiAnimator", texts::ItemNamed("animator", animatorID),
                texts::FaultOfName(animatorID), "nothing is added") ||
        Refuses("addPoiAnimator", texts::ItemNamed("animator", animatorID),
                amounts::FaultOfNumber(effect.pixelHeight, "its pixel height"),
                "nothing is added") ||
        RefusedForRemovedView(_link.view(), "addPoiAnimator", "animator " + animatorID)) {
        return nullptr;
    }
    // The engine plays animations over signed 32-bit counts of milliseconds.
    TellCapped("addPoiAnimator", texts::ItemNamed("animator", animatorID),
               amounts::CapOfStored<std::int32_t>(effect.interpolation.duration,
                                                  "its duration in milliseconds"));
    // The animator sends through a link of its own, which can be cut without touching the
    // manager's.
    auto animator = std::make_shared<PoiAnimator>(_link, animatorID);
    _poiAnimators.emplace(animatorID, animator);
    _link.send(&LabelProtocol::createPoiAnimator, animatorID, effect.interpolation,
               effect.pixelHeight, effect.hideAtStop);
    return animator;
}

void LabelManager::removePoiAnimator(const std::string& animatorID) {
    // extract takes the entry out of the table, and the node keeps the animator alive until this
    // function returns, so its link can still be cut below. An unknown ID gives an empty node.
    const auto entry = _poiAnimators.extract(animatorID);
    if (!entry) {
        Logger::logWarn("removePoiAnimator refused: no POI animator has the ID " +
                        texts::Shown(animatorID) + "; nothing is removed");
        return;
    }
    _link.send(&LabelProtocol::removePoiAnimator, animatorID);
    entry.mapped()->_link.cut();
}

void LabelManager::clearAllPoiAnimators() {
    // The table is emptied before the loop, which runs over the old contents. The message below
    // goes through the manager's link, which is not cut here.
    for (const auto& [animatorID, animator] : std::exchange(_poiAnimators, {})) {
        animator->_link.cut();
    }
    _link.send(&LabelProtocol::clearAllPoiAnimators);
}

std::shared_ptr<PoiAnimator> LabelManager::getPoiAnimator(const std::string& animatorID) const {
    const auto found = _poiAnimators.find(animatorID);
    return found != _poiAnimators.end() ? found->second : nullptr;
}

void LabelManager::dispose() {
    // The manager's own link goes first, then those of the layers and their items, so objects that
    // the host still holds no longer lead to the view.
    _link.cut();
    for (const auto& [layerID, layer] : std::exchange(_labelLayers, {})) {
        layer->_items.dispose();
    }
    // The view is going, so the animators' links lead nowhere anyway.
    _poiAnimators.clear();
}

}  // namespace zarvo::openapi
