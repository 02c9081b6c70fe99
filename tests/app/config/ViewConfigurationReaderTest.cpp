/*
 * Feeds configuration documents as plain text to the JSON reader for map views and checks the
 * ViewResult that comes out, with no server or view manager between. The free function document()
 * puts the text together from fragments, deliver() runs the reader and insists on one answer, and
 * read() turns the reader's null data into a null pointer. The tests cover the order of overlays,
 * the terrain's overridden values, layer addresses and the documents that are refused.
 */
#include <string>

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"
#include "zarvo/app/config/builder/ViewResult.h"
#include "zarvo/app/config/builder/ViewResultMakers.h"
#include "zarvo/base/command/Command.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/content/factory/MapReaderFactory.h"
#include "zarvo/content/reader/ITypeReader.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/TerrainOption.h"

namespace zarvo::test {
namespace {

using app::config::builder::ViewResult;
using base::object::IObject;

/// A map view's configuration document read as the map view manager reads it, on a device whose
/// display scale ratio is 1.5.
class ViewConfigurationReader : public EngineTest {
protected:
    ViewConfigurationReader() : EngineTest(64, 64, 1.5F) {}

    /// What the reader delivers, once, before `read` returns.
    std::shared_ptr<IObject> deliver(const std::string& document) {
        std::shared_ptr<IObject> delivered;
        int calls = 0;
        // The callback writes to locals by reference, so the reader has to call it before read
        // returns; the count also catches a second delivery.
        reader->read(base::container::ByteArray::CopyOf(std::string_view(document)),
                     std::make_shared<base::command::Command>(), [&](const auto& result) {
                         delivered = result;
                         ++calls;
                     });
        EXPECT_EQ(calls, 1) << document;
        EXPECT_NE(delivered, nullptr) << document;
        return delivered;
    }

    /// Null when the reader delivers its null data.
    std::shared_ptr<ViewResult> read(const std::string& document) {
        const auto delivered = deliver(document);
        // The null data is recognised by identity: it is one object that the reader owns, not an
        // empty result.
        return delivered == reader->getNullData() ? nullptr : ViewResult::ToViewResult(delivered);
    }

    // A member initialiser may use view() because the EngineTest base is constructed first.
    const std::shared_ptr<content::reader::ITypeReader> reader =
        content::factory::MapReaderFactory::CreateJsonTypeReaderToViewResult(
            view(), "ViewManager_map", app::config::builder::GetMapViewResultMakers());
};

/// A usable document: its terrain, then `maps`, then `extra` members.
std::string document(const std::string& terrain, const std::string& maps,
                     const std::string& extra = "") {
    // The terrain and extra fragments must begin with a comma of their own, while maps goes in
    // without one. For example, a terrain of ', "max_level": 0' gives {"system": "quadtree_flat",
    // "max_level": 0}.
    return R"({"terrain": {"system": "quadtree_flat")" + terrain +
           R"(}, "technique": "map", "maps": {)" + maps + "}" + extra + "}";
}

const std::string kBasemap = R"("basemap": {"name": "base", "layers": [{"id": "ground"}]})";

TEST_F(ViewConfigurationReader, ReadsTheBaseConfigurationAndEachOverlayInOrder) {
    const auto plain = read(document("", kBasemap));
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain->terrain, nullptr);
    EXPECT_NE(plain->technique, nullptr);
    EXPECT_EQ(plain->basemap.name, "base");
    ASSERT_EQ(plain->basemap.layers.size(), 1U);
    EXPECT_EQ(plain->basemap.layers.front().id, "ground");
    EXPECT_TRUE(plain->overlays.empty());

    // An overlay without layers stays; a list given as an object is taken in the document's order.
    const auto overlays = read(document("", kBasemap + R"(, "overlays": [
        {"name": "empty", "layers": []}, {"name": "roads", "layers": [{"id": "a"}, {"id": "b"}]}])"));
    ASSERT_NE(overlays, nullptr);
    ASSERT_EQ(overlays->overlays.size(), 2U);
    EXPECT_EQ(overlays->overlays[0].name, "empty");
    EXPECT_TRUE(overlays->overlays[0].layers.empty());
    ASSERT_EQ(overlays->overlays[1].layers.size(), 2U);
    EXPECT_EQ(overlays->overlays[1].layers[1].id, "b");

    // "b" stands before "a" in the text, so an order by key would swap the two names. Layers that
    // are not a list count as none and do not spoil the document.
    const auto keyed = read(document("", kBasemap + R"(, "overlays": {
        "b": {"name": "second", "layers": 7}, "a": {"name": "first"}})"));
    ASSERT_NE(keyed, nullptr);
    ASSERT_EQ(keyed->overlays.size(), 2U);
    EXPECT_EQ(keyed->overlays[0].name, "second");
    EXPECT_EQ(keyed->overlays[1].name, "first");
    EXPECT_TRUE(keyed->overlays[0].layers.empty());

