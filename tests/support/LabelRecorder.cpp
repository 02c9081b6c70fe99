/*
 * Stands between a caller and a label manager, and writes a row to the call log for each call
 * before passing it on. The shown overloads choose what a row holds of each argument: plain values
 * go in as they are, records as an id, a count or a duration. The manager behind still gets the
 * full arguments, and its answers come back unchanged. Callbacks take a detour through the owner's
 * keep, whose result is what the manager receives. MakeLabelRecorder is the way in, since the
 * class itself is local to these lines.
 */
#include "tests/support/LabelRecorder.h"

#include <string>
#include <utility>
#include <vector>

#include "tests/support/CallLog.h"
#include "tests/support/RecordingEngineInterface.h"

namespace zarvo::test {
namespace {

using bridge::PoiAddress;

// What a row shows of each argument: values as they are, records by what tells them apart.

template <class Value>
const Value& shown(const Value& value) {
    // The fallback for any type without an overload of its own: strings, flags, numbers, layer
    // types, points, optionals, callbacks and lists of strings or points. It returns a reference,
    // so nothing is copied here.
    return value;
}

// Two calls that differ only in the other options write equal rows. A test that cares about those
// has to look at their effect instead.
const std::string& shown(const openapi::LabelLayerOptions& options) {
    return options.layerID;
}

const std::string& shown(const openapi::LodLabelLayerOptions& options) {
    return options.layerID;
}

// The poi's own id is not lost by this, as the methods that take these options get it as a
// separate argument.
const std::string& shown(const openapi::PoiOptions& option) {
    return option.styleID;
}

const std::string& shown(const openapi::WaveTextOptions& options) {
    return options.styleID;
}

// Poi "p1" on layer "stops" is shown as "stops/p1". The text is built here and so returned by
// value, unlike the ids above, which are references into their records.
std::string shown(const PoiAddress& poi) {
    return poi.layerID + "/" + poi.poiID;
}

// Of an interpolation only the duration reaches the row, as a number and not as text.
std::uint32_t shown(const openapi::AnimationInterpolation& interpolation) {
    return interpolation.duration;
}

// Three entries give "3 levels", one gives "1 levels" and an empty list "0 levels". What the
// levels contain is not shown.
std::string shown(const std::vector<openapi::PerLevelPoiStyle>& styles) {
    return std::to_string(styles.size()) + " levels";
}

std::string shown(const std::vector<openapi::PerLevelWaveTextStyle>& styles) {
    return std::to_string(styles.size()) + " levels";
}

// Shows a list of records as a list of what tells each of them apart. The constraint asks what
// shown makes of one record: if the fallback would just hand the record back, this overload drops
// out and the whole list goes into the row as it is. So PoiOptions and PoiAddress lists are
// converted, while lists of strings and of MapPoint are not. An overload for a single record must
// be declared above this one to be found, because the records' own namespaces do not hold it.
template <class Record>
requires(!std::is_same_v<decltype(shown(std::declval<const Record&>())), const Record&>) auto shown(
    const std::vector<Record>& records) {
    std::vector<std::string> written;
    for (const Record& record : records) {
        // Copies an id that came as a reference, or takes over a text that was just built. Order
        // and duplicates are kept: styles "pin", "dot", "pin" give three entries. A record whose
        // shown result cannot be made into a string does not compile here.
        written.push_back(std::string(shown(record)));
    }
    return written;
}

// PoiText has no overload for a single record, so the constrained template above would leave such
// a list as it is. This one reduces it to the words; the other members of a text do not reach the
// row.
std::vector<std::string> shown(const std::vector<openapi::PoiText>& texts) {
    std::vector<std::string> written;
    for (const auto& text : texts) {
        written.push_back(text.text);
    }
    return written;
}

// Needed for the same reason as the list of texts. A badge appears by its id alone, so two badges
// with equal ids look the same in the row.
std::vector<std::string> shown(const std::vector<openapi::PoiBadge>& badges) {
    std::vector<std::string> written;
    for (const auto& badge : badges) {
        written.push_back(badge.badgeID);
    }
    return written;
}

// Every override follows one pattern: a row with the method's name and its arguments in the order
// of the signature, the view name last, then the same call on the next manager. Keep both orders
// when adding a method, since tests compare rows by position. As the row comes first, it is there
// even when the next manager throws. Calls that the next manager makes on itself do not pass
// through here and leave no row.
class LabelRecorder final : public bridge::MapLabelManagerProtocol {
public:
    // Shares ownership of the next manager, but holds the log and the owner by reference, so both
    // must outlive the recorder.
    LabelRecorder(std::shared_ptr<MapLabelManagerProtocol> next, CallLog& calls,
                  RecordingEngineInterface& owner)
        : _next(std::move(next)), _calls(calls), _owner(owner) {}

