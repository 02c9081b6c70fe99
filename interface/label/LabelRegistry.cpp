/*
 * Creates, registers and removes the POIs and wave texts of one label layer. An addition is
 * checked, registered under its ID and then sent to the engine; a refused one warns, answers its
 * callback at once and registers nothing. Each item has a link of its own, cut when the item, its
 * layer or its view goes, so that an old object cannot act on a newer item with the same ID.
 * Completion callbacks hold items weakly and look again at what is still on the map when they run.
 */
#include "zarvo/openapi/label/LabelRegistry.h"

#include <algorithm>

#include "interface/label/LabelFaults.h"
#include "interface/label/LabelSending.h"
#include "interface/module/Answers.h"
#include "interface/module/Logger.h"
#include "interface/records/Amounts.h"
#include "interface/records/Enumerations.h"
#include "interface/records/Places.h"
#include "interface/records/Texts.h"
#include "interface/view/RemovedView.h"

namespace zarvo::openapi {
namespace {

constexpr std::size_t kLeastWaveTextPoints = 2;

// Batch calls build their names from this one: adding "s" gives "addPois" or "addLodPois", and
// "sOptions" gives "addPoisOptions".
template <class P>
const char* addOperationOf() {
    if constexpr (std::is_same_v<P, Poi>) return "addPoi";
    if constexpr (std::is_same_v<P, LodPoi>) return "addLodPoi";
}

template <class L>
const char* removeOperationOf(bool many) {
    if constexpr (std::is_same_v<L, Poi>) return many ? "removePois" : "removePoi";
    if constexpr (std::is_same_v<L, LodPoi>) return many ? "removeLodPois" : "removeLodPoi";
    if constexpr (std::is_same_v<L, WaveText>) return many ? "removeWaveTexts" : "removeWaveText";
}

/// Why a POI's texts cannot be drawn, naming the first that is not UTF-8.
std::optional<std::string> faultOfTexts(const std::vector<PoiText>& texts) {
    // The index in the warning counts from 0, so a fault in the second text is told as "its text
    // 1".
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (auto fault = texts::FaultOfText(texts[i].text, "its text " + std::to_string(i))) {
            return fault;
        }
    }
    return std::nullopt;
}

/// Why a POI of the options cannot be drawn: its transform type or one of its texts.
std::optional<std::string> faultOfOptions(const PoiOptions& option) {
    if (auto fault = enumerations::FaultOf(option.transformType, "its transform type")) {
        return fault;
    }
    return faultOfTexts(option.texts);
}

/// " for shop", as a warning names the item that the host named.
std::string forItem(const std::optional<std::string>& itemID) {
    return itemID ? " for " + *itemID : std::string();
}

/// Tells once that POIs are added with a style that has not been added: the engine has no look
/// for them, so they draw nothing until changeStyle gives them one that has.
void tellUnaddedStyle(const LabelLink& link, const std::string& call, const std::string& styleID,
                      std::size_t count, bool added) {
    // Nothing is told when no POI was made, nor when the view has no label manager to ask, since
    // the style cannot then be called unadded.
    if (count == 0 || added || !LabelsOf(link)) return;
    Logger::logWarn(call + ": style " + texts::Shown(styleID) + " has not been added; " +
                    (count == 1 ? "the POI is added and draws"
                                : std::to_string(count) + " POIs are added and draw") +
                    " nothing until changeStyle gives " + (count == 1 ? "it" : "them") +
                    " a style that has been added");
}

template <class L>
const char* duplicateWarningOf() {
    if constexpr (std::is_same_v<L, Poi>) return "Poi ID already exists.";
    if constexpr (std::is_same_v<L, LodPoi>) return "LodPoi ID already exists.";
    if constexpr (std::is_same_v<L, WaveText>) return "WaveText ID already exists.";
}

/// Whether the item is still on its map: not removed, nor its layer, nor its view.
bool isOnItsMap(const Label& item) {
    // Cutting an item's link takes its view away, so one test covers the removal of the item and
    // of its layer; isRemoved covers the view.
    const auto view = item.view();
    return view && !view->isRemoved();
}

/// A completion that hands over those of the items that still exist. It keeps none of them alive.
template <class L>
std::function<void()> reportSurvivors(const Labels<L>& items, LabelsCallback<L> callback) {
    // Without a callback the result is an empty function, so no list of weak pointers is built for
    // nothing.
    if (!callback) return {};
    // The items are looked up when the completion runs, not when it is made. If two of three POIs
    // have been removed by then, the callback gets a list of one; if all have, it gets an empty
    // list.
    return [held = std::vector<std::weak_ptr<L>>(items.begin(), items.end()),
            callback = std::move(callback)] {
        Labels<L> survivors;
        for (const auto& weak : held) {
            auto item = weak.lock();
            // One that was removed has lost its view.
            if (item && isOnItsMap(*item)) survivors.push_back(std::move(item));
        }
        callback(std::move(survivors));
    };
}

// The same for one item: the callback still runs when the item has been removed, but with null.
template <class L>
std::function<void()> reportSurvivor(const std::shared_ptr<L>& item, LabelCallback<L> callback) {
    if (!callback) return {};
    return [weak = std::weak_ptr(item), callback = std::move(callback)] {
        auto survivor = weak.lock();
        callback(survivor && isOnItsMap(*survivor) ? survivor : nullptr);
    };
}

}  // namespace