    // A single value where the list of overlays belongs holds none.
    const auto single = read(document("", kBasemap + R"(, "overlays": "none")"));
    ASSERT_NE(single, nullptr);
    EXPECT_TRUE(single->overlays.empty());
}

TEST_F(ViewConfigurationReader, TakesTheTerrainsResolutionAndDepthFromTheDocumentWhenItHasThem) {
    // Falls back to a default option when the document is refused, so that the test reports the
    // failure and goes on instead of reading through null.
    const auto option = [&](const std::string& terrain) {
        const auto result = read(document(terrain, kBasemap));
        EXPECT_NE(result, nullptr) << terrain;
        return result ? result->terrain->getOption() : scene::terrain::TerrainOption{};
    };
    // The terrain's own are those of its file at the display scale.
    const auto file = option("");
    // 512 at the scale of 1.5 gives 768, and the unvisible resolution is four times that, 3072.
    EXPECT_EQ(std::pair(file.visibleTileResolution, file.unvisibleTileResolution),
              std::pair(768.0, 3072.0));
    EXPECT_EQ(file.maxLevel, 21);

    // 256 gives 384 and 1536 in the same way. A depth of 0 is a value like any other and must not
    // be taken for a missing one.
    const auto fine = option(R"(, "tile_resolution": 256, "max_level": 0)");
    EXPECT_EQ(std::pair(fine.visibleTileResolution, fine.unvisibleTileResolution),
              std::pair(384.0, 1536.0));
    EXPECT_EQ(fine.maxLevel, 0);

    // A member that is null counts as missing, so the terrain's own 21 stays.
    EXPECT_EQ(option(R"(, "tile_resolution": null, "max_level": null)").maxLevel, 21);
}

TEST_F(ViewConfigurationReader, ReadsEachLayersKindAndAddresses) {
    // The three layers differ in what decides their reading: a terrain flag with a repeated style
    // key, an address with a second scheme inside it, and a type in the wrong case without a
    // placeholder.
    const auto result = read(document("", R"("basemap": {"name": "base", "layers": [
        {"id": "hills", "type": "raster", "terrain": true, "tile": "http://t.example/[z]/[x]",
         "styles": [{"key": "day", "url": "http://s.example/1"},
                    {"key": "day", "url": "http://s.example/2"}]},
        {"id": "names", "type": "label", "tile": "http://t.example/?to=https://x"},
        {"id": "other", "type": "Label", "terrain": false, "tile": "no placeholder"}]})"));
    ASSERT_NE(result, nullptr);
    const auto& layers = result->basemap.layers;
    ASSERT_EQ(layers.size(), 3U);

    // The terrain flag leaves the type alone and puts "terrain_" in front of the configuration's
    // name.
    EXPECT_EQ(std::pair(layers[0].type, layers[0].configName),
              std::pair(std::string("raster"), std::string("terrain_raster")));
    EXPECT_EQ(layers[0].uriData.uri, "https://t.example/[z]/[x]");
    EXPECT_EQ(layers[0].uriData.placeholderIndex, 18U);
    // Of two styles with the same key, the later one wins.
    EXPECT_EQ(layers[0].styles.at("day"), "https://s.example/2");
    EXPECT_FALSE(layers[0].isLabel);

    EXPECT_TRUE(layers[1].isLabel);
    EXPECT_EQ(layers[1].configName, "label");
    EXPECT_EQ(layers[1].uriData.uri, "http://t.example/?to=https://x");

    // The type is compared with its case, so "Label" is no label; its name is still passed on as
    // written.
    EXPECT_FALSE(layers[2].isLabel);
    EXPECT_EQ(layers[2].configName, "Label");
    EXPECT_EQ(layers[2].uriData.placeholderIndex, app::config::uri::UriData::kNoPlaceholder);
}

TEST_F(ViewConfigurationReader, AnswersADocumentItCannotUseWithItsOneNullData) {
    // The document with a panorama is well formed but has no "maps", which this reader needs. A
    // depth that is not a number or an overlay that is not an object spoils the whole document,
    // basemap included.
    const std::string unusable[] = {
        "{}       ",
        "{}        ",
        document("", ""),
        document("", R"("basemap": null)"),
        document("", R"("basemap": {"name": "base", "layers": []})"),
        R"({"terrain": {"system": "quadtree_flat"}, "technique": "map",
            "panorama": {"basepanorama": {"name": "base", "layers": [{"id": "ground"}]}}})",
        document(R"(, "max_level": "deep")", kBasemap),
        document("", kBasemap + R"(, "overlays": [7])"),
    };
    for (const auto& text : unusable) {
        EXPECT_EQ(deliver(text), reader->getNullData()) << text;
    }
}

}  // namespace
}  // namespace zarvo::test
