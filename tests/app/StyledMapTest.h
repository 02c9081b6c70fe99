/*
 * Serves a whole small map from the test server, with tiles, style sheets and two configurations,
 * so that a test can tell from the colour of the view which style or overlay is showing. The
 * constructor sets all of it up, and the helpers then run frames until a colour appears or a
 * request arrives. A category name ties a tile to its style sheet, so serveTiles and serveFill
 * have to be given the same one.
 */
#pragma once

#include <algorithm>
#include <string>

#include "sample/tile/XgmEncoder.h"
#include "tests/support/MapViewTest.h"
#include "zarvo/app/api/MapViewInfoManager.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"

namespace zarvo::test {

/// A map of one colour: green, or blue in the style "night", under the yellow overlay "sand". Its
/// label layer has a clickable category "shops" and an unclickable one, "peaks".
class StyledMapTest : public MapViewTest {
protected:
    StyledMapTest() {
        writeAsset("svc/config/layers/label", R"([{
            "type": "label", "content": {"reader": "json_to_poi_shape"},
            "policy": {"type": "visible_node"}}])");

        serveTiles("land");
        serveTiles("sand");
        serve("/tiles/labels/", R"([{"category": "shops", "groups": []}])");
        serveFill("day", "land", "00FF00FF");
        serveFill("night", "land", "0000FFFF");
        serveFill("sand", "sand", "FFFF00FF");
        // "peaks" is unclickable simply because it has no "clickable" member.
        serve("/styles/labels", R"({"category_list": [
            {"id": "shops", "type": "label", "clickable": true, "competition": "all"},
            {"id": "peaks", "type": "label", "group": "L0", "visible_on_tilt": "tilt-only"}]})");

        // Shared by both configurations: "map" adds the overlay to these layers, and "plain" does
        // without it.
        const std::string layers = R"(
            {"id": "ground", "type": "vector", "maxLevel": 21,
             "tile": "$SERVER/tiles/land/[z]/[y]/[x]",
             "styles": [{"key": "default", "url": "$SERVER/styles/day.json"},
                        {"key": "night", "url": "$SERVER/styles/night.json"}]},
            {"id": "landcover_label", "type": "label", "maxLevel": 21,
             "tile": "$SERVER/tiles/labels/[z]/[y]/[x]",
             "styles": [{"key": "default", "url": "$SERVER/styles/labels.json"}]})";
        serveConfig("map", configDocument(layers, R"({"name": "sand", "layers": [
            {"id": "dunes", "type": "vector", "maxLevel": 21,
             "tile": "$SERVER/tiles/sand/[z]/[y]/[x]",
             "styles": [{"key": "default", "url": "$SERVER/styles/sand.json"}]}]})"));
        serveConfig("plain", configDocument(layers));
    }

    /// `members` are added to the category.
    void serveFill(const std::string& name, const std::string& category, const std::string& color,
                   const std::string& members = "") {
        // `members` lands right behind the quoted id, so it has to begin with a comma, as in `,
        // "clickable": true`. The colour is RRGGBBAA in hex: 00FF00FF is opaque green.
        serve("/styles/" + name + ".json",
              R"({"category_list": [{"id": ")" + category + '"' + members +
                  R"(}], "style_set": [)" + R"({"category_id": ")" + category +
                  R"(", "type": "LOD_set", "styles": )" + R"({"1": [{"level": 0, "color": ")" +
                  color + R"("}]}}]})");
    }

    /// Runs frames until the whole view has that colour.
    testing::AssertionResult becomes(image::Color color) {
        (void)runUntil([&] {
            const auto picture = draw();
            // Six points on the two diagonals, a cheap test for each frame. The result of the wait
            // is dropped, because the full comparison at the end decides.
            return std::ranges::all_of(kProbes,
                                       [&](int at) { return picture.at(at, at) == color; }) &&
                   std::ranges::all_of(kProbes,
                                       [&](int at) { return picture.at(at, 255 - at) == color; });
        });
        return areaIs(draw(), surface().bounds(), color);
    }

    /// Runs frames until an address that holds `text` has been requested.
    bool isRequested(const std::string& text) {
        return runUntil([&] {
            // The text may stand anywhere in the address, so "tiles/sand" matches any tile of the
            // overlay.
            return std::ranges::any_of(server().requests(), [&](const auto& request) {
                return request.target.find(text) != std::string::npos;
            });
        });
    }

    // Replaces the orientation with a turn about the x axis, so tilts do not add up and 0 looks
    // straight again. A quaternion takes half the angle: 60 degrees gives x = 0.5 and w = 0.866.
    void tilt(double radians) {
        auto& camera = *view().getSceneManager()->getCamera();
        camera.setOrientation(Quaterniond(std::sin(radians / 2), 0, 0, std::cos(radians / 2)));
        camera.updateTransform();
    }

    app::api::MapViewInfoManager& viewInfo() { return manager<app::api::MapViewInfoManager>(); }

private:
    // Both edges and the middle of a view 256 pixels wide and high.
    static constexpr int kProbes[] = {0, 128, 255};

    // One square from -4096 to 4096 both ways fills the tile with the category. Its style 1 is the
    // key "1" under which serveFill puts the colour, so the two have to change together.
    void serveTiles(const std::string& category) {
        constexpr float kEdge = 4096;
        const auto tile = sample::XgmEncoder(sample::XgmKind::Vector)
                              .addPolygons(category, {{.style = 1,
                                                       .rings = {{{-kEdge, -kEdge},
                                                                  {kEdge, -kEdge},
                                                                  {kEdge, kEdge},
                                                                  {-kEdge, kEdge}}}}})
                              .finish();
        server().serve("/tiles/" + category, {.body = {tile.begin(), tile.end()}});
    }
};

}  // namespace zarvo::test
