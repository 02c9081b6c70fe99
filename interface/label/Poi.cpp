/*
 * Turns calls on a POI into commands for the label manager of its map view, addressed by item ID
 * and layer ID. Each changing call first asks _isRefused, then checks its arguments, and only then
 * updates what is recorded here and sends. Getters skip that check and rely on send, which answers
 * with a default value once the view is gone. The POI records its style ID, the badge IDs of that
 * style and the IDs of badges added to it; position, angle, offset, rank and visibility are asked
 * of the manager each time. BasicPoi's calls also pass _type, Poi's do not.
 */
#include "zarvo/openapi/label/Poi.h"

#include <algorithm>

#include "interface/label/BadgeFaults.h"
#include "interface/label/LabelFaults.h"
#include "interface/label/LabelSending.h"
#include "interface/module/Answers.h"
#include "interface/module/Logger.h"
#include "interface/records/Amounts.h"
#include "interface/records/Angles.h"
#include "interface/records/Offsets.h"
#include "interface/records/Places.h"
#include "interface/records/Texts.h"
#include "zarvo/openapi/label/LabelRegistry.h"
#include "zarvo/openapi/shape/Shape.h"
#include "zarvo/openapi/view/ZarvoMap.h"

namespace zarvo::openapi {
namespace {

// The pair names a POI by item and layer together, for the share commands that need both.
bridge::PoiAddress addressOf(const Label& label) {
    return {label.itemID(), label.layerID()};
}

/// Whether the map can show the POI there; logs why not.
bool canGo(const Label& poi, const char* operation, const std::optional<std::string>& fault) {
    // An empty fault means there is nothing against the move, so nothing is logged.
    if (!fault) return true;
    Logger::logWarn(std::string(operation) + " refused for POI " + poi.itemID() + " in layer " +
                    poi.layerID() + ": " + *fault + "; the POI stays where it is");
    return false;
}

/// "for POI bus of layer stops", as a refusal names the POI.
std::string itemOf(const Label& poi) {
    return "for POI " + poi.itemID() + " of layer " + poi.layerID();
}

/// Tells once of a duration longer than the engine's motions hold, a signed 32-bit count of
/// milliseconds; the longest they hold stands for it.
void tellHeldDuration(const Label& poi, const char* operation, std::uint64_t duration) {
    // This only tells; the callers still pass on the duration they were given. For example,
    // 3,000,000,000 ms is above the largest signed 32-bit value, 2,147,483,647, and is told of,
    // while 60,000 ms is not.
    TellCapped(operation, itemOf(poi),
               amounts::CapOfStored<std::int32_t>(duration, "its duration in milliseconds"));
}

/// Why the POI cannot move along the path: it has no point, one that the map cannot show, or a
/// corner radius or jump threshold that is not finite.
std::optional<std::string> faultOfPath(const std::vector<MapPoint>& path, float cornerRadius,
                                       float jumpThreshold) {
    // The first fault found is the one reported, so a path with a bad point and a bad corner
    // radius is refused for the point. A path of one point passes this first check.
    if (path.empty()) return "its path has no point";
    if (auto fault = places::FaultOfPoints(path)) return fault;
    if (auto fault = amounts::FaultOfNumber(cornerRadius, "its corner radius")) return fault;
    return amounts::FaultOfNumber(jumpThreshold, "its jump threshold");
}

// The form for a single position. It puts "its position" before the fault, so that the log line
// reads as a sentence, and leaves the logging and the answer to the form above.
bool canGo(const Label& poi, const char* operation, const MapPoint& position) {
    const auto fault = places::FaultOf(position, /*needsCoordinate=*/true);
    return canGo(poi, operation, fault ? "its position " + *fault : fault);
}

/// Whether the other POI is on the same view as the POI; if not, it has warned that the call is
/// refused. The ID of a removed POI, or of one of another view, might name another one here.
bool isBeside(const Label& poi, const LabelLink& link, const Poi& other, const char* operation) {
    // The link is that of the POI being called, and the other POI's view is held against it.
    // Further down, a null view of the other POI is what tells "removed" from "on another map
    // view".
    if (link.leadsTo(other.view())) return true;
    Logger::logWarn(std::string(operation) + " refused for POI " + poi.itemID() + " of layer " +
                    poi.layerID() + ": POI " + other.itemID() + " of layer " + other.layerID() +
                    (other.view() ? " is on another map view" : " has been removed"));
    return false;
}

/// The same for a shape, of which cut-outs of the dim screen are passed over too.
bool isBeside(const Label& poi, const Shape& shape, const char* operation) {
    const auto view = poi.view();
    const auto shapeView = shape.link().view();
    // The test for a non-null view comes first because two views that are both gone would compare
    // equal as null pointers. The test of the layer ID matters to shareTransformWithShape, which
    // dereferences it without looking again.
    if (view && view == shapeView && !shape.link().isDimmed() && shape.layerID()) return true;
    // The dim screen is named first, even if the shape is also on another view. A shape on the
    // same view that has no layer ID falls through to "has been removed".
    const char* why = shape.link().isDimmed()          ? " is a cut-out of the dim screen"
                      : shapeView && view != shapeView ? " is on another map view"
                                                       : " has been removed";
    Logger::logWarn(std::string(operation) + " refused for POI " + poi.itemID() + " of layer " +
                    poi.layerID() + ": shape " + shape.shapeID() + why);
    return false;
}

}  // namespace

// The two flags are those that showWithAutoMove fills in: here the camera does not move and no
// callback is expected.
void BasicPoi::show() {
    if (_isRefused("show")) return;
    link().send(&LabelProtocol::showPois, LabelIDs{itemID()}, layerID(), _type, false, false);
}

// The callback queue belongs to ZarvoMap, so with a view of another kind the call ends without
// showing the POI.
void BasicPoi::showWithAutoMove(std::function<void()> callback) {
    if (_isRefused("showWithAutoMove")) return;
    const auto map = std::dynamic_pointer_cast<ZarvoMap>(link().view());
    if (!map) return;
    // Queued before the command is sent, because the answer, whether there is a callback to run,
    // is one of the command's arguments.
    const bool callsBack = map->_queueCameraCallback(std::move(callback));
    link().send(&LabelProtocol::showPois, LabelIDs{itemID()}, layerID(), _type, true, callsBack);
}

void BasicPoi::hide() {
    if (_isRefused("hide")) return;
    link().send(&LabelProtocol::hidePois, LabelIDs{itemID()}, layerID(), _type);
}

// Does not warn for a POI that is gone; without a view the answer is false.
bool BasicPoi::isShow() const {
    return link().send(&LabelProtocol::getPoiIsShow, itemID(), layerID(), _type);
}

// The order of the two tests matters: _takeStyle records the new style, so it must not run for a
// POI that is refused. Once it succeeds, showStyleBadge and hideStyleBadge go by the new style's
// badges.
void BasicPoi::changeStyle(const std::string& styleID, bool enableTransition) {
    if (_isRefused("changeStyle") || !_takeStyle("changeStyle", styleID)) return;
    link().send(&LabelProtocol::changePoiStyle, itemID(), layerID(), _type, styleID,
                enableTransition);
}

void BasicPoi::changeTextAndStyle(const std::vector<PoiText>& texts, const std::string& styleID,
                                  bool enableTransition) {
    if (_isRefused("changeTextAndStyle")) return;
    // Every text is checked before _takeStyle runs, so one bad text leaves the recorded style as
    // it was and nothing is sent. Texts are counted from 0: a fault in the second of three is
    // reported for "its text 1".
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (const auto fault = texts::FaultOfText(texts[i].text, "its text " + std::to_string(i))) {
            Logger::logWarn("changeTextAndStyle refused for POI " + itemID() + " of layer " +
                            layerID() + ": " + *fault + "; it keeps its texts and style");
            return;
        }
    }
    if (!_takeStyle("changeTextAndStyle", styleID)) return;
    link().send(&LabelProtocol::changePoiText, texts, styleID, itemID(), layerID(), _type,
                enableTransition);
}

