/*
 * Feeds short JSON style documents to a style reader and checks the StyleResult it answers with,
 * whether a cache may keep that result, and what is logged. Some tests vary the category list
 * through withCategories while fonts and label styles stay fixed. Others cut a document short or
 * put in a value of the wrong kind, and compare what was kept, either through summary() or through
 * the numbers in the log line. The fixture's address appears in those log lines, so a test that
 * checks them sets it before the read.
 */
#include "tests/content/reader/ReaderTest.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/LogCapture.h"
#include "zarvo/app/config/builder/StyleResult.h"
#include "zarvo/app/config/builder/StyleResultMakers.h"
#include "zarvo/base/toolkit/Base64.h"
#include "zarvo/content/FailedLoadLog.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/style/ILabelStyleManager.h"
#include "zarvo/geometry/style/ILabelStylesSet.h"

namespace zarvo::test {
namespace {

using namespace app::config::builder;

class StyleReader : public ReaderTest {
protected:
    // The style set names only "poi" and gives it one style, 1, with size 10 at level 0. Tests
    // that ask for label styles rely on these values, whatever categories they pass in.
    std::shared_ptr<StyleResult> withCategories(const std::string& categories) {
        return read<StyleResult>(reader,
                                 bytesOf(R"({"version": 2, "category_list": [)" + categories + R"(],
            "font_set": {"2": "Serif", "10": "Sans"},
            "style_set": [{"category_id": "poi", "type": "LOD_set", "category_type": "label",
                           "styles": {"1": [{"level": 0, "size": 10}]}}]})"));
    }

