/*
 * Builds the JSON style documents that tell the map how to draw each kind of feature. A
 * StyleDocument gathers categories in drawing order; each begin call opens one, and the add calls
 * after it fill that one, so the order of calls decides what covers what. Looks come either as a
 * single entry for all levels or, through byLevel, as one entry per level with widths from a
 * table. The style keys come from styleOf and the category names from the legend, and both have to
 * match what the tiles contain.
 */
#include "sample/map/Styles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>

#include "sample/map/Icons.h"
#include "sample/map/JsonText.h"
#include "sample/map/Legend.h"
#include "zarvo/base/toolkit/Base64.h"

namespace zarvo::sample {
namespace {

using json::array;
using json::object;
using json::Value;
using enum RoadClass;

// Ties the font_id of each text to the entry that makePlaceStyle may write into font_set.
constexpr int kFontId = 1;
// Both the footprints and the building meshes get their styles by going through this list, so a
// fabric missing here would have no style in either.
constexpr std::array kFabrics{Fabric::Towers, Fabric::Courtyards, Fabric::Houses,
                              Fabric::Slabs,  Fabric::Sheds,      Fabric::Halls};

/// The levels that the tables of widths cover.
constexpr int kFirstTableLevel = 10;
// Sets the length of the rows in widthAt. After raising it each row needs another number, as the
// compiler fills a short row with 0.
constexpr int kLastTableLevel = 20;
using Widths = std::array<int, kLastTableLevel - kFirstTableLevel + 1>;

/// Without the casing. Roads are drawn wider than life until level 17, and true to it beyond.
int widthAt(RoadClass roadClass, int level) {
    // clang-format off
    constexpr auto kWidths = std::to_array<Widths>({
        // 10 11 12 13 14  15  16  17  18   19   20
        {  0, 0, 0, 0, 0,  0,  2,  4,  7,  12,  22},  // footpath
        {  0, 0, 0, 0, 2,  3,  6, 11, 22,  44,  88},  // local
        {  0, 0, 2, 3, 5,  8, 13, 22, 42,  84, 168},  // secondary
        {  2, 2, 3, 5, 8, 12, 19, 33, 62, 122, 240},  // primary
        {  3, 4, 5, 7, 9, 14, 22, 38, 72, 140, 246},  // motorway
    });
    // clang-format on
    return kWidths[static_cast<int>(roadClass)][level - kFirstTableLevel];
}

// The thickness on one side of the road. The comparison relies on RoadClass running from Footpath
// up to Motorway, as does the row index in widthAt. A local road gets 0 at level 14, 1 at 15 and 2
// at 17; a primary road gets 1 at 13 and 2 at 14.
int casingAt(RoadClass roadClass, int level) {
    if (roadClass == Footpath || (roadClass == Local && level < 15)) return 0;
    return level < (roadClass <= Secondary ? 17 : 14) ? 1 : 2;
}

// Red, green, blue and then a fixed opaque alpha: 0xA9D3EE becomes #A9D3EEFF. The mask keeps the
// number to six digits, so the text fits the buffer with its closing zero.
std::string hex(Rgb color) {
    std::array<char, sizeof "#RRGGBBAA"> text{};
    std::snprintf(text.data(), text.size(), "#%06XFF", color & 0xFFFFFF);
    return text.data();
}

Value line(Rgb color, int width) {
    return object({{"color", hex(color)}, {"size", width}});
}

// Starts from the plain line and adds the stroke, so `width` is that of the fill alone.
Value casedLine(const CasedColor& color, int width, int casing) {
    Value look = line(color.fill, width);
    look["stroke_size"] = casing;
    look["stroke_color"] = hex(color.casing);
    return look;
}

/// A fill has hard edges; an outline in its own colour smooths them.
Value smoothFill(Rgb color) {
    return casedLine({color, color}, 1, 1);
}

// Wraps the one look in a list, the same form that byLevel returns, so add takes either.
Value atAllLevels(Value look) {
    look["level"] = 0;
    return array({look});
}

/// The view changes style levels half a level later than tile levels, so the look for the tiles of
/// a level belongs to the style level before it.
Value byLevel(const std::function<Value(int level)>& lookAt) {
    Value looks = array();
    for (int level = kFirstTableLevel; level <= kLastTableLevel; ++level) {
        Value look = lookAt(level);
        // The look for level 16 is filed under 15. The first one goes to 0 instead of 9, so that
        // it also serves the levels below the table.
        look["level"] = level == kFirstTableLevel ? 0 : level - 1;
        looks.append(std::move(look));
    }
    return looks;
}

// Sizes are rounded because magnification can make them fractional: 23 at 1.5 is 34.5 and becomes
// 35.
Value text(double size, Rgb color, Rgb halo, double haloWidth = 3) {
    return object({{"size", std::round(size)},
                   {"color", hex(color)},
                   {"stroke_size", std::round(haloWidth)},
                   {"stroke_color", hex(halo)},
                   {"font_id", kFontId}});
}

/// Collects a style's categories, each above the one before, and their styles.
class StyleDocument {
public:
    explicit StyleDocument(int firstOrder = 100) : _order(firstOrder) {}