// For warnings about badge IDs that are already there or unknown. They are logged on the label
// layer only; on another type of layer the call still does nothing, but silently. Refusals that
// must be heard on both go straight to Logger.
void BasicPoi::_warn(const std::string& warning) const {
    if (_type == LayerType::labelLayer) Logger::logWarn(warning);
}

// True means that the caller must return at once, before it changes any record or sends anything.
bool BasicPoi::_isRefused(const char* operation) const {
    return RefusedForGoneItem(*this, link(), "POI", operation);
}

// Looks the style up in the view's labels and, if it is there, records its ID and badge IDs
// together, so that the two always match. On failure neither is touched. Labels that cannot be
// reached count as a style that has not been added.
bool BasicPoi::_takeStyle(const char* operation, const std::string& styleID) {
    const auto labels = LabelsOf(link());
    auto badgeIDs = labels ? labels->_badgesOfPoiStyle(styleID) : nullptr;
    if (!badgeIDs) {
        Logger::logWarn(std::string(operation) + " refused for POI " + itemID() + " of layer " +
                        layerID() + ": style \"" + styleID +
                        "\" has not been added; it keeps its look");
        return false;
    }
    _styleID = styleID;
    _styleBadgeIDs = std::move(badgeIDs);
    return true;
}

// Asks about badges that come with the style, which are kept apart from those added by addBadge.
// Without a recorded set, no badge is found and the call is refused.
bool BasicPoi::_hasStyleBadge(const char* operation, const std::string& badgeID) const {
    if (_styleBadgeIDs && _styleBadgeIDs->contains(badgeID)) return true;
    Logger::logWarn(std::string(operation) + " refused for POI " + itemID() + " of layer " +
                    layerID() + ": its style \"" + _styleID + "\" has no badge \"" + badgeID +
                    "\"");
    return false;
}

