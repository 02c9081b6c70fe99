/*
 * Writes the labels of one tile as JSON, in one block for each of three categories. Each block
 * scans all places of the city and keeps those that lie in the tile, belong to the category and
 * are due at the tile's level. A block is written even when it has no labels.
 */
#include "sample/map/LabelDocuments.h"

#include <string_view>

#include "sample/map/JsonText.h"
#include "sample/map/Legend.h"
#include "zarvo/math/coords/GeoCoords2.h"

namespace zarvo::sample {
namespace {

using json::array;
using json::object;
using json::Value;

/// The name of a region gives way to what lies in it.
int lastLevelOf(PlaceKind kind) {
    switch (kind) {
        case PlaceKind::City: return 13;
        case PlaceKind::Town:
        case PlaceKind::Neighbourhood: return 16;
        default: return TileFrame::kFinestLevel;
    }
}

/// What shows first ranks first. No two are equal, so the same labels always win.
Json::Int64 scoreOf(const Place& place, std::size_t index) {
    constexpr Json::Int64 kPlacesPerLevel = 100'000;
    // One level outweighs any difference in index, as long as there are fewer than 100,000 places.
    // Within a level, the earlier place scores higher: index 3 beats index 7 by 4.
    return (TileFrame::kFinestLevel + 1 - place.level) * kPlacesPerLevel -
           static_cast<Json::Int64>(index);
}

Value labelOf(const Place& place, std::size_t index, int level, Language language) {
    constexpr int kLevelsUntilLatinName = 2;

    math::coords::GeoCoords2 coords;
    // Positions are in Web Mercator metres, while the document needs degrees.
    coords.from3857(place.position);
    const Point degrees = coords.toDegreeLonLat();

    Value label = object({{"id", std::to_string(index)},
                          {"sid", std::to_string(styleOf(place.kind))},
                          {"score", scoreOf(place, index)},
                          {"x", degrees.x},
                          {"y", degrees.y},
                          {"dpNames", array({place.name.in(language)})}});
    // This relies on the order of `PlaceKind`: everything up to `Water` is prominent at once.
    // Another place that appears at level 14 gets its Latin name from level 16.
    const bool isProminent =
        place.kind <= PlaceKind::Water || level >= place.level + kLevelsUntilLatinName;
    if (language == Language::Korean && isProminent) {
        label["dpNames"].append(place.name.english);
        // Goes with the two names above, so it is set only when the second one is added.
        label["dpNameStyleOffsets"] = array({0, 1});
    }
    return label;
}

}  // namespace

std::string makeLabelDocument(const City& city, const TileFrame& frame, Language language) {
    const Bounds bounds = frame.bounds();
    const int level = frame.level();

    Value blocks = array();
    for (const char* name : {category::kRegionNames, category::kPlaces, category::kWaterNames}) {
        Value labels = array();
        // The index runs over the whole city, not over the tile's own labels, so a place keeps its
        // id and score in every tile and level.
        for (std::size_t index = 0; index < city.places.size(); ++index) {
            const Place& place = city.places[index];
            // Both ends of the level range count: a city still shows at level 13 and is gone at
            // 14. The names are compared as text, not as pointers.
            if (bounds.contains(place.position) && place.level <= level &&
                level <= lastLevelOf(place.kind) &&
                categoryOf(place.kind) == std::string_view(name)) {
                labels.append(labelOf(place, index, level, language));
            }
        }
        const Value group =
            object({{"labelType", "point"}, {"idType", "place"}, {"labels", labels}});
        blocks.append(object({{"category", name}, {"groups", array({group})}}));
    }
    return json::toText(blocks);
}

}  // namespace zarvo::sample
