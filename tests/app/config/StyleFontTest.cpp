/*
 * Checks that labels first drawn in the default font change to the font of their style once it
 * arrives, and that the font is then not fetched again. The fixture serves a vector layer, a style
 * and a tile full of red "lll" labels; widestStroke measures the drawn text, which tells the two
 * fonts apart without comparing pictures. The test holds the font back on the server, looks at the
 * labels, and then lets it go.
 */
#include <algorithm>
#include <atomic>
#include <string>

#include "sample/tile/XgmEncoder.h"
#include "tests/support/BlockFont.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapViewTest.h"

namespace zarvo::app::config {
namespace {

using namespace std::chrono_literals;

class StyleFonts : public test::MapViewTest {
protected:
    StyleFonts() {
        serveConfig("map", configDocument(R"({
            "id": "base", "type": "vector", "minLevel": 6, "maxLevel": 21,
            "tile": "$SERVER/tiles/[z]/[y]/[x]",
            "styles": [{"key": "default", "url": "$SERVER/style"}]})"));
        // The label names style 1, which names font 1, which the font set maps to "Block Sans".
        // The colour has to be the red that widestStroke looks for.
        serve("/style", R"({"version": 2, "font_set": {"1": "Block Sans"},
            "category_list": [{"id": "names", "type": "label", "competition": "all"}],
            "style_set": [{"category_id": "names", "type": "label",
                           "styles": {"1": {"size": 20, "font_id": 1, "color": "#FF0000FF"}}}]})");
        server().serve("/tiles/", {.body = tileFullOfLabels()});
    }

    static std::string tileFullOfLabels() {
        std::vector<sample::XgmLabel> labels;
        // Eight steps each way, from -3500 to 3500, give 64 labels, so some are in sight whichever
        // part of the tile the view shows.
        for (float x = -3500; x < 4000; x += 1000) {
            for (float y = -3500; y < 4000; y += 1000) {
                labels.push_back({.style = 1, .lines = {{"lll"}}, .points = {{x, y}}});
            }
        }
        const auto tile =
            sample::XgmEncoder(sample::XgmKind::Vector).addLabels("names", labels).finish();
        return {tile.begin(), tile.end()};
    }

    /// The longest level run of the text's colour: a stem of an "l", or one of the blocks.
    int widestStroke() {
        const test::Picture picture = draw();
        int widest = 0;
        for (int y = 0; y < picture.height(); ++y) {
            // The run starts from 0 in each row, so strokes at the end of one row and the start of
            // the next are not joined.
            for (int x = 0, run = 0; x < picture.width(); ++x) {
                run = test::isNear(picture.at(x, y), test::kRed, 90) ? run + 1 : 0;
                widest = std::max(widest, run);
            }
        }
        return widest;
    }
};

TEST_F(StyleFonts, ReplaceTheDefaultLookOfLabelsThatAreAlreadyShown) {
    // Shared with the handler, which runs on the server's side and may still hold the flag when
    // the test body has ended.
    const auto released = std::make_shared<std::atomic<bool>>(false);
    server().route("/mapstyle/z/font/Block Sans.otf", [released](const sample::Request&) {
        return sample::Response{
            .status = test::waitUntil([&] { return released->load(); }) ? 200 : 503,
            .body = test::blockFont()};
    });

    // The network may ask again for a file that is slow to come; the font manager asks once.
    const test::LogCapture log;
    view();
    EXPECT_TRUE(runUntil([this] { return widestStroke() > 0; }));
    // Gives a font that wrongly got through time to show before the stems are measured: at most 4
    // pixels in the default font, at least 7 in the block font.
    runFor(500ms);
    EXPECT_LE(widestStroke(), 4);

    *released = true;
    EXPECT_TRUE(runUntil([this] { return widestStroke() >= 7; }));
    const auto isFont = [](const sample::Request& request) {
        return request.path.ends_with(".otf");
    };
    const auto fontRequests = std::ranges::count_if(server().requests(), isFont);
    EXPECT_GE(fontRequests, 1);

    // Once it is there, nothing asks for it again.
    runFor(1s);
    EXPECT_EQ(std::ranges::count_if(server().requests(), isFont), fontRequests);
    EXPECT_EQ(log.count("download font: Block Sans"), 1);
}

}  // namespace
}  // namespace zarvo::app::config