// A set that was never made counts as empty; addBadge and addBadges make it when they first need
// it.
bool BasicPoi::_hasBadge(const std::string& badgeID) const {
    return _badgeIDs && _badgeIDs->contains(badgeID);
}

// Keeps the order and any repeats of the given IDs and drops unknown ones without a warning. With
// only "a" and "c" recorded, the list c, x, a becomes c, a.
std::vector<std::string> BasicPoi::_recorded(const std::vector<std::string>& ids) const {
    std::vector<std::string> recorded;
    std::ranges::copy_if(ids, std::back_inserter(recorded),
                         [this](const std::string& id) { return _hasBadge(id); });
    return recorded;
}

void BasicPoi::addBadge(const PoiBadge& badge) {
    if (_isRefused("addBadge")) return;
    // This test comes before the check for faults, so a badge whose ID is taken is never examined
    // further. The existing badge is not replaced; it has to be removed first.
    if (_hasBadge(badge.badgeID)) {
        _warn("badge " + badge.badgeID + " already exists. POI " + itemID() + " of layer " +
              layerID() + " keeps the one it has");
        return;
    }
    // A badge that cannot be drawn is told of on both kinds of layer.
    if (const auto fault = FaultOfBadge(badge)) {
        Logger::logWarn("addBadge refused for POI " + itemID() + " of layer " + layerID() + ": " +
                        *fault + "; nothing is added");
        return;
    }
    if (!_badgeIDs) _badgeIDs.emplace();
    // Recorded here because the later calls to show, hide or remove the badge go by this set and
    // do not ask the manager.
    _badgeIDs->insert(badge.badgeID);
    const std::string item = "for POI " + itemID() + " of layer " + layerID();
    link().send(&LabelProtocol::addBadges, std::vector{HeldBadge(badge, "addBadge", item)},
                itemID(), layerID(), _type);
}