    // Built by a member initializer, which runs after the ReaderTest base is constructed, so
    // view() and add() can be used here. Each test gets a fixture, and with it a reader, of its
    // own.
    Reader reader = add(MapReaderFactory::CreateJsonTypeReaderToStyleResult(
        view(), "style", app::config::builder::GetStyleResultMakers()));
};

TEST_F(StyleReader, ListsFontsAndCategories) {
    const auto style = withCategories(R"(
        {"id": "poi", "type": "label", "group": "L3", "competition": "all", "semantics": "place",
         "name": "Places", "z_order": -7, "visible_on_tilt": "tilt-only", "clickable": true},
        {"type": "Label", "group": "L9"}, {"type": "vector-mesh"}, {"type": "raster-mesh"})");
    // In the byte order of the ids, not in the file's: "10" comes before "2".
    EXPECT_EQ(style->fontNames, (std::vector<std::string>{"Sans", "Serif"}));

    const CategroryData& poi = style->categories.at(0);
    // The tuple of literals holds const char*, but each is compared with a std::string field, so
    // the texts are compared and not the pointers.
    EXPECT_EQ(std::tie(poi.id, poi.competition, poi.semantics, poi.name, poi.zOrder, poi.clickable),
              std::tuple("poi", "all", "place", "Places", -7, true));
    EXPECT_EQ(std::tie(poi.type, poi.group, poi.visibleOnTilt),
              std::tuple(CategoryType::Label, GroupLevel::L3, TiltVisibility::TiltOnly));
    // Type names match by case: "Label" is not "label", and the category falls back to Vector. In
    // the same way the group "L9" is not known and becomes L1.
    EXPECT_EQ(style->categories.at(1).type, CategoryType::Vector);
    EXPECT_EQ(style->categories.at(1).group, GroupLevel::L1);
    EXPECT_EQ(style->categories.at(2).type, CategoryType::VectorMesh);
    EXPECT_EQ(style->categories.at(3).type, CategoryType::RasterMesh);
}

TEST_F(StyleReader, TakesTheTiltVisibilityThatAllCategoriesShare) {
    const std::string tilted = R"({"visible_on_tilt": "tilt-only"})";
    const std::string level = R"({"visible_on_tilt": "top-view-only"})";
    // The style as a whole takes a category's visibility only if all of them agree: two tilt-only
    // categories give TiltOnly, while tilt-only beside top-view-only gives Always, so that neither
    // is hidden. A list without categories gives TopViewOnly.
    EXPECT_EQ(withCategories(tilted + ',' + tilted)->visibleOnTilt, TiltVisibility::TiltOnly);
    EXPECT_EQ(withCategories(tilted + ',' + level)->visibleOnTilt, TiltVisibility::Always);
    EXPECT_EQ(withCategories("")->visibleOnTilt, TiltVisibility::TopViewOnly);
}

TEST_F(StyleReader, ScalesTextsUnlessTheFileHoldsLabelsAlone) {
    // Set before the documents are read, because the sizes checked below come out of the read
    // already scaled: 10 times 1.5 is 15.
    view().getGeometryManager()->getLabelStyleManager()->setScale(1.5f);
    const auto textSize = [this](const std::string& categories) {
        const auto styles = withCategories(categories)->labelStylesSet->getStyles("poi");
        return styles->getStyle(1)->getData(0).text.formats.at(0).size;
    };
    // With label categories alone the size stays at the 10 that the file gives; one further
    // category of another type is enough for the scale to apply.
    EXPECT_EQ(textSize(R"({"type": "label"})"), 10u);
    EXPECT_EQ(textSize(R"({"type": "label"}, {"type": "vector-mesh"})"), 15u);
}

/// "fonts|categories|label styles of poi", such as "Sans,Serif|poi,shops|1,2".
std::string summary(const StyleResult& style) {
    std::string text;
    for (const std::string& font : style.fontNames)
        text += (text.empty() ? "" : ",") + font;
    // Written even when there are no fonts, so the three parts keep their places: a style without
    // fonts begins with "|".
    text += '|';
    for (const CategroryData& category : style.categories) {
        // The text is never empty here, since the bar was just added. A bar at the end means that
        // no category has been written yet, so no comma is due.
        text += (text.back() == '|' ? "" : ",") + category.id;
    }
    text += '|';
    const auto styles = style.labelStylesSet->getStyles("poi");
    // A category without styles still gets an answer from getStyles, but one with another name.
    // The name is therefore what tells whether the file gave "poi" any styles.
    if (styles->getName() != "poi") return text;
    // No document passed to this function defines style 99, so this is what getStyle answers for
    // an unknown id. Styles 1 and 2 count as present only when they differ from it.
    const auto fallback = styles->getStyle(99);
    for (const std::uint32_t id : {1u, 2u}) {
        if (styles->getStyle(id) != fallback) {
            text += (text.back() == '|' ? "" : ",") + std::to_string(id);
        }
    }
    return text;
}

TEST_F(StyleReader, KeepsEverythingBeforeTheByteWhereAFileBreaksOff) {
    const LogCapture log;
    const std::string text = R"({"version": 2, "font_set": {"1": "Sans", "2": "Serif"},
        "category_list": [{"id": "poi", "type": "label"}, {"id": "shops", "type": "label"}],
        "style_set": [{"category_id": "poi", "type": "LOD_set", "category_type": "label",
          "styles": {"1": [{"level": 0, "size": 10}], "2": [{"level": 0, "size": 20}, {"level": 5}]}}]})";
    // Works out the summary from the text alone: an item is expected once the bytes that complete
    // it lie before the cut.
    const auto expected = [&](std::size_t cut) {
        const auto before = [&](std::string_view what) {
            const auto at = text.find(what);
            // The test for npos must come first. Adding a length to npos wraps round to a small
            // number, for example 8 to 7, and a fragment that is not in the text would count as
            // read.
            return at != std::string::npos && at + what.size() <= cut;
        };
        const auto list = [](std::initializer_list<std::pair<bool, const char*>> items) {
            std::string joined;
            for (const auto& [present, item] : items) {
                if (present) joined += (joined.empty() ? "" : ",") + std::string(item);
            }
            return joined;
        };
        const bool poiStyles = before(R"("category_type": "label",)");
        // Each fragment takes in the character that ends its item. A font needs the comma or brace
        // after its string, a category its closing brace, and a style the bracket that closes its
        // list of levels. Style 2 has two levels, so it is not expected after "20}" but only after
        // "5}]".
        return list({{before(R"("Sans",)"), "Sans"}, {before(R"("Serif"})"), "Serif"}}) + '|' +
               list({{before(R"("poi", "type": "label"})"), "poi"},
                     {before(R"("shops", "type": "label"})"), "shops"}}) +
               '|' +
               list({{poiStyles && before(R"(10}])"), "1"}, {poiStyles && before(R"(5}])"), "2"}});
    };

    // Ten bytes, here {"version", is the shortest input that is read as a style; the last test of
    // this fixture shows that nine bytes give the null data.
    for (std::size_t cut = 10; cut <= text.size(); ++cut) {
        const auto style = read<StyleResult>(reader, bytesOf(text.substr(0, cut)));
        ASSERT_TRUE(style);
        EXPECT_EQ(summary(*style), expected(cut)) << text.substr(0, cut);
        // One byte before the end the summary is already complete, as only the outer closing brace
        // is missing, yet the result must not be cacheable.
        EXPECT_EQ(reader->isCacheable(style), cut == text.size()) << "no cache keeps it as good";
    }
    // Pins the whole document to a literal, so that a mistake in expected() cannot agree with the
    // same mistake in the result.
    EXPECT_EQ(summary(*read<StyleResult>(reader, bytesOf(text))), "Sans,Serif|poi,shops|1,2");
}