// Joins a prefix for the kind of layer, the layer's ID and a running number. In label layer "shop"
// with _idNum at 4 the first try is "agpshop4"; if the host has taken that name, the text is cut
// back to its stem of 7 characters and "agpshop5" is tried. The number moves on with each try, so
// the ID of a removed item is not made again by the next call.
std::string LabelRegistry::_generateID() {
    std::string itemID = _type == LayerType::labelLayer ? "agp" : "aglp";
    itemID += _layerID;
    const std::size_t stem = itemID.size();
    do {
        itemID.resize(stem);
        itemID += std::to_string(_idNum++);
    } while (_isTaken(itemID));
    return itemID;
}

// The ID must be free. emplace leaves an existing entry alone, so with a taken ID the returned
// item would not be the one in the table, and could not be found or cut through it.
template <class L>
std::shared_ptr<L> LabelRegistry::_register(const std::string& itemID) {
    auto item = std::make_shared<L>(_link, _layerID, itemID);
    _items.emplace(itemID, item);
    return item;
}

// The style ID is stored even when the style has not been added; the badge set is then null, which
// the callers use to decide whether to warn.
template <class P>
void LabelRegistry::_giveStyle(P& poi, const std::string& styleID) const {
    const auto labels = LabelsOf(_link);
    poi._styleID = styleID;
    poi._styleBadgeIDs = labels ? labels->_badgesOfPoiStyle(styleID) : nullptr;
}

// Takes the item out of the table and cuts its link, so that a pointer the host still holds leads
// nowhere. An unknown ID drops nothing. The engine is not told: that is the caller's part.
void LabelRegistry::_drop(const std::string& itemID) {
    const auto entry = _items.extract(itemID);
    if (entry) entry.mapped()->_link.cut();
    // An emptied table would keep the buckets of its largest size.
    if (_items.empty()) decltype(_items)().swap(_items);
}

// Adds one POI. The checks run from the layer to the details, and the first fault ends the call.
// The POI is registered only after all of them, so a refusal neither takes an ID nor uses up a
// generated number.
template <class P>
std::shared_ptr<P> LabelRegistry::addPoi(const PoiOptions& option, const MapPoint& position,
                                         LabelCallback<P> callback) {
    // Ends a refused call: it warns, runs the callback immediately with null, and returns a null
    // that each return statement turns into an empty shared_ptr.
    const auto refuse = [&](const std::string& warning) {
        Logger::logWarn(warning);
        if (callback) callback(nullptr);
        return nullptr;
    };
    const std::string refusal = std::string(addOperationOf<P>()) + " refused in layer " + _layerID +
                                forItem(option.itemID) + ": ";
    if (const auto fault = _faultOfGoneLayer()) return refuse(refusal + *fault);
    // Unlike a repeated layer ID, a repeated item ID does not give back the existing object, but
    // null.
    if (option.itemID && _isTaken(*option.itemID)) return refuse(duplicateWarningOf<P>());
    if (const auto fault = places::FaultOf(position, /*needsCoordinate=*/true)) {
        return refuse(refusal + "its position " + *fault + "; nothing is added");
    }
    if (const auto fault = faultOfOptions(option)) {
        return refuse(refusal + *fault + "; nothing is added");
    }
    auto poi = _register<P>(option.itemID ? *option.itemID : _generateID());
    _giveStyle(*poi, option.styleID);
    tellUnaddedStyle(
        _link, std::string(addOperationOf<P>()) + " in layer " + _layerID + " for " + poi->itemID(),
        option.styleID, 1, poi->_styleBadgeIDs != nullptr);
    // The POI is already in the table when the message goes out, and the completion holds it only
    // weakly, so a pending message does not keep a removed POI alive.
    _link.send(&LabelProtocol::createPoi, poi->itemID(), option, position, _layerID, _type,
               reportSurvivor(poi, std::move(callback)));
    return poi;
}