    [[nodiscard]] Value& root() { return _root; }

    /// Returns the category's entry, for further settings.
    Value& beginCategory(const std::string& id, const std::string& type) {
        // A category needs an entry in both lists under the same id: its styles go into style_set,
        // its place in the drawing order into category_list. The order is raised before use, so
        // with the default start the first category gets 110.
        _root["style_set"].append(object({{"category_id", id},
                                          {"type", "LOD_set"},
                                          {"category_type", type},
                                          {"styles", object({})}}));
        return _root["category_list"].append(
            object({{"id", id}, {"name", id}, {"type", type}, {"z_order", _order += kOrderStep}}));
    }

    // Label categories differ from others in the competition setting alone.
    Value& beginLabelCategory(const std::string& id) {
        Value& entry = beginCategory(id, "label");
        entry["competition"] = "all";
        return entry;
    }

    /// The styles of the category begun last.
    [[nodiscard]] Value& collection() { return _root["style_set"][_root["style_set"].size() - 1]; }

    // A category must have been begun. The key is the kind's number from styleOf, so kinds of
    // different enums that share a category need different numbers, and adding a number again
    // replaces its levels.
    void add(auto kind, Value levels) {
        collection()["styles"][std::to_string(styleOf(kind))] = std::move(levels);
    }

    [[nodiscard]] std::string finish() const { return json::toText(_root); }

private:
    static constexpr int kOrderStep = 10;

