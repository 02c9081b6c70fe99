#include "tests/content/reader/ReaderTest.h"
#include "tests/support/LogCapture.h"
#include "zarvo/app/config/builder/StyleResult.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/style/ILabelStyleManager.h"
#include "zarvo/geometry/style/ILabelStylesSet.h"

namespace zarvo::test {
namespace {

using namespace app::config::builder;

class StyleReader : public ReaderTest {
protected:
    std::shared_ptr<StyleResult> withCategories(const std::string& categories) {
        return read<StyleResult>(reader,
                                 bytesOf(R"({"version": 2, "category_list": [)" + categories + R"(],
            "font_set": {"2": "Serif", "10": "Sans"},
            "style_set": [{"category_id": "poi", "type": "LOD_set", "category_type": "label",
                           "styles": {"1": [{"level": 0, "size": 10}]}}]})"));
    }

    Reader reader = add(MapReaderFactory::CreateJsonTypeReaderToStyleResult(view(), "style"));
};

TEST_F(StyleReader, ListsFontsAndCategories) {
    const auto style = withCategories(R"(
        {"id": "poi", "type": "label", "group": "L3", "competition": "all", "semantics": "place",
         "name": "Places", "z_order": -7, "visible_on_tilt": "tilt-only", "clickable": true},
        {"type": "Label", "group": "L9"}, {"type": "vector-mesh"}, {"type": "raster-mesh"})");
    EXPECT_EQ(style->fontNames, (std::vector<std::string>{"Sans", "Serif"}));

    const CategroryData& poi = style->categories.at(0);
    EXPECT_EQ(std::tie(poi.id, poi.competition, poi.semantics, poi.name, poi.zOrder, poi.clickable),
              std::tuple("poi", "all", "place", "Places", -7, true));
    EXPECT_EQ(std::tie(poi.type, poi.group, poi.visibleOnTilt),
              std::tuple(CategoryType::Label, GroupLevel::L3, TiltVisibility::TiltOnly));
    EXPECT_EQ(style->categories.at(1).type, CategoryType::Vector);
    EXPECT_EQ(style->categories.at(1).group, GroupLevel::L1);
    EXPECT_EQ(style->categories.at(2).type, CategoryType::VectorMesh);
    EXPECT_EQ(style->categories.at(3).type, CategoryType::RasterMesh);
}

TEST_F(StyleReader, TakesTheTiltVisibilityThatAllCategoriesShare) {
    const std::string tilted = R"({"visible_on_tilt": "tilt-only"})";
    const std::string level = R"({"visible_on_tilt": "top-view-only"})";
    EXPECT_EQ(withCategories(tilted + ',' + tilted)->visibleOnTilt, TiltVisibility::TiltOnly);
    EXPECT_EQ(withCategories(tilted + ',' + level)->visibleOnTilt, TiltVisibility::Always);
    EXPECT_EQ(withCategories("")->visibleOnTilt, TiltVisibility::TopViewOnly);
}

TEST_F(StyleReader, ScalesTextsUnlessTheFileHoldsLabelsAlone) {
    view().getGeometryManager()->getLabelStyleManager()->setScale(1.5f);
    const auto textSize = [this](const std::string& categories) {
        const auto styles = withCategories(categories)->labelStylesSet->getStyles("poi");
        return styles->getStyle(1)->getData(0).text.formats.at(0).size;
    };
    EXPECT_EQ(textSize(R"({"type": "label"})"), 10u);
    EXPECT_EQ(textSize(R"({"type": "label"}, {"type": "vector-mesh"})"), 15u);
}

TEST_F(StyleReader, AnswersABrokenFileWithTheNullData) {
    const LogCapture log;
    for (const char* json : {"{       }", R"({"category_list": [{"id": "po)", "[1, 2, 3, 4]",
                             R"({"category_list": [{"id": {}}]})", R"({"font_set": ["Sans"]})"}) {
        EXPECT_EQ(read(reader, bytesOf(json)), reader->getNullData()) << json;
    }
    EXPECT_NE(read(reader, bytesOf("{        }")), reader->getNullData());
}

}  // namespace
}  // namespace zarvo::test
