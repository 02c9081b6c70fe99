#pragma once
#pragma GCC visibility push(default)

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "zarvo/openapi/event/EventParams.h"
#include "zarvo/openapi/event/ZVEvent.h"
#include "zarvo/openapi/geo/MapPoint.h"
#include "zarvo/openapi/label/Label.h"
#include "zarvo/openapi/label/LabelLayerOptions.h"
#include "zarvo/openapi/label/PoiStyle.h"
#include "zarvo/platform/Visibility.h"

namespace zarvo::openapi {

class Shape;

/// What POIs of both kinds of layer offer: an icon with badges and lines of text at one place.
class BasicPoi : public Label {
public:
    void show() override;
    void hide() override;
    [[nodiscard]] bool isShow() const override;

    /// Shows it, and first moves the camera just far enough to show it whole. The callback runs
    /// when that move is over, also when no move was needed, and at once when the call is refused.
    void showWithAutoMove(std::function<void()> callback = {});

    /// Also shows the new style's badges. A style that has not been added is refused with a
    /// warning, and the POI keeps its look.
    void changeStyle(const std::string& styleID, bool enableTransition = false) override;
    void changeTextAndStyle(const std::vector<PoiText>& texts, const std::string& styleID,
                            bool enableTransition = false);

    // Badges of this POI, which start hidden. An ID that this POI has added already is refused,
    // and one that it has not is passed over.

    void addBadge(const PoiBadge& badge);
    void addBadges(const std::vector<PoiBadge>& badges);
    void removeBadge(const std::string& badgeID);
    void removeAllBadge();
    void showBadge(const std::string& badgeID);
    void showBadges(const std::vector<std::string>& badgeIDs);
    void hideBadge(const std::string& badgeID);
    void hideBadges(const std::vector<std::string>& badgeIDs);

    // Badges of its style, by ID. An ID that its style lacks is refused with a warning.

    void showStyleBadge(const std::string& badgeID);
    void hideStyleBadge(const std::string& badgeID);
    void showAllStyleBadges();
    void hideAllStyleBadges();

    /// Higher ranks are placed first.
    [[nodiscard]] std::int64_t rank() const;
    void setRank(std::int64_t rank);

    /// Whether taps on it are reported.
    [[nodiscard]] bool clickable() const;
    void setClickable(bool clickable);

    /// With a PoiInteractionEventParam, before the map's delegate hears of the tap.
    EventHandle addPoiTappedEventHandler(const auto& target, auto handler) {
        return _tappedEvent.addHandler(target, std::move(handler));
    }

protected:
    BasicPoi(LabelLink link, std::string layerID, std::string itemID, LayerType type)
        : Label(std::move(link), std::move(layerID), std::move(itemID)), _type(type) {}

    [[nodiscard]] LayerType _layerType() const { return _type; }
    /// Whether the call must be refused because the POI, its layer or its view has been removed;
    /// if so, it has warned.
    ZARVO_LIBRARY_ONLY [[nodiscard]] bool _isRefused(const char* operation) const;

private:
    friend class LabelRegistry;
    /// Only the map view raises the tap event, when the engine reports a tap on this POI.
    friend class ZarvoMap;
    void firePoiTappedEvent(const PoiInteractionEventParam& param) const {
        _tappedEvent.raise(param);
    }

    /// The warnings of the badge bookkeeping; those of level-of-detail POIs are silent. A badge
    /// that cannot be drawn is told of on both.
    ZARVO_LIBRARY_ONLY void _warn(const std::string& warning) const;
    /// Takes the style, if it has been added; if not, it has warned that the call is refused.
    ZARVO_LIBRARY_ONLY [[nodiscard]] bool _takeStyle(const char* operation,
                                                     const std::string& styleID);
    /// Whether its style has the badge; if not, it has warned that the call is refused.
    ZARVO_LIBRARY_ONLY [[nodiscard]] bool _hasStyleBadge(const char* operation,
                                                         const std::string& badgeID) const;
    ZARVO_LIBRARY_ONLY [[nodiscard]] bool _hasBadge(const std::string& badgeID) const;
    ZARVO_LIBRARY_ONLY [[nodiscard]] std::vector<std::string> _recorded(
        const std::vector<std::string>& ids) const;

    LayerType _type;
    /// The badges added through this POI, not those of its style.
    std::optional<std::set<std::string>> _badgeIDs;
    /// The style it was last given, and the IDs of that style's badges; null for a style that had
    /// not been added when it was given.
    std::string _styleID;
    std::shared_ptr<const std::set<std::string>> _styleBadgeIDs;
    ZVEvent<PoiInteractionEventParam> _tappedEvent;
};

/// A POI of a LabelLayer, which can also move, turn and carry other objects along. Angles are in
/// radians, counter-clockwise, and durations in milliseconds.
class Poi final : public BasicPoi {
public:
    Poi(LabelLink link, std::string layerID, std::string itemID)
        : BasicPoi(std::move(link), std::move(layerID), std::move(itemID), LayerType::labelLayer) {}

    /// Where it is, also halfway through a move.
    [[nodiscard]] MapPoint position() const;
    /// Ends a move that is under way.
    void setPosition(const MapPoint& position);

    [[nodiscard]] double orientation() const;
    /// Ends a turn that is under way. Objects that share its transform do not turn with it.
    void setOrientation(double radians);

    /// Where it is drawn from its place, in screen pixels.
    [[nodiscard]] CGPoint pixelOffset() const;
    void setPixelOffset(CGPoint offset);

    void moveAt(const MapPoint& position, std::uint64_t duration);
    void rotateAt(double radians, std::uint64_t duration);
    /// Along the points, from where it is, with its corners rounded by `cornerRadius` EPSG:3857
    /// metres. A path of only two points that is longer than `jumpThreshold` such metres is jumped,
    /// not travelled. A path given while another is under way continues it.
    void moveOnPath(const std::vector<MapPoint>& path, std::uint64_t duration,
                    float cornerRadius = 4, float jumpThreshold = 200);
    /// The same, turning with the path; `baseRadian` is its heading where the path gives none.
    void moveAndRotateOnPath(const std::vector<MapPoint>& path, float baseRadian,
                             std::uint64_t duration, float cornerRadius = 4,
                             float jumpThreshold = 200);

    /// The other POI, of a label layer of the same map, takes this one's place from its next move
    /// on. Sharing the transform also passes on its animated turns. A removed POI, or one of
    /// another map, is refused with a warning.
    void sharePositionWithPoi(const Poi& poi);
    void removeSharePositionWithPoi(const Poi& poi);
    void shareTransformWithPoi(const Poi& poi);
    void removeShareTransformWithPoi(const Poi& poi);
    /// A shape of a shape layer of the same map; cut-outs of the dim screen, removed shapes and
    /// those of other maps are refused with a warning.
    void shareTransformWithShape(const Shape& shape);
    void removeShareTransformWithShape(const Shape& shape);
};

/// A POI of a LodLabelLayer. It stays where it was put.
class LodPoi final : public BasicPoi {
public:
    LodPoi(LabelLink link, std::string layerID, std::string itemID)
        : BasicPoi(std::move(link), std::move(layerID), std::move(itemID),
                   LayerType::lodLabelLayer) {}
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