// Adds one POI for each usable position, all with the same options. The IDs are always generated:
// an itemID in the options could name only one of them and is not used. The returned list can be
// shorter than the positions, so its indexes need not match theirs.
template <class P>
Labels<P> LabelRegistry::addPois(const PoiOptions& option, const std::vector<MapPoint>& positions,
                                 LabelsCallback<P> callback) {
    const std::string refusal = std::string(addOperationOf<P>()) + "s refused in layer " + _layerID;
    if (const auto fault = _faultOfGoneLayer()) {
        return _refuseBatch<P>(refusal + ": " + *fault, callback);
    }
    // The options are those of every POI of the batch, so none could be drawn.
    if (const auto fault = faultOfOptions(option)) {
        return _refuseBatch<P>(refusal + ": " + *fault + "; nothing is added", callback);
    }
    Labels<P> pois;
    LabelIDs poiIDs;
    pois.reserve(positions.size());
    poiIDs.reserve(positions.size());
    // Room for the whole batch is made in advance, so the table need not rehash while it grows.
    _items.reserve(_items.size() + positions.size());
    // As in every batch, what cannot be made is passed over.
    std::vector<MapPoint> placed;
    placed.reserve(positions.size());
    PassedOver passedOver;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const auto fault = places::FaultOf(positions[i], /*needsCoordinate=*/true);
        // A faulty position is noted and skipped before anything is made for it, which keeps pois,
        // poiIDs and placed in step. Of three positions with a fault in the second, each list gets
        // two entries, from positions 0 and 2.
        if (passedOver.take(i, fault ? "position " + *fault : fault)) continue;
        pois.push_back(_register<P>(_generateID()));
        _giveStyle(*pois.back(), option.styleID);
        poiIDs.push_back(pois.back()->itemID());
        placed.push_back(positions[i]);
    }
    passedOver.tell(std::string(addOperationOf<P>()) + "s in layer " + _layerID, positions.size());
    // The batch shares one style, so the first POI answers for all and a single warning carries
    // the count. The test for an empty list must come first, as front() needs an element.
    tellUnaddedStyle(_link, std::string(addOperationOf<P>()) + "s in layer " + _layerID,
                     option.styleID, pois.size(), pois.empty() || pois.front()->_styleBadgeIDs);
    // This is sent even when no position was usable, so the callback is answered through the
    // completion with an empty list.
    _link.send(&LabelProtocol::createPois, poiIDs, option, placed, _layerID, _type,
               reportSurvivors(pois, std::move(callback)));
    return pois;
}

// Adds POIs from pairs of options and position with the same index. Each has its own options, so a
// fault costs only its own pair and not the batch, as it does in addPois.
template <class P>
Labels<P> LabelRegistry::addPoisOptions(const std::vector<PoiOptions>& options,
                                        const std::vector<MapPoint>& positions,
                                        LabelsCallback<P> callback) {
    if (const auto fault = _faultOfGoneLayer()) {
        return _refuseBatch<P>(std::string(addOperationOf<P>()) + "sOptions refused in layer " +
                                   _layerID + ": " + *fault,
                               callback);
    }
    // A pair needs both halves: options without a position, or the reverse, make nothing.
    const std::size_t count = std::min(options.size(), positions.size());
    Labels<P> pois;
    LabelIDs poiIDs;
    std::vector<PoiOptions> newOptions;
    std::vector<MapPoint> newPositions;
    PassedOver passedOver;
    // With three options and two positions the count is 2, and the third options are not looked at
    // or reported.
    for (std::size_t i = 0; i < count; ++i) {
        const PoiOptions& option = options[i];
        // A taken ID is passed over without being noted in passedOver. Since items are registered
        // inside this loop, an ID used earlier in the same batch is already in the table when a
        // later pair repeats it.
        if (option.itemID && _isTaken(*option.itemID)) continue;
        const auto fault = places::FaultOf(positions[i], /*needsCoordinate=*/true);
        if (passedOver.take(i, fault ? "position " + *fault : fault)) continue;
        if (passedOver.take(i, faultOfOptions(option))) continue;
        pois.push_back(_register<P>(option.itemID ? *option.itemID : _generateID()));
        _giveStyle(*pois.back(), option.styleID);
        // Styles can differ from pair to pair, so the warning is given for each POI and not once
        // for the batch.
        tellUnaddedStyle(_link,
                         std::string(addOperationOf<P>()) + "sOptions in layer " + _layerID +
                             " for " + pois.back()->itemID(),
                         option.styleID, 1, pois.back()->_styleBadgeIDs != nullptr);
        poiIDs.push_back(pois.back()->itemID());
        // Options and positions are copied only for pairs that made a POI, so the three lists sent
        // below match by index.
        newOptions.push_back(option);
        newPositions.push_back(positions[i]);
    }
    passedOver.tell(std::string(addOperationOf<P>()) + "sOptions in layer " + _layerID, count);
    _link.send(&LabelProtocol::createPoisOptions, poiIDs, newOptions, newPositions, _layerID, _type,
               reportSurvivors(pois, std::move(callback)));
    return pois;
}