// Unlike addBadge, one faulty badge does not refuse the call: it is logged and left out, and the
// others go on. Badges whose ID is already recorded are left out without a word. Given a recorded
// "a", a faulty "b" and a good "c", one warning is logged and only "c" is sent.
void BasicPoi::addBadges(const std::vector<PoiBadge>& badges) {
    if (_isRefused("addBadges")) return;
    std::vector<PoiBadge> added;
    std::ranges::copy_if(badges, std::back_inserter(added), [this](const PoiBadge& badge) {
        if (_hasBadge(badge.badgeID)) return false;
        const auto fault = FaultOfBadge(badge);
        if (fault) {
            Logger::logWarn("addBadges for POI " + itemID() + " of layer " + layerID() +
                            " leaves out a badge: " + *fault);
        }
        return !fault;
    });
    // With nothing left to add, no command is sent and the set is not made.
    if (added.empty()) return;
    if (!_badgeIDs) _badgeIDs.emplace();
    const std::string item = "for POI " + itemID() + " of layer " + layerID();
    for (PoiBadge& badge : added) {
        // The ID must be recorded before the next line, which moves the badge's contents away.
        _badgeIDs->insert(badge.badgeID);
        badge = HeldBadge(std::move(badge), "addBadges", item);
    }
    link().send(&LabelProtocol::addBadges, std::move(added), itemID(), layerID(), _type);
}

void BasicPoi::removeBadge(const std::string& badgeID) {
    if (_isRefused("removeBadge")) return;
    if (!_hasBadge(badgeID)) {
        _warn("try to remove invalid badgeID " + badgeID + ". ");
        return;
    }
    // Forgetting the ID lets a badge with the same ID be added again later.
    _badgeIDs->erase(badgeID);
    link().send(&LabelProtocol::removeBadges, LabelIDs{badgeID}, itemID(), layerID(), _type);
}

void BasicPoi::removeAllBadge() {
    if (_isRefused("removeAllBadge")) return;
    // Without a set there is nothing to clear. A set that has been emptied still exists, so a
    // second call sends the command again.
    if (!_badgeIDs) return;
    _badgeIDs->clear();
    link().send(&LabelProtocol::clearBadges, itemID(), layerID(), _type);
}

void BasicPoi::showBadge(const std::string& badgeID) {
    if (_isRefused("showBadge")) return;
    if (!_hasBadge(badgeID)) {
        _warn("try to show invalid badgeID " + badgeID + ". ");
        return;
    }
    link().send(&LabelProtocol::showBadges, LabelIDs{badgeID}, itemID(), layerID(), _type);
}

// Unknown IDs are passed over silently, where showBadge would warn on the label layer. If none is
// left, nothing is sent.
void BasicPoi::showBadges(const std::vector<std::string>& badgeIDs) {
    if (_isRefused("showBadges")) return;
    auto recorded = _recorded(badgeIDs);
    if (recorded.empty()) return;
    link().send(&LabelProtocol::showBadges, std::move(recorded), itemID(), layerID(), _type);
}

void BasicPoi::hideBadge(const std::string& badgeID) {
    if (_isRefused("hideBadge")) return;
    if (!_hasBadge(badgeID)) {
        _warn("try to hide invalid badgeID " + badgeID + ". ");
        return;
    }
    link().send(&LabelProtocol::hideBadges, LabelIDs{badgeID}, itemID(), layerID(), _type);
}

void BasicPoi::hideBadges(const std::vector<std::string>& badgeIDs) {
    if (_isRefused("hideBadges")) return;
    auto recorded = _recorded(badgeIDs);
    if (recorded.empty()) return;
    link().send(&LabelProtocol::hideBadges, std::move(recorded), itemID(), layerID(), _type);
}

void BasicPoi::showStyleBadge(const std::string& badgeID) {
    // A gone POI is refused first, so that only one warning is logged. The badge is looked for in
    // the style recorded last by _takeStyle.
    if (_isRefused("showStyleBadge") || !_hasStyleBadge("showStyleBadge", badgeID)) return;
    link().send(&LabelProtocol::showStyleBadges, itemID(), layerID(), _type, badgeID);
}

void BasicPoi::hideStyleBadge(const std::string& badgeID) {
    if (_isRefused("hideStyleBadge") || !_hasStyleBadge("hideStyleBadge", badgeID)) return;
    link().send(&LabelProtocol::hideStyleBadges, itemID(), layerID(), _type, badgeID);
}