    void createLabelLayer(const openapi::LabelLayerOptions& options,
                          const std::string& viewName) override {
        _calls.add("createLabelLayer", shown(options), shown(viewName));
        return _next->createLabelLayer(options, viewName);
    }
    // The layer id is optional, and the row gets the optional itself. A call without a layer thus
    // stays distinct from one that names a layer with an empty id.
    void removeLabelLayer(const std::optional<std::string>& layerID,
                          const std::string& viewName) override {
        _calls.add("removeLabelLayer", shown(layerID), shown(viewName));
        return _next->removeLabelLayer(layerID, viewName);
    }
    void clearAllExitTransitionLabels(const std::string& layerID,
                                      const std::string& viewName) override {
        _calls.add("clearAllExitTransitionLabels", shown(layerID), shown(viewName));
        return _next->clearAllExitTransitionLabels(layerID, viewName);
    }
    // The flag comes before the ids in the row, as it does in the signature. The setters for
    // visibility, z order and rank put their value first as well.
    void setLabelLayerClickable(bool clickable, const std::string& layerID,
                                const std::string& viewName) override {
        _calls.add("setLabelLayerClickable", shown(clickable), shown(layerID), shown(viewName));
        return _next->setLabelLayerClickable(clickable, layerID, viewName);
    }
    // Layers of this kind have method names of their own here, while many poi methods serve both
    // kinds and tell them apart by a layer type argument. A test must look for the right name in
    // the one case and the right argument in the other.
    void createLodLabelLayer(const openapi::LodLabelLayerOptions& options,
                             const std::string& viewName) override {
        _calls.add("createLodLabelLayer", shown(options), shown(viewName));
        return _next->createLodLabelLayer(options, viewName);
    }
    void removeLodLabelLayer(const std::optional<std::string>& layerID,
                             const std::string& viewName) override {
        _calls.add("removeLodLabelLayer", shown(layerID), shown(viewName));
        return _next->removeLodLabelLayer(layerID, viewName);
    }
    void clearAllExitTransitionLodLabels(const std::string& layerID,
                                         const std::string& viewName) override {
        _calls.add("clearAllExitTransitionLodLabels", shown(layerID), shown(viewName));
        return _next->clearAllExitTransitionLodLabels(layerID, viewName);
    }
    void setLodLabelLayerClickable(bool clickable, const std::string& layerID,
                                   const std::string& viewName) override {
        _calls.add("setLodLabelLayerClickable", shown(clickable), shown(layerID), shown(viewName));
        return _next->setLodLabelLayerClickable(clickable, layerID, viewName);
    }
    // The layer type goes into the row as the enum value, so an expected row has to give it as
    // that type.
    void setLayerVisible(bool visible, const std::string& layerID, openapi::LayerType layerType,
                         const std::string& viewName) override {
        _calls.add("setLayerVisible", shown(visible), shown(layerID), shown(layerType),
                   shown(viewName));
        return _next->setLayerVisible(visible, layerID, layerType, viewName);
    }
    // Getters are recorded too, so a test that compares the whole log must expect the reads as
    // well as the writes. The log is held by reference, which is why a const method can add to it.
    bool getLayerVisible(const std::string& layerID, openapi::LayerType layerType,
                         const std::string& viewName) const override {
        _calls.add("getLayerVisible", shown(layerID), shown(layerType), shown(viewName));
        return _next->getLayerVisible(layerID, layerType, viewName);
    }
    void setLayerZOrder(std::int32_t zOrder, const std::string& layerID,
                        openapi::LayerType layerType, const std::string& viewName) override {
        _calls.add("setLayerZOrder", shown(zOrder), shown(layerID), shown(layerType),
                   shown(viewName));
        return _next->setLayerZOrder(zOrder, layerID, layerType, viewName);
    }
    // The row holds the question and not the answer: the z order that comes back is to be checked
    // on the return value.
    std::int32_t getLayerZOrder(const std::string& layerID, openapi::LayerType layerType,
                                const std::string& viewName) const override {
        _calls.add("getLayerZOrder", shown(layerID), shown(layerType), shown(viewName));
        return _next->getLayerZOrder(layerID, layerType, viewName);
    }
    // Combines an optional layer id with a layer type, and both are in the row even when no layer
    // is named.
    void clearLabelLayerItems(const std::optional<std::string>& layerID,
                              openapi::LayerType layerType, const std::string& viewName) override {
        _calls.add("clearLabelLayerItems", shown(layerID), shown(layerType), shown(viewName));
        return _next->clearLabelLayerItems(layerID, layerType, viewName);
    }
    // With only a view name to show, this is among the shortest rows: the method's name and one
    // argument.
    void clearAllLabelLayers(const std::string& viewName) override {
        _calls.add("clearAllLabelLayers", shown(viewName));
        return _next->clearAllLabelLayers(viewName);
    }
    void showAllPois(const std::string& layerID, const std::string& viewName) override {
        _calls.add("showAllPois", shown(layerID), shown(viewName));
        return _next->showAllPois(layerID, viewName);
    }
    void hideAllPois(const std::string& layerID, const std::string& viewName) override {
        _calls.add("hideAllPois", shown(layerID), shown(viewName));
        return _next->hideAllPois(layerID, viewName);
    }
    void showAllLodPois(const std::string& layerID, const std::string& viewName) override {
        _calls.add("showAllLodPois", shown(layerID), shown(viewName));
        return _next->showAllLodPois(layerID, viewName);
    }
    void hideAllLodPois(const std::string& layerID, const std::string& viewName) override {
        _calls.add("hideAllLodPois", shown(layerID), shown(viewName));
        return _next->hideAllLodPois(layerID, viewName);
    }
    void showAllWaveTexts(const std::string& layerID, const std::string& viewName) override {
        _calls.add("showAllWaveTexts", shown(layerID), shown(viewName));
        return _next->showAllWaveTexts(layerID, viewName);
    }
    void hideAllWaveTexts(const std::string& layerID, const std::string& viewName) override {
        _calls.add("hideAllWaveTexts", shown(layerID), shown(viewName));
        return _next->hideAllWaveTexts(layerID, viewName);
    }
    // The levels appear as a count, so two styles of two levels each differ in the row only by
    // their style id. The next manager gets the full list.
    void createPoiStyle(const std::vector<openapi::PerLevelPoiStyle>& styles,
                        const std::string& styleID, const std::string& viewName) override {
        _calls.add("createPoiStyle", shown(styles), shown(styleID), shown(viewName));
        return _next->createPoiStyle(styles, styleID, viewName);
    }
    void removePoiStyle(const std::string& styleID, const std::string& viewName) override {
        _calls.add("removePoiStyle", shown(styleID), shown(viewName));
        return _next->removePoiStyle(styleID, viewName);
    }
    // The new style follows the layer type, and the transition flag comes after it. Three of the
    // arguments are strings, so the compiler would not notice two of them being swapped in the row
    // or in the call.
    void changePoiStyle(const std::string& poiID, const std::string& layerID,
                        openapi::LayerType layerType, const std::string& styleID, bool transition,
                        const std::string& viewName) override {
        _calls.add("changePoiStyle", shown(poiID), shown(layerID), shown(layerType), shown(styleID),
                   shown(transition), shown(viewName));
        return _next->changePoiStyle(poiID, layerID, layerType, styleID, transition, viewName);
    }
    // The texts come first, as a list of their words: two texts "Cafe" and "Open" make one
    // argument of two entries, not two arguments.
    void changePoiText(const std::vector<openapi::PoiText>& texts, const std::string& styleID,
                       const std::string& poiID, const std::string& layerID,
                       openapi::LayerType layerType, bool transition,
                       const std::string& viewName) override {
        _calls.add("changePoiText", shown(texts), shown(styleID), shown(poiID), shown(layerID),
                   shown(layerType), shown(transition), shown(viewName));
        return _next->changePoiText(texts, styleID, poiID, layerID, layerType, transition,
                                    viewName);
    }
    // The callback is shown before it is moved from; after the move its state could no longer be
    // relied on. The row therefore tells what the caller passed, and not what keep made of it.
    void createPoi(const std::string& poiID, const openapi::PoiOptions& option,
                   const openapi::MapPoint& position, const std::string& layerID,
                   openapi::LayerType layerType, Callback callback,
                   const std::string& viewName) override {
        _calls.add("createPoi", shown(poiID), shown(option), shown(position), shown(layerID),
                   shown(layerType), shown(callback), shown(viewName));
        // The next manager gets what the owner's keep returns in place of the caller's callback.
        // Passing the callback on directly would bypass the owner.
        return _next->createPoi(poiID, option, position, layerID, layerType,
                                _owner.keep(std::move(callback)), viewName);
    }
    // A batch is one row and one callback, however many pois it creates. The ids and positions go
    // in as whole lists, while the single option shared by them all appears as its style id.
    void createPois(const std::vector<std::string>& poiIDs, const openapi::PoiOptions& option,
                    const std::vector<openapi::MapPoint>& positions, const std::string& layerID,
                    openapi::LayerType layerType, Callback callback,
                    const std::string& viewName) override {
        _calls.add("createPois", shown(poiIDs), shown(option), shown(positions), shown(layerID),
                   shown(layerType), shown(callback), shown(viewName));
        return _next->createPois(poiIDs, option, positions, layerID, layerType,
                                 _owner.keep(std::move(callback)), viewName);
    }
    // Here each poi brings its own options, and the row lists their style ids in the same order:
    // options with the styles "pin" and "dot" become the list "pin", "dot". The lengths of the
    // three lists are not compared here.
    void createPoisOptions(const std::vector<std::string>& poiIDs,
                           const std::vector<openapi::PoiOptions>& options,
                           const std::vector<openapi::MapPoint>& positions,
                           const std::string& layerID, openapi::LayerType layerType,
                           Callback callback, const std::string& viewName) override {
        _calls.add("createPoisOptions", shown(poiIDs), shown(options), shown(positions),
                   shown(layerID), shown(layerType), shown(callback), shown(viewName));
        return _next->createPoisOptions(poiIDs, options, positions, layerID, layerType,
                                        _owner.keep(std::move(callback)), viewName);
    }
    // Unlike in the methods that create or remove, callback is a plain flag here. It goes into the
    // row as a bool and has nothing to do with the owner's keep.
    void showPois(std::vector<std::string> poiIDs, const std::string& layerID,
                  openapi::LayerType layerType, bool autoMove, bool callback,
                  const std::string& viewName) override {
        _calls.add("showPois", shown(poiIDs), shown(layerID), shown(layerType), shown(autoMove),
                   shown(callback), shown(viewName));
        // The list was taken by value and is moved on to spare a copy. This must stay below the
        // line that records it, or the row would be written from a list that has been emptied.
        return _next->showPois(std::move(poiIDs), layerID, layerType, autoMove, callback, viewName);
    }
    void hidePois(std::vector<std::string> poiIDs, const std::string& layerID,
                  openapi::LayerType layerType, const std::string& viewName) override {
        _calls.add("hidePois", shown(poiIDs), shown(layerID), shown(layerType), shown(viewName));
        return _next->hidePois(std::move(poiIDs), layerID, layerType, viewName);
    }
    // The removal of a single poi reports through a callback too, and so takes the same way
    // through keep as a creation.
    void removePoi(const std::string& poiID, const std::string& layerID,
                   openapi::LayerType layerType, Callback callback,
                   const std::string& viewName) override {
        _calls.add("removePoi", shown(poiID), shown(layerID), shown(layerType), shown(callback),
                   shown(viewName));
        return _next->removePoi(poiID, layerID, layerType, _owner.keep(std::move(callback)),
                                viewName);
    }
    // Records the ids as one list under a name of its own, so removing one poi through this method
    // does not look like a call of removePoi. Both the list and the callback are moved on, each
    // after the row has been made.
    void removePois(std::vector<std::string> poiIDs, const std::string& layerID,
                    openapi::LayerType layerType, Callback callback,
                    const std::string& viewName) override {
        _calls.add("removePois", shown(poiIDs), shown(layerID), shown(layerType), shown(callback),
                   shown(viewName));
        return _next->removePois(std::move(poiIDs), layerID, layerType,
                                 _owner.keep(std::move(callback)), viewName);
    }
    // The offset goes in whole, as a point, so comparing a row compares both of its coordinates.
    void setPoiPixelOffset(openapi::CGPoint offset, const std::string& poiID,
                           const std::string& layerID, const std::string& viewName) override {
        _calls.add("setPoiPixelOffset", shown(offset), shown(poiID), shown(layerID),
                   shown(viewName));
        return _next->setPoiPixelOffset(offset, poiID, layerID, viewName);
    }
    openapi::CGPoint getPoiPixelOffset(const std::string& poiID, const std::string& layerID,
                                       const std::string& viewName) const override {
        _calls.add("getPoiPixelOffset", shown(poiID), shown(layerID), shown(viewName));
        return _next->getPoiPixelOffset(poiID, layerID, viewName);
    }
    // The row keeps the badge ids only, while the full badges are moved on to the next manager. An
    // image or offset that a test cares about has to be checked further on.
    void addBadges(std::vector<openapi::PoiBadge> badges, const std::string& poiID,
                   const std::string& layerID, openapi::LayerType layerType,
                   const std::string& viewName) override {
        _calls.add("addBadges", shown(badges), shown(poiID), shown(layerID), shown(layerType),
                   shown(viewName));
        return _next->addBadges(std::move(badges), poiID, layerID, layerType, viewName);
    }
    // These are ids already, so the list goes in unchanged. A badge added and then shown therefore
    // appears in both rows in the same form, as a string in a list.
    void showBadges(std::vector<std::string> badgeIDs, const std::string& poiID,
                    const std::string& layerID, openapi::LayerType layerType,
                    const std::string& viewName) override {
        _calls.add("showBadges", shown(badgeIDs), shown(poiID), shown(layerID), shown(layerType),
                   shown(viewName));
        return _next->showBadges(std::move(badgeIDs), poiID, layerID, layerType, viewName);
    }
    void hideBadges(std::vector<std::string> badgeIDs, const std::string& poiID,
                    const std::string& layerID, openapi::LayerType layerType,
                    const std::string& viewName) override {
        _calls.add("hideBadges", shown(badgeIDs), shown(poiID), shown(layerID), shown(layerType),
                   shown(viewName));
        return _next->hideBadges(std::move(badgeIDs), poiID, layerID, layerType, viewName);
    }
    void removeBadges(std::vector<std::string> badgeIDs, const std::string& poiID,
                      const std::string& layerID, openapi::LayerType layerType,
                      const std::string& viewName) override {
        _calls.add("removeBadges", shown(badgeIDs), shown(poiID), shown(layerID), shown(layerType),
                   shown(viewName));
        return _next->removeBadges(std::move(badgeIDs), poiID, layerID, layerType, viewName);
    }
    // Takes no badge ids, and its row has none; it is not recorded as a removeBadges call with an
    // empty list.
    void clearBadges(const std::string& poiID, const std::string& layerID,
                     openapi::LayerType layerType, const std::string& viewName) override {
        _calls.add("clearBadges", shown(poiID), shown(layerID), shown(layerType), shown(viewName));
        return _next->clearBadges(poiID, layerID, layerType, viewName);
    }
    // One badge id, as a string and not as a list, and it stands behind the layer type. In
    // showBadges the ids come first.
    void showStyleBadges(const std::string& poiID, const std::string& layerID,
                         openapi::LayerType layerType, const std::string& badgeID,
                         const std::string& viewName) override {
        _calls.add("showStyleBadges", shown(poiID), shown(layerID), shown(layerType),
                   shown(badgeID), shown(viewName));
        return _next->showStyleBadges(poiID, layerID, layerType, badgeID, viewName);
    }
    void showAllStyleBadges(const std::string& poiID, const std::string& layerID,
                            openapi::LayerType layerType, const std::string& viewName) override {
        _calls.add("showAllStyleBadges", shown(poiID), shown(layerID), shown(layerType),
                   shown(viewName));
        return _next->showAllStyleBadges(poiID, layerID, layerType, viewName);
    }
    void hideStyleBadges(const std::string& poiID, const std::string& layerID,
                         openapi::LayerType layerType, const std::string& badgeID,
                         const std::string& viewName) override {
        _calls.add("hideStyleBadges", shown(poiID), shown(layerID), shown(layerType),
                   shown(badgeID), shown(viewName));
        return _next->hideStyleBadges(poiID, layerID, layerType, badgeID, viewName);
    }
    void hideAllStyleBadges(const std::string& poiID, const std::string& layerID,
                            openapi::LayerType layerType, const std::string& viewName) override {
        _calls.add("hideAllStyleBadges", shown(poiID), shown(layerID), shown(layerType),
                   shown(viewName));
        return _next->hideAllStyleBadges(poiID, layerID, layerType, viewName);
    }
    // Shares its recorded name with the overload that follows a path. This row has five arguments
    // and the other has seven, and the third is a point here but a list there.
    void movePoi(const std::string& poiID, const std::string& layerID, const openapi::MapPoint& at,
                 std::uint64_t duration, const std::string& viewName) override {
        _calls.add("movePoi", shown(poiID), shown(layerID), shown(at), shown(duration),
                   shown(viewName));
        return _next->movePoi(poiID, layerID, at, duration, viewName);
    }
    // The parameter at is a number here and not a point as in movePoi. It is recorded and passed
    // on as given, without being brought into any range.
    void rotatePoi(const std::string& poiID, const std::string& layerID, double at,
                   std::uint64_t duration, const std::string& viewName) override {
        _calls.add("rotatePoi", shown(poiID), shown(layerID), shown(at), shown(duration),
                   shown(viewName));
        return _next->rotatePoi(poiID, layerID, at, duration, viewName);
    }
    // The path is recorded point by point, since MapPoint has no shorter form among the overloads
    // above. An empty path or one with a single point is passed on like any other.
    void movePoi(const std::string& poiID, const std::string& layerID,
                 std::vector<openapi::MapPoint> onPath, std::uint64_t duration, float cornerRadius,
                 float jumpThreshold, const std::string& viewName) override {
        _calls.add("movePoi", shown(poiID), shown(layerID), shown(onPath), shown(duration),
                   shown(cornerRadius), shown(jumpThreshold), shown(viewName));
        return _next->movePoi(poiID, layerID, std::move(onPath), duration, cornerRadius,
                              jumpThreshold, viewName);
    }
    // The base angle comes between the path and the duration, so from there on the arguments lie
    // one place further back than in the row of a move along a path.
    void moveAndRotatePoi(const std::string& poiID, const std::string& layerID,
                          std::vector<openapi::MapPoint> onPath, float baseRadian,
                          std::uint64_t duration, float cornerRadius, float jumpThreshold,
                          const std::string& viewName) override {
        _calls.add("moveAndRotatePoi", shown(poiID), shown(layerID), shown(onPath),
                   shown(baseRadian), shown(duration), shown(cornerRadius), shown(jumpThreshold),
                   shown(viewName));
        return _next->moveAndRotatePoi(poiID, layerID, std::move(onPath), baseRadian, duration,
                                       cornerRadius, jumpThreshold, viewName);
    }
    // The position comes first and the poi id second, while movePoi starts with the poi id. Rows
    // of the two cannot be read by the same positions.
    void setPoiPosition(const openapi::MapPoint& position, const std::string& poiID,
                        const std::string& layerID, const std::string& viewName) override {
        _calls.add("setPoiPosition", shown(position), shown(poiID), shown(layerID),
                   shown(viewName));
        return _next->setPoiPosition(position, poiID, layerID, viewName);
    }
    // The angle is recorded as a double without rounding, so a row matches only the value that the
    // caller really passed, such as the result of its own conversion from degrees.
    void setPoiOrientation(double radians, const std::string& poiID, const std::string& layerID,
                           const std::string& viewName) override {
        _calls.add("setPoiOrientation", shown(radians), shown(poiID), shown(layerID),
                   shown(viewName));
        return _next->setPoiOrientation(radians, poiID, layerID, viewName);
    }
    // The rank keeps its 64 bits on both ways, into the row and on to the next manager.
    void setPoiRank(std::int64_t rank, const std::string& poiID, const std::string& layerID,
                    openapi::LayerType layerType, const std::string& viewName) override {
        _calls.add("setPoiRank", shown(rank), shown(poiID), shown(layerID), shown(layerType),
                   shown(viewName));
        return _next->setPoiRank(rank, poiID, layerID, layerType, viewName);
    }
    void setPoiClickable(bool clickable, const std::string& poiID, const std::string& layerID,
                         openapi::LayerType layerType, const std::string& viewName) override {
        _calls.add("setPoiClickable", shown(clickable), shown(poiID), shown(layerID),
                   shown(layerType), shown(viewName));
        return _next->setPoiClickable(clickable, poiID, layerID, layerType, viewName);
    }
    // The point returned is the next manager's own answer, not the position last recorded by
    // setPoiPosition.
    openapi::MapPoint getPoiPosition(const std::string& poiID, const std::string& layerID,
                                     const std::string& viewName) const override {
        _calls.add("getPoiPosition", shown(poiID), shown(layerID), shown(viewName));
        return _next->getPoiPosition(poiID, layerID, viewName);
    }
    double getPoiOrientation(const std::string& poiID, const std::string& layerID,
                             const std::string& viewName) const override {
        _calls.add("getPoiOrientation", shown(poiID), shown(layerID), shown(viewName));
        return _next->getPoiOrientation(poiID, layerID, viewName);
    }
    std::int64_t getPoiRank(const std::string& poiID, const std::string& layerID,
                            openapi::LayerType layerType,
                            const std::string& viewName) const override {
        _calls.add("getPoiRank", shown(poiID), shown(layerID), shown(layerType), shown(viewName));
        return _next->getPoiRank(poiID, layerID, layerType, viewName);
    }
    // The flag that is returned does not appear in the row, so reading it before and after a
    // change writes two equal rows.
    bool getPoiClickable(const std::string& poiID, const std::string& layerID,
                         openapi::LayerType layerType, const std::string& viewName) const override {
        _calls.add("getPoiClickable", shown(poiID), shown(layerID), shown(layerType),
                   shown(viewName));
        return _next->getPoiClickable(poiID, layerID, layerType, viewName);
    }
    bool getPoiIsShow(const std::string& poiID, const std::string& layerID,
                      openapi::LayerType layerType, const std::string& viewName) const override {
        _calls.add("getPoiIsShow", shown(poiID), shown(layerID), shown(layerType), shown(viewName));
        return _next->getPoiIsShow(poiID, layerID, layerType, viewName);
    }
    // Shown as a count, like the styles of a poi, but through a separate overload, as the two
    // kinds of level are different types.
    void createWaveTextStyle(const std::vector<openapi::PerLevelWaveTextStyle>& styles,
                             const std::string& styleID, const std::string& viewName) override {
        _calls.add("createWaveTextStyle", shown(styles), shown(styleID), shown(viewName));
        return _next->createWaveTextStyle(styles, styleID, viewName);
    }
    // The ids run from the text to its layer to its style. In changeWaveTextData they run the
    // other way, and as they are all strings a mix-up would still compile.
    void changeWaveTextStyle(const std::string& waveTextID, const std::string& layerID,
                             const std::string& styleID, const std::string& viewName) override {
        _calls.add("changeWaveTextStyle", shown(waveTextID), shown(layerID), shown(styleID),
                   shown(viewName));
        return _next->changeWaveTextStyle(waveTextID, layerID, styleID, viewName);
    }
    // The new text is first, then style, layer and text id. Here the text is a plain string, and
    // not a list as in changePoiText.
    void changeWaveTextData(const std::string& text, const std::string& styleID,
                            const std::string& layerID, const std::string& waveTextID,
                            const std::string& viewName) override {
        _calls.add("changeWaveTextData", shown(text), shown(styleID), shown(layerID),
                   shown(waveTextID), shown(viewName));
        return _next->changeWaveTextData(text, styleID, layerID, waveTextID, viewName);
    }
    // The options shrink to their style id, so the text's own id, the next argument, is what tells
    // two creations with one style apart. The callback is replaced by keep's result on the way on.
    void createWaveText(const openapi::WaveTextOptions& options, const std::string& waveTextID,
                        const std::string& layerID, Callback callback,
                        const std::string& viewName) override {
        _calls.add("createWaveText", shown(options), shown(waveTextID), shown(layerID),
                   shown(callback), shown(viewName));
        return _next->createWaveText(options, waveTextID, layerID, _owner.keep(std::move(callback)),
                                     viewName);
    }
    // One row holds the whole list of ids, so showing three texts in one call differs from showing
    // them in three.
    void showWaveTexts(std::vector<std::string> waveTextIDs, const std::string& layerID,
                       const std::string& viewName) override {
        _calls.add("showWaveTexts", shown(waveTextIDs), shown(layerID), shown(viewName));
        return _next->showWaveTexts(std::move(waveTextIDs), layerID, viewName);
    }
    void hideWaveTexts(std::vector<std::string> waveTextIDs, const std::string& layerID,
                       const std::string& viewName) override {
        _calls.add("hideWaveTexts", shown(waveTextIDs), shown(layerID), shown(viewName));
        return _next->hideWaveTexts(std::move(waveTextIDs), layerID, viewName);
    }
    // A single id is recorded as a string here, while removeWaveTexts records a list even when it
    // holds only one.
    void removeWaveText(const std::string& waveTextID, const std::string& layerID,
                        Callback callback, const std::string& viewName) override {
        _calls.add("removeWaveText", shown(waveTextID), shown(layerID), shown(callback),
                   shown(viewName));
        return _next->removeWaveText(waveTextID, layerID, _owner.keep(std::move(callback)),
                                     viewName);
    }
    // The callback belongs to the call as a whole: keep is called once, not once for each id.
    void removeWaveTexts(std::vector<std::string> waveTextIDs, const std::string& layerID,
                         Callback callback, const std::string& viewName) override {
        _calls.add("removeWaveTexts", shown(waveTextIDs), shown(layerID), shown(callback),
                   shown(viewName));
        return _next->removeWaveTexts(std::move(waveTextIDs), layerID,
                                      _owner.keep(std::move(callback)), viewName);
    }
    bool getWaveTextIsShow(const std::string& waveTextID, const std::string& layerID,
                           const std::string& viewName) const override {
        _calls.add("getWaveTextIsShow", shown(waveTextID), shown(layerID), shown(viewName));
        return _next->getWaveTextIsShow(waveTextID, layerID, viewName);
    }
    // The interpolation is shown as its duration, next to the pixel height and the flag. With a
    // duration of 300 and a height of 20, the row reads animator id, 300, 20, the flag and the
    // view. Interpolations that differ in anything else look alike.
    void createPoiAnimator(const std::string& animatorID,
                           openapi::AnimationInterpolation interpolation, float pixelHeight,
                           bool hideAtStop, const std::string& viewName) override {
        _calls.add("createPoiAnimator", shown(animatorID), shown(interpolation), shown(pixelHeight),
                   shown(hideAtStop), shown(viewName));
        return _next->createPoiAnimator(animatorID, interpolation, pixelHeight, hideAtStop,
                                        viewName);
    }
    void removePoiAnimator(const std::string& animatorID, const std::string& viewName) override {
        _calls.add("removePoiAnimator", shown(animatorID), shown(viewName));
        return _next->removePoiAnimator(animatorID, viewName);
    }
    void clearAllPoiAnimators(const std::string& viewName) override {
        _calls.add("clearAllPoiAnimators", shown(viewName));
        return _next->clearAllPoiAnimators(viewName);
    }
    // Each address becomes a text of layer and poi: "p1" and "p2" on layer "stops" give the list
    // "stops/p1", "stops/p2". The next manager gets the addresses themselves.
    void addPois(std::vector<PoiAddress> pois, const std::string& animatorID,
                 const std::string& viewName) override {
        _calls.add("addPois", shown(pois), shown(animatorID), shown(viewName));
        return _next->addPois(std::move(pois), animatorID, viewName);
    }
    // Names the animator only. Which pois it held has to be taken from earlier addPois rows.
    void clearAllPoisInAnimator(const std::string& animatorID,
                                const std::string& viewName) override {
        _calls.add("clearAllPoisInAnimator", shown(animatorID), shown(viewName));
        return _next->clearAllPoisInAnimator(animatorID, viewName);
    }
    void startAnimator(const std::string& animatorID, const std::string& viewName) override {
        _calls.add("startAnimator", shown(animatorID), shown(viewName));
        return _next->startAnimator(animatorID, viewName);
    }
    void stopAnimator(const std::string& animatorID, const std::string& viewName) override {
        _calls.add("stopAnimator", shown(animatorID), shown(viewName));
        return _next->stopAnimator(animatorID, viewName);
    }
    // The answer comes from the next manager at the time of the call; the recorder does not work
    // it out from the start and stop calls that it has seen.
    bool getIsStartAnimator(const std::string& animatorID,
                            const std::string& viewName) const override {
        _calls.add("getIsStartAnimator", shown(animatorID), shown(viewName));
        return _next->getIsStartAnimator(animatorID, viewName);
    }
    // Both pois are given with their layers, the one that shares first: "stops/p1", then
    // "cars/c1". Swapping them makes a different row.
    void addPoiPositionShare(const PoiAddress& poi, const PoiAddress& withPoi,
                             const std::string& viewName) override {
        _calls.add("addPoiPositionShare", shown(poi), shown(withPoi), shown(viewName));
        return _next->addPoiPositionShare(poi, withPoi, viewName);
    }
    // The second poi is a bare id here, where the call that adds the share takes a full address.
    // The two rows therefore show the same poi as "c1" and as "cars/c1".
    void removePoiPositionShare(const PoiAddress& poi, const std::string& withPoi,
                                const std::string& viewName) override {
        _calls.add("removePoiPositionShare", shown(poi), shown(withPoi), shown(viewName));
        return _next->removePoiPositionShare(poi, withPoi, viewName);
    }
    // Recorded under the same name as the overload for shapes. Three arguments mean a poi as the
    // partner, five mean a shape.
    void addPoiTransformShare(const PoiAddress& poi, const PoiAddress& withPoi,
                              const std::string& viewName) override {
        _calls.add("addPoiTransformShare", shown(poi), shown(withPoi), shown(viewName));
        return _next->addPoiTransformShare(poi, withPoi, viewName);
    }
    // Removal has a name for each kind of partner, unlike the adding, so here the name alone tells
    // a poi from a shape.
    void removePoiTransformShareWithPoi(const PoiAddress& poi, const std::string& withPoi,
                                        const std::string& viewName) override {
        _calls.add("removePoiTransformShareWithPoi", shown(poi), shown(withPoi), shown(viewName));
        return _next->removePoiTransformShareWithPoi(poi, withPoi, viewName);
    }
    // The shape is spread over three arguments, its id, a type as a plain int and its layer, and
    // is not joined into one text as a poi's address is.
    void addPoiTransformShare(const PoiAddress& poi, const std::string& withShape, int shapeType,
                              const std::string& shapeLayerID,
                              const std::string& viewName) override {
        _calls.add("addPoiTransformShare", shown(poi), shown(withShape), shown(shapeType),
                   shown(shapeLayerID), shown(viewName));
        return _next->addPoiTransformShare(poi, withShape, shapeType, shapeLayerID, viewName);
    }
    // Only the shape's id is given; the type and layer that were needed to add the share are not
    // part of this call or its row.
    void removePoiTransformShareWithShape(const PoiAddress& poi, const std::string& withShape,
                                          const std::string& viewName) override {
        _calls.add("removePoiTransformShareWithShape", shown(poi), shown(withShape),
                   shown(viewName));
        return _next->removePoiTransformShareWithShape(poi, withShape, viewName);
    }

private:
    // Every override calls through this pointer without a check, so it must not be null.
    std::shared_ptr<MapLabelManagerProtocol> _next;
    CallLog& _calls;
    // Used for the callbacks alone; the rows do not depend on it.
    RecordingEngineInterface& _owner;
};

}  // namespace

// Returns the recorder as the protocol it wraps, so it can be put wherever the next manager would
// go. The caller has to keep the log and the owner alive for as long as anyone holds the result.
std::shared_ptr<bridge::MapLabelManagerProtocol> MakeLabelRecorder(
    std::shared_ptr<bridge::MapLabelManagerProtocol> next, CallLog& calls,
    RecordingEngineInterface& owner) {
    return std::make_shared<LabelRecorder>(std::move(next), calls, owner);
}

}  // namespace zarvo::test