// Adds one wave text in the order that addPoi follows: checks, registration, message. The number
// of points is checked before the points themselves, so an empty list is told as too short.
std::shared_ptr<WaveText> LabelRegistry::addWaveText(const WaveTextOptions& options,
                                                     LabelCallback<WaveText> callback) {
    const auto refuse = [&](const std::string& warning) {
        Logger::logWarn(warning);
        if (callback) callback(nullptr);
        return nullptr;
    };
    const std::string refusal =
        "addWaveText refused in layer " + _layerID + forItem(options.itemID) + ": ";
    if (const auto fault = _faultOfGoneLayer()) return refuse(refusal + *fault);
    if (options.itemID && _isTaken(*options.itemID)) return refuse(duplicateWarningOf<WaveText>());
    // The text is laid along the line between its points, so it needs two at least.
    if (options.points.size() < kLeastWaveTextPoints) {
        return refuse(refusal + "a wave text needs at least " +
                      std::to_string(kLeastWaveTextPoints) + " points, and it has " +
                      std::to_string(options.points.size()) + "; nothing is added");
    }
    if (const auto fault = places::FaultOfPoints(options.points)) {
        return refuse(refusal + *fault + "; nothing is added");
    }
    if (const auto fault = texts::FaultOfText(options.text)) {
        return refuse(refusal + *fault + "; nothing is added");
    }
    // All refusals are behind this line, so an ID is taken only for a text that is going to be
    // sent.
    auto waveText = _register<WaveText>(options.itemID ? *options.itemID : _generateID());
    // The engine ranks labels in signed 64 bits.
    TellCapped("addWaveText", "in layer " + _layerID + " for " + waveText->itemID(),
               amounts::CapOfStored<std::int64_t>(options.rank, "its rank"));
    // As with a POI, the callback gets null if the wave text has been removed before the
    // completion runs.
    _link.send(&LabelProtocol::createWaveText, options, waveText->itemID(), _layerID,
               reportSurvivor(waveText, std::move(callback)));
    return waveText;
}

std::optional<std::string> LabelRegistry::_faultOfGoneLayer() const {
    return FaultOfGoneLabelLayer(_link);
}

// The batch form of a refusal: the callback runs at once, before the call returns, and gets an
// empty list like the caller.
template <class P>
Labels<P> LabelRegistry::_refuseBatch(const std::string& warning,
                                      const LabelsCallback<P>& callback) const {
    Logger::logWarn(warning);
    if (callback) callback({});
    return {};
}

// Removes one item of kind L. On a removed layer the callback runs immediately, since no message
// will go out to answer it; otherwise it travels with a message.
template <class L>
void LabelRegistry::remove(const std::string& itemID, std::function<void()> callback) {
    if (RefusedForGoneLayer(_link, _layerID, removeOperationOf<L>(false))) {
        if (callback) callback();
        return;
    }
    // An ID that names nothing removes nothing; its callback is answered in turn with the others.
    if (!get<L>(itemID)) {
        // The empty list makes a message that removes nothing but carries the callback. Without a
        // callback there is nothing to answer, and nothing is sent.
        if (callback) remove<L>(LabelIDs{}, std::move(callback));
        return;
    }
    if constexpr (std::is_same_v<L, WaveText>) {
        _link.send(&LabelProtocol::removeWaveText, itemID, _layerID, std::move(callback));
    } else {
        _link.send(&LabelProtocol::removePoi, itemID, _layerID, _type, std::move(callback));
    }
    // The drop comes after the message. If itemID refers to a string inside the item itself,
    // dropping first could destroy it before it was sent.
    _drop(itemID);
}