// Needs no look at the recorded style badges, since no single badge is named; the manager is asked
// even if the style has none.
void BasicPoi::showAllStyleBadges() {
    if (_isRefused("showAllStyleBadges")) return;
    link().send(&LabelProtocol::showAllStyleBadges, itemID(), layerID(), _type);
}

void BasicPoi::hideAllStyleBadges() {
    if (_isRefused("hideAllStyleBadges")) return;
    link().send(&LabelProtocol::hideAllStyleBadges, itemID(), layerID(), _type);
}

std::int64_t BasicPoi::rank() const {
    return link().send(&LabelProtocol::getPoiRank, itemID(), layerID(), _type);
}

void BasicPoi::setRank(std::int64_t rank) {
    if (_isRefused("setRank")) return;
    link().send(&LabelProtocol::setPoiRank, rank, itemID(), layerID(), _type);
}

bool BasicPoi::clickable() const {
    return link().send(&LabelProtocol::getPoiClickable, itemID(), layerID(), _type);
}

void BasicPoi::setClickable(bool clickable) {
    if (_isRefused("setClickable")) return;
    link().send(&LabelProtocol::setPoiClickable, clickable, itemID(), layerID(), _type);
}

MapPoint Poi::position() const {
    return link().send(&LabelProtocol::getPoiPosition, itemID(), layerID());
}

void Poi::setPosition(const MapPoint& position) {
    if (_isRefused("setPosition")) return;
    if (!canGo(*this, "setPosition", position)) return;
    link().send(&LabelProtocol::setPoiPosition, position, itemID(), layerID());
}

double Poi::orientation() const {
    return link().send(&LabelProtocol::getPoiOrientation, itemID(), layerID());
}

// The angle is in radians. A faulty one is logged and not sent, so the manager keeps the old
// value.
void Poi::setOrientation(double radians) {
    if (_isRefused("setOrientation")) return;
    if (Refuses("setOrientation", itemOf(*this), angles::FaultOf(radians, "its orientation"),
                "it keeps its orientation")) {
        return;
    }
    link().send(&LabelProtocol::setPoiOrientation, radians, itemID(), layerID());
}

CGPoint Poi::pixelOffset() const {
    return link().send(&LabelProtocol::getPoiPixelOffset, itemID(), layerID());
}

void Poi::setPixelOffset(CGPoint offset) {
    if (_isRefused("setPixelOffset")) return;
    if (Refuses("setPixelOffset", itemOf(*this), offsets::FaultOf(offset, "its pixel offset"),
                "it keeps its offset")) {
        return;
    }
    link().send(&LabelProtocol::setPoiPixelOffset, offset, itemID(), layerID());
}

void Poi::moveAt(const MapPoint& position, std::uint64_t duration) {
    if (_isRefused("moveAt")) return;
    using Move = void (LabelProtocol::*)(const std::string&, const std::string&, const MapPoint&,
                                         std::uint64_t, const std::string&);
    // The position is checked before the duration, so a refused move logs no note about its
    // duration as well.
    if (!canGo(*this, "moveAt", position)) return;
    tellHeldDuration(*this, "moveAt", duration);
    // movePoi has several forms and send cannot choose among them by itself, so the cast picks the
    // one for a single position. Its last string is the view name, which send appends.
    link().send(static_cast<Move>(&LabelProtocol::movePoi), itemID(), layerID(), position,
                duration);
}

void Poi::rotateAt(double radians, std::uint64_t duration) {
    if (_isRefused("rotateAt")) return;
    if (Refuses("rotateAt", itemOf(*this), angles::FaultOf(radians, "its orientation"),
                "it keeps its orientation")) {
        return;
    }
    tellHeldDuration(*this, "rotateAt", duration);
    link().send(&LabelProtocol::rotatePoi, itemID(), layerID(), radians, duration);
}