    Value _root = object({{"version", 1}});
    // The z_order of the category begun last, or the starting value before the first.
    int _order;
};

void addLand(StyleDocument& style, const Palette& palette) {
    style.beginCategory(category::kGround, "vector");
    style.add(Ground::Sea, atAllLevels(smoothFill(palette.water)));
    style.add(Ground::Land, atAllLevels(smoothFill(palette.land)));

    using enum AreaKind;
    style.beginCategory(category::kLandCover, "vector");
    for (const AreaKind kind :
         {Forest, Housing, Commerce, Industry, Campus, Park, Plaza, Water, Island}) {
        style.add(kind, atAllLevels(smoothFill(palette.colorOf(kind))));
    }

    // The counterpart of the tilt-only meshes in makeBuildingStyle, so a building is shown either
    // flat or raised.
    style.beginCategory(category::kFootprints, "vector")["visible_on_tilt"] = "top-view-only";
    for (const Fabric fabric : kFabrics) {
        style.add(fabric, atAllLevels(casedLine(palette.footprint, 1, 1)));
    }
}

void addRoads(StyleDocument& style, const Palette& palette) {
    const auto addFill = [&](RoadClass road) {
        style.add(road, byLevel([&](int level) {
                      return line(palette.colorOf(road).fill, widthAt(road, level));
                  }));
    };

    // Casings are wider lines in a category below all the fills, so the fills of crossing roads
    // join without an edge between them. Footpaths have no fill further up; with a casing of 0
    // they are drawn here at their plain width.
    style.beginCategory(category::kCasings, "vector");
    for (const RoadClass road : {Footpath, Local, Secondary, Primary}) {
        style.add(road, byLevel([&](int level) {
                      // The casing shows on both sides, hence twice. A primary road at level 16 is
                      // 19 + 2 * 2 = 23 wide, and its fill of 19 leaves 2 on either side.
                      return line(palette.colorOf(road).casing,
                                  widthAt(road, level) + 2 * casingAt(road, level));
                  }));
    }
    style.beginCategory(category::kStreets, "vector");
    addFill(Local);
    addFill(Secondary);
    // A category of its own puts primary roads above the streets that meet them. Motorways follow
    // in addViaducts.
    style.beginCategory(category::kMainRoads, "vector");
    addFill(Primary);
}

void addViaducts(StyleDocument& style, const Palette& palette) {
    // Gives 2 up to level 13, 5 at level 16 and 9 at level 20. The lower limit of 2 keeps the
    // dashes, which are one narrower, from vanishing.
    const auto trackAt = [](int level) { return std::clamp(level - 11, 2, 10); };

    style.beginCategory(category::kViaducts, "vector");
    // The dashes are set on the category begun last, so this has to follow beginCategory. The
    // dash_id below refers to this set.
    style.collection()["dash_set"] =
        object({{"scale", 1}, {"pattern", array({object({{"dash_array", array({14, 14})}})})}});
    style.add(Railway::Bed,
              byLevel([&](int level) { return line(palette.railway.casing, trackAt(level) + 1); }));
    style.add(Railway::Dashes, byLevel([&](int level) {
                  Value look = line(palette.railway.fill, trackAt(level) - 1);
                  look["dash_id"] = 1;
                  return look;
              }));
    // Unlike the roads on the ground, the casing is part of the line itself, so a motorway keeps
    // its edges where it passes over other roads.
    style.add(Motorway, byLevel([&](int level) {
                  return casedLine(palette.motorway, widthAt(Motorway, level),
                                   casingAt(Motorway, level));
              }));
}

void addRoadNames(StyleDocument& style, const Palette& palette) {
    style.beginLabelCategory(category::kRoadNames);
    for (const RoadClass road : {Local, Secondary, Primary, Motorway}) {
        // By day, the larger roads get 0x535963, halfway between 0x3A404A and 0x6C727C.
        const Rgb color =
            road == Local ? palette.faintText : blend(palette.text, palette.faintText, 0.5);
        style.add(road, atAllLevels(text(road == Local ? 20 : 22, color, palette.halo, 2)));
    }
}

// The icons lie side by side in one image, all at the top and equally large, so `left` alone tells
// them apart. The selector's keys are the names that makePlaceStyle writes into icon_image.
Value iconSet(const IconAtlas& atlas) {
    Value selector = object({});
    for (const Icon& icon : atlas.icons) {
        selector[icon.name] =
            object({{"x", icon.left}, {"y", 0}, {"width", atlas.side}, {"height", atlas.side}});
    }
    const auto encoded =
        base::toolkit::Base64::Encode(std::string(atlas.png.begin(), atlas.png.end()));
    // The encoder's text ends in a zero byte.
    return object({{"image", encoded->text().data()}, {"selector", selector}});
}

}  // namespace

// The order of the calls is the drawing order: the ground gets 110, and the road names, begun
// last, get 180.
std::string makeBaseStyle(const Palette& palette) {
    StyleDocument style;
    addLand(style, palette);
    addRoads(style, palette);
    addViaducts(style, palette);
    addRoadNames(style, palette);
    return style.finish();
}

std::string makeBuildingStyle(const Palette& palette) {
    StyleDocument style;
    style.beginCategory(category::kBuildings, "vector-mesh")["visible_on_tilt"] = "tilt-only";
    for (const Fabric fabric : kFabrics) {
        // A copy for each fabric, so the tint of the towers does not carry over to the next one.
        CasedColor color = palette.building;
        if (fabric == Fabric::Towers) color.fill = blend(color.fill, palette.water, 0.1);
        // From afar, the edges of low buildings would only be noise.
        const int firstEdgedLevel = fabric == Fabric::Towers ? kFirstBuildingLevel : 18;
        // Below the first edged level the stroke size is 0; the fill stays the same.
        style.add(fabric, byLevel([&](int level) {
                      return casedLine(color, 1, level >= firstEdgedLevel ? 1 : 0);
                  }));
    }
    return style.finish();
}

std::string makeTrafficStyle(const Palette& palette) {
    using enum Traffic;
    StyleDocument style;
    style.beginCategory(category::kTraffic, "vector");
    // The colours of the flow are the same in every palette; just the halo around them changes.
    for (const auto& [flow, color] :
         {std::pair<Traffic, Rgb>{Free, 0x4DBB6B}, {Slow, 0xF5A623}, {Jammed, 0xE0473D}}) {
        style.add(flow, byLevel([&, color = color](int level) {
                      // The width is 3 up to level 13, 9 at level 16 and 14 from level 19.
                      return casedLine({color, palette.halo}, std::clamp(2 * level - 23, 3, 14), 1);
                  }));
    }
    return style.finish();
}

std::string makePlaceStyle(const Palette& palette, double magnification, const std::string& font) {
    // Chosen around the 180 that road names get in makeBaseStyle.
    constexpr int kOrderBelowRoadNames = 50;
    constexpr int kOrderAboveRoadNames = 300;
    constexpr double kIconSide = 38;

    // The second format is for the Latin name below a Korean one.
    const auto label = [&](double size, Rgb color) {
        const double halo = 3 * magnification;
        // The second line is 0.7 of the first but at least 18 before magnification: 40 gives 28,
        // while 23 would give 16.1 and gets 18.
        return object({{"text", array({text(size * magnification, color, palette.halo, halo),
                                       text(std::max(0.7 * size, 18.0) * magnification, color,
                                            palette.halo, halo)})},
                       {"anchor", "center"}});
    };
    // One atlas supplies the image, the names, the colours and the kinds, so the icon set and the
    // place styles below cannot disagree.
    const IconAtlas atlas(static_cast<int>(kIconSide * magnification), palette.halo);

    StyleDocument style(kOrderAboveRoadNames);
    style.root()["icon_set"] = iconSet(atlas);
    // Without a font the set is left out altogether, though the texts still carry kFontId.
    if (!font.empty()) style.root()["font_set"][std::to_string(kFontId)] = font;

    // This group is drawn before the buildings. So would be every category below it.
    Value& waterNames = style.beginLabelCategory(category::kWaterNames);
    waterNames["group"] = "L0";
    // Replaces the 310 that the category was given when it was begun. The counter goes on
    // regardless, so region names get 320 and places 330.
    waterNames["z_order"] = kOrderBelowRoadNames;
    style.add(PlaceKind::Water, atAllLevels(label(26, palette.waterText)));

    style.beginLabelCategory(category::kRegionNames);
    style.add(PlaceKind::City, atAllLevels(label(40, palette.text)));
    style.add(PlaceKind::Town, atAllLevels(label(27, palette.text)));
    style.add(PlaceKind::Neighbourhood, atAllLevels(label(26, palette.faintText)));

    style.beginLabelCategory(category::kPlaces)["clickable"] = true;
    for (const Icon& icon : atlas.icons) {
        // Starts from a centred label and then overrides its anchor, as the text has to leave room
        // for the icon.
        Value look = label(23, blend(icon.color, palette.placeText, 0.5));
        look["anchor"] = "all";
        look["icon_image"] = icon.name;
        style.add(icon.kind, atAllLevels(look));
    }
    return style.finish();
}

// The category is listed with an empty set of styles.
std::string makeBareStyle(const std::string& category, const std::string& type) {
    StyleDocument style;
    style.beginCategory(category, type);
    return style.finish();
}

}  // namespace zarvo::sample