template <class L>
void LabelRegistry::remove(const LabelIDs& itemIDs, std::function<void()> callback) {
    if (RefusedForGoneLayer(_link, _layerID, removeOperationOf<L>(true))) {
        if (callback) callback();
        return;
    }
    // This list is separate from the table, so it stays valid while the items are dropped and can
    // then be moved into the message. IDs that known does not give back are neither dropped nor
    // sent.
    LabelIDs removed = known<L>(itemIDs);
    for (const std::string& itemID : removed) {
        _drop(itemID);
    }
    if constexpr (std::is_same_v<L, WaveText>) {
        _link.send(&LabelProtocol::removeWaveTexts, std::move(removed), _layerID,
                   std::move(callback));
    } else {
        _link.send(&LabelProtocol::removePois, std::move(removed), _layerID, _type,
                   std::move(callback));
    }
}

// Removes the items from the engine and cuts their links, but leaves the registry's own link
// whole, so the layer can be filled again.
void LabelRegistry::clear() {
    _link.send(&LabelProtocol::clearLabelLayerItems, std::optional(_layerID), _type);
    _cutItems(LabelLink::Removed::object);
}

// Does the same to the items as clear but sends nothing to the engine.
void LabelRegistry::forget() {
    _cutItems(LabelLink::Removed::object);
}

// Ends the registry together with its layer. The links remember why: given the name of a view they
// are cut as gone with that view, otherwise as gone with the layer, and FaultOfGoneItem words its
// warning by that.
void LabelRegistry::dispose(const std::optional<std::string>& goneView) {
    const auto cut = [&goneView](LabelLink& link) {
        if (goneView) {
            link.cutFromView(*goneView);
        } else {
            link.cut(LabelLink::Removed::layer);
        }
    };
    // With the registry's own link cut, later additions and removals are refused as calls on a
    // gone layer.
    cut(_link);
    for (const auto& [itemID, item] : std::exchange(_items, {})) {
        cut(item->_link);
    }
}

void LabelRegistry::_cutItems(LabelLink::Removed removed) {
    // The table is emptied before the loop, which owns the old entries until it ends, so the items
    // live long enough to be cut.
    for (const auto& [itemID, item] : std::exchange(_items, {})) {
        item->_link.cut(removed);
    }
}

// The template bodies stand in this source file, so the kinds that other files use must be
// instantiated here. A new kind of POI needs its lines below and its names in the helpers at the
// top.
template std::shared_ptr<Poi> LabelRegistry::addPoi(const PoiOptions&, const MapPoint&,
                                                    LabelCallback<Poi>);
template std::shared_ptr<LodPoi> LabelRegistry::addPoi(const PoiOptions&, const MapPoint&,
                                                       LabelCallback<LodPoi>);
template Labels<Poi> LabelRegistry::addPois(const PoiOptions&, const std::vector<MapPoint>&,
                                            LabelsCallback<Poi>);
template Labels<LodPoi> LabelRegistry::addPois(const PoiOptions&, const std::vector<MapPoint>&,
                                               LabelsCallback<LodPoi>);
template Labels<Poi> LabelRegistry::addPoisOptions(const std::vector<PoiOptions>&,
                                                   const std::vector<MapPoint>&,
                                                   LabelsCallback<Poi>);
template Labels<LodPoi> LabelRegistry::addPoisOptions(const std::vector<PoiOptions>&,
                                                      const std::vector<MapPoint>&,
                                                      LabelsCallback<LodPoi>);
// Wave texts appear here but not among the additions above, because addWaveText is not a template
// while removal is shared by all three kinds.
template void LabelRegistry::remove<Poi>(const std::string&, std::function<void()>);
template void LabelRegistry::remove<LodPoi>(const std::string&, std::function<void()>);
template void LabelRegistry::remove<WaveText>(const std::string&, std::function<void()>);
template void LabelRegistry::remove<Poi>(const LabelIDs&, std::function<void()>);
template void LabelRegistry::remove<LodPoi>(const LabelIDs&, std::function<void()>);
template void LabelRegistry::remove<WaveText>(const LabelIDs&, std::function<void()>);

}  // namespace zarvo::openapi
