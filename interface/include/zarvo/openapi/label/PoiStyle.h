#pragma once
#pragma GCC visibility push(default)

// What POIs are made and drawn from: values, copied at the call. A style is registered once per map
// under its ID, and POIs name it by that ID.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zarvo/openapi/Platform.h"
#include "zarvo/openapi/label/TextStyle.h"

namespace zarvo::openapi {

/// How a POI's orientation is applied.
enum class PoiTransformType {
    /// Turns with the map.
    map = 0,
    /// Keeps its angle on the screen.
    screen = 1,
    /// Turns with the map, but is turned over rather than shown upside down.
    upright = 2,
    /// Lies flat on the ground, as `decal` does.
    mapDecal = 3,
    /// Lies flat on the ground.
    decal = 4,
};

/// Where a POI's text stands beside its icon.
enum class PoiTextLayout { center = 0, top = 1, bottom = 2, left = 3, right = 4 };

/// How an icon or a text appears and goes.
enum class TransitionType { none = 0, fade = 1, scale = 2 };

struct PoiTransition {
    TransitionType entrance = TransitionType::none;
    TransitionType exit = TransitionType::none;
};

/// One line of a POI's text, drawn with the level's line style of index `styleIndex`.
struct PoiText {
    std::string text{};
    std::uint64_t styleIndex = 0;
};

struct PoiOptions {
    /// Absent lets the layer make one up.
    std::optional<std::string> itemID{};
    std::string styleID{};

    /// Higher ranks are placed first.
    std::int64_t rank = 0;

    /// Whether taps on it are reported.
    bool clickable = false;

    PoiTransformType transformType = PoiTransformType::map;

    /// From top to bottom.
    std::vector<PoiText> texts{};

    void addText(PoiText text) { texts.push_back(std::move(text)); }
};

/// A small image on a POI's icon.
struct PoiBadge {
    /// Unique within its POI.
    std::string badgeID{};
    std::optional<UIImage> image{};

    /// Where the badge's centre lies on the icon, in fractions of its size from the top left.
    CGPoint offset{};

    /// Higher ones are drawn over lower ones.
    std::int64_t zOrder = 0;
};

struct PoiIconStyle {
    /// Absent draws the POI's text in the icon's place, centred on the position.
    std::optional<UIImage> symbol{};

    /// The point of the image that stands on the POI's position, in fractions of its size from the
    /// top left.
    CGPoint anchorPoint{0.5, 0.5};

    PoiTransition transition{};
    bool enableEntranceTransition = false;
    bool enableExitTransition = false;
    /// The entrance switch under the name that hosts read it by.
    [[nodiscard]] bool enableEntranceTransiion() const { return enableEntranceTransition; }

    /// Shown and hidden by their IDs on each POI of the style.
    std::vector<PoiBadge> badges{};
};

struct PoiTextLineStyle {
    TextStyle textStyle{.strokeThickness = 2, .strokeColor = UIColor::white()};

    /// Where the text may stand, in order of preference. None puts it below the icon.
    std::vector<PoiTextLayout> textLayouts{};
};

struct PoiTextStyle {
    /// By the `styleIndex` of a POI's texts.
    std::vector<PoiTextLineStyle> textLineStyles{};
    PoiTransition transition{};
    bool enableEntranceTransition = false;
    bool enableExitTransition = false;
    /// The entrance switch under the name that hosts read it by.
    [[nodiscard]] bool enableEntranceTransiion() const { return enableEntranceTransition; }
};

/// A POI's look from zoom level `level` on.
struct PerLevelPoiStyle {
    PoiIconStyle iconStyle{};

    /// Absent shows no text at these levels.
    std::optional<PoiTextStyle> textStyle{};

    /// Room kept free around the icon and the text, in pixels of a screen of scale 2.
    float padding = 0;

    /// The engine keeps levels in 32 bits: one beyond them stands at the nearer end, where it
    /// never applies or always does, and addPoiStyle says so.
    std::int64_t level = 0;
};

/// One entry at level 0 holds at every level. Give entries in ascending level order.
struct PoiStyle {
    std::string styleID{};
    std::vector<PerLevelPoiStyle> styles{};
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
