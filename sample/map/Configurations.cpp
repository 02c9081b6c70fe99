/*
 * Builds the JSON that tells the map library which layers a view has and where to fetch their
 * tiles and styles. A fixed table pairs each view's name with a terrain system, a list of layers
 * and a look; a request finds its row and describes each layer with addresses under the caller's
 * origin. The terrain system also decides the tiling part of the addresses, and the look decides
 * the styles. The traffic and hill shading overlays are added to every view.
 */
#include "sample/map/Configurations.h"

#include <vector>

#include "sample/map/JsonText.h"
#include "sample/map/Legend.h"
#include "sample/map/MeshTiles.h"

namespace zarvo::sample {
namespace {

using json::array;
using json::object;
using json::Value;

struct Layer {
    /// Also the name of its tiles and of its style on the server, unless `source` gives another.
    const char* id;
    /// The name of a description in the bundle.
    const char* type;
    int minLevel;
    /// Closer views magnify the tiles of this level.
    int maxLevel;
    bool isTerrain = false;
    // Two layers can differ in id and still fetch the same kind of address: the places use the id
    // "landcover_label" but load from "places".
    const char* source = id;
};

constexpr Layer kBase{"base", "vector", 0, 18, true};
// Both limits are the same, so there is a single level of tiles, which closer views magnify.
constexpr Layer kBuildings{"buildings", "building", kFirstBuildingLevel, kFirstBuildingLevel};
constexpr Layer kPlaces{"landcover_label", "label", 6, 19, false, "places"};
constexpr Layer kAerial{"aerial", "raster", 0, 19, true};
constexpr Layer kRelief{"relief", "raster-mesh", 0, 18, true};
// The model layers offer just `kModelLevel`, since the functions that make their tiles leave every
// other level empty.
constexpr Layer kFacades{"facades", "wbn", kModelLevel, kModelLevel};
constexpr Layer kTrees{"trees", "model", kModelLevel, kModelLevel};
constexpr Layer kMonuments{"monuments", "model-lit", kModelLevel, kModelLevel};
/// The library sends the application's identity with the tiles of a layer that has this id.
constexpr Layer kTraffic{"ctt", "vector", 11, 18, false, "traffic"};
constexpr Layer kHillShading{"hill_shading", "raster-normal", 8, 16};

struct Configuration {
    std::string_view name;
    std::string terrain;
    std::vector<Layer> layers;
    /// The look of the style "default", and of "night" too unless it is "day".
    std::string look = "day";
};

// The table is built on the first call and lives until the program ends, so references into it
// stay valid.
const std::vector<Configuration>& configurations() {
    static const std::vector<Configuration> kAll{
        {"map", "quadtree_flat", {kBase, kBuildings, kPlaces}},
        {"aerial", "quadtree_flat", {kAerial, kPlaces}, "aerial"},
        {"relief", "quadtree_3d", {kRelief, kPlaces}, "aerial"},
        {"models", "quadtree_flat", {kBase, kFacades, kTrees, kMonuments, kPlaces}},
        {"regional", "grid_flat", {kBase, kBuildings, kPlaces}},
        {"regional_relief", "grid_3d", {kRelief, kPlaces}, "aerial"},
    };
    return kAll;
}

// `configuration` supplies the look and the tiling, so one layer gets different addresses in
// different views. In "regional_relief" the relief layer has its tiles under "/tiles/relief/grid/"
// and its style at "/styles/aerial/relief.json".
Value describe(const Layer& layer, const Configuration& configuration, const std::string& origin) {
    const auto style = [&](const char* key, const std::string& look) {
        return object(
            {{"key", key}, {"url", origin + "/styles/" + look + "/" + layer.source + ".json"}});
    };
    Value styles = array({style("default", configuration.look)});
    // Any other look has one style, which serves as the default alone.
    if (configuration.look == "day") styles.append(style("night", "night"));

    // Only the start of the name counts, so "grid_flat" and "grid_3d" share their tile addresses.
    const char* tiling = configuration.terrain.starts_with("grid") ? "/grid" : "/quadtree";
    return object({{"id", layer.id},
                   {"type", layer.type},
                   {"terrain", layer.isTerrain},
                   {"tile", origin + "/tiles/" + layer.source + tiling + "/[z]/[y]/[x]"},
                   {"styles", styles},
                   {"minLevel", layer.minLevel},
                   {"maxLevel", layer.maxLevel}});
}

Value describe(const Configuration& configuration, const std::string& origin) {
    // Overlays go through the same steps as the base map, so they follow the view's tiling and
    // look too.
    const auto map = [&](const std::string& name, const std::vector<Layer>& layers) {
        Value described = array();
        for (const Layer& layer : layers) {
            described.append(describe(layer, configuration, origin));
        }
        return object({{"name", name}, {"layers", described}});
    };
    const Value maps = object({
        {"basemap", map(std::string(configuration.name), configuration.layers)},
        {"overlays", array({map("traffic", {kTraffic}), map("hill_shading", {kHillShading})})},
    });
    return object({{"terrain", object({{"system", configuration.terrain}})},
                   {"technique", "map"},
                   {"maps", maps}});
}

}  // namespace

std::optional<std::string> makeConfiguration(std::string_view name, const std::string& origin) {
    for (const Configuration& configuration : configurations()) {
        // The name must match exactly; an unknown one falls through to the empty result.
        if (configuration.name == name) return json::toText(describe(configuration, origin));
    }
    return std::nullopt;
}

}  // namespace zarvo::sample