TEST_F(StyleReader, AFileCutShortIsAFailedLoadOnlyWhenItKeptNothing) {
    const LogCapture log;
    const std::string text = R"({"version": 2, "font_set": {"1": "Sans"},
        "category_list": [{"id": "poi", "type": "label"}, {"id": "shops", "type": "label"}],
        "style_set": [{"category_id": "poi", "type": "LOD_set", "category_type": "label",
          "styles": {"1": [{"level": 0, "size": 10}], "2": [{"level": 0, "size": 20}]}}]})";
    // Each cut falls just before the fragment searched for, so that item is not kept: cutting
    // before "shops" leaves one category, and cutting before "Sans" leaves nothing at all. The
    // first case drops the last three closing characters, after both lists of levels are complete.
    const struct {
        std::size_t cut;
        std::string kept;  ///< Empty for a failed load.
    } cases[] = {
        {text.size() - 3, "1 font, 2 categories and 2 styles"},
        {text.find(R"("style_set")"), "1 font and 2 categories"},
        {text.find(R"("shops")"), "1 font and 1 category"},
        {text.find(R"("Sans")"), ""},
    };
    int index = 0;
    for (const auto& [cut, kept] : cases) {
        // A new address for each case, because a damaged file is reported only once per address;
        // with a shared one the later cases would log no such line.
        address = "https://styles.example/cut" + std::to_string(index++) + ".json";
        read<StyleResult>(reader, bytesOf(text.substr(0, cut)));
        const std::string shown = address.getText() + ": the style file breaks off at byte ";
        // The two counts are complementary: a file that kept nothing gives one error, a file that
        // kept something gives one warning, and never both.
        EXPECT_EQ(log.count("[E][XfwCore] cannot load " + shown), kept.empty() ? 1 : 0) << cut;
        EXPECT_EQ(log.count("[W][XfwCore] loaded only part of " + shown), kept.empty() ? 0 : 1)
            << cut;
        if (!kept.empty()) {
            EXPECT_TRUE(log.contains("; kept " + kept)) << cut;
        }
    }
    // One line per case in total, so nothing else may be logged beside the error or the warning.
    EXPECT_EQ(log.lines().size(), std::size(cases));
}

TEST_F(StyleReader, AFileWithAValueThatCannotBeReadIsAFailedLoadOnlyWhenItKeptNothing) {
    const LogCapture log;
    const std::string styles = R"("style_set": [{"category_id": "poi", "type": "label",
        "styles": {"1": {"size": 10}, "2": {"size": "big"}}}])";
    // The message counts categories from 1, so the second entry, whose id is an object, is
    // "category 2". In the third case both the fonts and the category are unreadable; the cause
    // told is the fonts, which come first in the file.
    const struct {
        std::string file;
        std::string cause;
        std::string kept;  ///< Empty for a failed load.
    } cases[] = {
        {R"({"font_set": {"1": "Sans"}, "category_list": [{"id": "poi"}, {"id": {}}]})",
         "the style file's category 2 cannot be read", "1 font and 1 category"},
        {"{" + styles + "}", "the style file holds a style that cannot be read", "1 style"},
        {R"({"font_set": ["Sans"], "category_list": [{"id": {}}]})",
         "the style file's fonts cannot be read", ""},
        {R"({"style_set": [{"category_id": "poi", "type": "label", "styles": {"1": {"size": "big"}}}]})",
         "the style file holds a style that cannot be read", ""},
    };
    int index = 0;
    for (const auto& [file, cause, kept] : cases) {
        address = "https://styles.example/unreadable" + std::to_string(index++) + ".json";
        // The failed loads are counted through a static function, so failures from earlier cases
        // or tests may be in the number. Taking it before the read lets the check below see just
        // what this read added.
        const auto failedBefore = content::FailedLoadLog::ReportedSince(0).count;
        const auto style = read<StyleResult>(reader, bytesOf(file));
        ASSERT_TRUE(style) << file;
        EXPECT_FALSE(reader->isCacheable(style)) << file;
        EXPECT_EQ(content::FailedLoadLog::ReportedSince(failedBefore).count, kept.empty() ? 1u : 0u)
            << file;
        const std::string shown = address.getText() + ": " + cause;
        EXPECT_EQ(log.count("[E][XfwCore] cannot load " + shown), kept.empty() ? 1 : 0) << file;
        EXPECT_EQ(log.count("[W][XfwCore] loaded only part of " + shown), kept.empty() ? 0 : 1)
            << file;
        if (!kept.empty()) {
            EXPECT_TRUE(log.contains("; kept " + kept)) << file;
        }
    }
}