void Poi::moveOnPath(const std::vector<MapPoint>& path, std::uint64_t duration, float cornerRadius,
                     float jumpThreshold) {
    if (_isRefused("moveOnPath")) return;
    using Move =
        void (LabelProtocol::*)(const std::string&, const std::string&, std::vector<MapPoint>,
                                std::uint64_t, float, float, const std::string&);
    // All faults of the path end in one refusal, and no part of the path is sent.
    if (!canGo(*this, "moveOnPath", faultOfPath(path, cornerRadius, jumpThreshold))) return;
    tellHeldDuration(*this, "moveOnPath", duration);
    // The cast picks the form of movePoi that takes a list of points, a corner radius and a jump
    // threshold.
    link().send(static_cast<Move>(&LabelProtocol::movePoi), itemID(), layerID(), path, duration,
                cornerRadius, jumpThreshold);
}

void Poi::moveAndRotateOnPath(const std::vector<MapPoint>& path, float baseRadian,
                              std::uint64_t duration, float cornerRadius, float jumpThreshold) {
    if (_isRefused("moveAndRotateOnPath")) return;
    if (!canGo(*this, "moveAndRotateOnPath", faultOfPath(path, cornerRadius, jumpThreshold))) {
        return;
    }
    // Checked after the path, so when both are faulty only the path is reported.
    if (Refuses("moveAndRotateOnPath", itemOf(*this), angles::FaultOf(baseRadian, "its base angle"),
                "the POI stays where it is")) {
        return;
    }
    tellHeldDuration(*this, "moveAndRotateOnPath", duration);
    link().send(&LabelProtocol::moveAndRotatePoi, itemID(), layerID(), path, baseRadian, duration,
                cornerRadius, jumpThreshold);
}

// A removed POI, or one of another view, is refused with a warning: its ID might name another one
// here.

void Poi::sharePositionWithPoi(const Poi& poi) {
    if (_isRefused("sharePositionWithPoi")) return;
    if (!isBeside(*this, link(), poi, "sharePositionWithPoi")) return;
    // The order of the addresses matters: this POI comes first, the other one second.
    link().send(&LabelProtocol::addPoiPositionShare, addressOf(*this), addressOf(poi));
}

// Only this POI is checked. The other is named by its item ID alone, without its layer, and the
// command is sent even if that POI has been removed.
void Poi::removeSharePositionWithPoi(const Poi& poi) {
    if (_isRefused("removeSharePositionWithPoi")) return;
    link().send(&LabelProtocol::removePoiPositionShare, addressOf(*this), poi.itemID());
}

void Poi::shareTransformWithPoi(const Poi& poi) {
    if (_isRefused("shareTransformWithPoi")) return;
    if (!isBeside(*this, link(), poi, "shareTransformWithPoi")) return;
    using Share = void (LabelProtocol::*)(const bridge::PoiAddress&, const bridge::PoiAddress&,
                                          const std::string&);
    // addPoiTransformShare has one form for a POI and one for a shape; the cast picks the one that
    // takes two POI addresses.
    link().send(static_cast<Share>(&LabelProtocol::addPoiTransformShare), addressOf(*this),
                addressOf(poi));
}

void Poi::removeShareTransformWithPoi(const Poi& poi) {
    if (_isRefused("removeShareTransformWithPoi")) return;
    link().send(&LabelProtocol::removePoiTransformShareWithPoi, addressOf(*this), poi.itemID());
}

void Poi::shareTransformWithShape(const Shape& shape) {
    if (_isRefused("shareTransformWithShape")) return;
    if (!isBeside(*this, shape, "shareTransformWithShape")) return;
    using Share = void (LabelProtocol::*)(const bridge::PoiAddress&, const std::string&, int,
                                          const std::string&, const std::string&);
    // The layer ID can be dereferenced here only because isBeside has refused a shape without one.
    // The shape type travels as a plain int, as this form of the command expects.
    link().send(static_cast<Share>(&LabelProtocol::addPoiTransformShare), addressOf(*this),
                shape.shapeID(), static_cast<int>(shape.shapeType()), *shape.layerID());
}

// As with POIs, the shape is not checked, and its ID alone names it; type and layer are not sent.
void Poi::removeShareTransformWithShape(const Shape& shape) {
    if (_isRefused("removeShareTransformWithShape")) return;
    link().send(&LabelProtocol::removePoiTransformShareWithShape, addressOf(*this),
                shape.shapeID());
}

}  // namespace zarvo::openapi
