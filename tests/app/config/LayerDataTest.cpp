/*
 * Checks how JSON descriptions become layer data, lists of layers and label policies. Map layers
 * and panorama layers are read from different keys into the same LayerData. ConfigData receives
 * the function that reads a single layer and applies it to the members in document order.
 * LabelInfoMaker turns words into enum values.
 */
#include <gtest/gtest.h>

#include "zarvo/app/config/LayerData.h"
#include "zarvo/app/config/builder/LabelInfoMaker.h"
#include "zarvo/content/Json.h"

namespace zarvo::app::config {
namespace {

// The text has to parse, as the result is unwrapped without a check.
Json::Value json(std::string_view text) {
    return content::ParseJson(text).value();
}

TEST(LayerData, ReadsAMapLayer) {
    const auto layer = LayerData::MakeLayerData(json(R"({
        "id": "ground", "type": "raster", "terrain": true, "tile": "http://t/[z]",
        "minLevel": 3, "maxLevel": 17, "emptyColor": "#102030FF",
        "styles": [{"key": "day", "url": "https://s/1"}, {"key": "day", "url": "http://s/2"}]})"));

    EXPECT_EQ(layer.type, "raster");
    // A terrain layer's configuration name is its type with terrain_ in front.
    EXPECT_EQ(layer.configName, "terrain_raster");
    EXPECT_EQ(layer.uriData.uri, "https://t/[z]");
    // Styles are kept by key: the second "day" replaces the first, and its address is changed to
    // https.
    EXPECT_EQ(layer.styles, (LayerData::Styles{{"day", "https://s/2"}}));
    EXPECT_EQ(std::pair(layer.minLevel, layer.maxLevel), std::pair(3, 17));
    EXPECT_EQ(layer.emptyColor, image::Color(0x102030FF));
    EXPECT_FALSE(layer.isLabel);
}

TEST(LayerData, HasDefaultsForWhatIsMissing) {
    const auto layer = LayerData::MakeLayerData(json(R"({"type": "label", "emptyColor": null})"));
    EXPECT_TRUE(layer.isLabel);
    EXPECT_EQ(layer.configName, "label");
    // A null colour counts as a missing one and gives white with alpha 0.
    EXPECT_EQ(layer.emptyColor, image::Color(0xFFFFFF00));
    EXPECT_EQ(layer.uriData.placeholderIndex, uri::UriData::kNoPlaceholder);
}

TEST(LayerData, ReadsAPanoramaLayerFromItsOwnKeys) {
    const auto layer = MakePanoramaLayerData(json(R"({
        "name": "tile", "layer": "sphere", "effect": "photo", "type": "label", "terrain": true,
        "min_level": 1, "max_level": 2})"));
    EXPECT_EQ(layer.id, "tile");
    // Taken from "layer" as it stands, without the terrain_ prefix that a map layer would get. The
    // "type" key only decides whether this is a label layer.
    EXPECT_EQ(layer.configName, "sphere");
    EXPECT_EQ(layer.type, "photo");
    EXPECT_TRUE(layer.isLabel && layer.isTerrain);
    EXPECT_EQ(std::pair(layer.minLevel, layer.maxLevel), std::pair(1, 2));
}

// A document may write a list as an object; its members then count in the order written, which
// a parsed object does not keep.
TEST(LayerData, ReadsAnObjectInPlaceOfAListInTheOrderOfTheDocument) {
    const auto styles = LayerData::MakeLayerData(json(R"({"styles": {
        "z": {"key": "day", "url": "https://s/1"}, "a": {"key": "day", "url": "https://s/2"}}})"));
    EXPECT_EQ(styles.styles, (LayerData::Styles{{"day", "https://s/2"}}));

    const auto map = ConfigData::MakeConfigData(
        json(R"({"layers": {"z": {"id": "under"}, "a": {"id": "over"}}})"),
        LayerData::MakeLayerData);
    ASSERT_EQ(map.layers.size(), 2U);
    // Alphabetical order would give "over under" and so swap which layer lies on top of the other.
    EXPECT_EQ(map.layers[0].id + " " + map.layers[1].id, "under over");

    const auto overlays = ConfigData::MakeConfigDatas(
        json(R"({"z": {"name": "traffic"}, "a": {"name": "bicycle"}})"), LayerData::MakeLayerData);
    ASSERT_EQ(overlays.size(), 2U);
    EXPECT_EQ(overlays[0].name + " " + overlays[1].name, "traffic bicycle");
}

TEST(LabelInfoMaker, MatchesWholeWords) {
    using builder::LabelInfoMaker;
    using namespace geometry::label::policy;

    std::uint32_t number = 0;
    // The names stand in the order of the enum values 0 to 7. "All" and "all" are different
    // values, and "upper" must not be taken for the start of "upper-lower".
    for (const char* name :
         {"All", "all", "upper", "upper-lower", "upper-same", "same", "same-lower", "lower"}) {
        EXPECT_EQ(LabelInfoMaker::GetPoiCompetitionType(name),
                  deployment::CompetitionType{number++});
    }

    const auto data = LabelInfoMaker::MakePolicyData(json(
        R"({"type": "poi", "clickable": true, "collection": "internal", "competition_unit": "icon_first"})"));
    // The policy's id comes from the "type" key.
    EXPECT_EQ(data.id, "poi");
    EXPECT_TRUE(data.clickable);
    EXPECT_EQ(data.collectionType, CollectionType::Internal);
    EXPECT_EQ(data.competitionUnit, deployment::CompetitionUnit::IconFirst);
    // Without a collection the policy counts as external.
    EXPECT_EQ(LabelInfoMaker::MakePolicyData({}).collectionType, CollectionType::External);
}

}  // namespace
}  // namespace zarvo::app::config