// Labels whose icon the file does not hold are drawn without it, and the server hears why.
TEST_F(StyleReader, IconsThatTheIconSetDoesNotHoldAreToldOnceByName) {
    const auto atlasFile = quarteredImageFile();
    const std::string atlas(
        base::toolkit::Base64::Encode(std::string(atlasFile.begin(), atlasFile.end()))->text());
    // Ends with a comma and a space, so the section can be put straight in front of the style set.
    const auto iconSet = [&](const std::string& image, const std::string& selector) {
        return R"("icon_set": {"image": ")" + image + R"(", "selector": {)" + selector + "}}, ";
    };
    const std::string cafe = R"("cafe": {"x": 0, "y": 0, "width": 8, "height": 8})";
    const std::string bank = R"("bank": {"x": 16, "y": 0, "width": 8, "height": 8})";
    // Styles 1 and 3 both name "cafe", but the warning counts names and not uses: it says 2 icons,
    // not 3. It also lists them in sorted order, "bank" before "cafe".
    const std::string styles = R"("style_set": [{"category_id": "poi", "type": "label",
        "styles": {"1": {"size": 10, "icon_image": "cafe"}, "2": {"size": 10, "icon_image": "bank"},
                   "3": {"size": 10, "text": [{"size": 9}], "icon_image": "cafe"}}}])";
    const struct {
        std::string file;
        std::string told;  ///< Empty when nothing is missing.
    } cases[] = {
        {"{" + styles + "}", "names 2 icons that its icon set does not hold (bank, cafe)"},
        {"{" + iconSet("", cafe + ", " + bank) + styles + "}",
         "names 2 icons that its icon set does not hold (bank, cafe)"},
        {"{" + iconSet(atlas, cafe) + styles + "}",
         "names 1 icons that its icon set does not hold (bank): their labels are drawn without "
         "them"},
        {"{" + iconSet(atlas, cafe + ", " + bank) + styles + "}", ""},
    };
    int index = 0;
    for (const auto& [file, told] : cases) {
        address = "https://styles.example/icons" + std::to_string(index++) + ".json";
        // Captured anew for each case. The last case demands that "icon set" is not logged at all,
        // and the lines of the cases before it would break that.
        const LogCapture log;
        ASSERT_TRUE(read<StyleResult>(reader, bytesOf(file))) << file;
        if (told.empty()) {
            EXPECT_FALSE(log.contains("icon set")) << testing::PrintToString(log.lines());
        } else {
            EXPECT_EQ(log.count("[W][XfwCore] the style file " + address.getText() + " " + told), 1)
                << testing::PrintToString(log.lines());
        }
    }
}

TEST_F(StyleReader, KeepsEachSectionUpToAValueThatCannotBeRead) {
    const LogCapture log;
    // One address for all three reads below, on purpose: the first one's report uses it up, and
    // the other two must then give no such report.
    address = "https://styles.example/damaged.json";
    const auto withDamage = [this](const std::string& fonts, const std::string& categories) {
        return summary(*read<StyleResult>(
            reader, bytesOf(R"({"font_set": )" + fonts + R"(, "category_list": [)" + categories +
                            R"(], "style_set": [
            {"category_id": "poi", "type": "LOD_set", "category_type": "label",
             "styles": {"1": [{"level": 0, "size": 10}], "2": [{"level": 0, "size": {}}]}}]})")));
    };
    // The category list ends at the entry that cannot be read, so "late" is lost although it is
    // well formed. The style set after it is still read, up to the damaged style 2.
    EXPECT_EQ(withDamage(R"({"1": "Sans"})", R"({"id": "poi"}, {"id": {}}, {"id": "late"})"),
              "Sans|poi|1");
    EXPECT_EQ(withDamage(R"(["Sans"])", R"({"id": "poi"})"), "|poi|1");
    const auto styleOnlyDamaged = read(reader, bytesOf(R"({"style_set": [{"category_id": "poi",
        "type": "label", "styles": {"1": {"size": "big"}}}]})"));
    EXPECT_FALSE(reader->isCacheable(styleOnlyDamaged));
    EXPECT_EQ(log.count("loaded only part of https://styles.example/damaged.json: the style "
                        "file's category 2"),
              1);
    EXPECT_FALSE(log.contains("fonts cannot be read")) << "the address was reported already";
    // This line is logged for each of the three reads, unlike the report above, which appears once
    // for the address.
    EXPECT_EQ(log.count("failed to parse style file"), 3);
}

TEST_F(StyleReader, AnswersAShortFileAndOneThatIsNoObjectWithTheNullData) {
    const LogCapture log;
    // The first text is nine bytes long, one short of what is read. The other two are long enough,
    // but their outermost value is an array and a string.
    for (const char* json : {"{       }", "[1, 2, 3, 4]", "   \"text\"   "}) {
        EXPECT_EQ(read(reader, bytesOf(json)), reader->getNullData()) << json;
    }
    EXPECT_NE(read(reader, bytesOf("{        }")), reader->getNullData());
}

}  // namespace
}  // namespace zarvo::test
