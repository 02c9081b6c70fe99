/*
 * Puts texts that are not UTF-8 into documents for three readers, of styles, labels and view
 * configurations, and checks that each drops just that text, warns once and keeps the rest. A Case
 * describes one document and holds a function that inspects the result. Texts::expectLeftOut runs
 * a Case against every entry of kBadTexts: it fills in the text, reads the document, compares the
 * warning and hands the result to that function.
 */
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/content/reader/ReaderTest.h"
#include "tests/support/LogCapture.h"
#include "zarvo/app/config/builder/StyleResult.h"
#include "zarvo/app/config/builder/StyleResultMakers.h"
#include "zarvo/app/config/builder/ViewResult.h"
#include "zarvo/app/config/builder/ViewResultMakers.h"
#include "zarvo/common/StringUtils.h"
#include "zarvo/geometry/label/ILabel.h"
#include "zarvo/geometry/label/ILabelsContainer.h"
#include "zarvo/geometry/label/Labels.h"

namespace zarvo::test {
namespace {

using app::config::builder::StyleResult;
using app::config::builder::ViewResult;

/// Texts that are not UTF-8, as a JSON document writes them, with the byte at which each stops
/// being UTF-8: Latin-1, a character cut short, a stray continuation byte, an escaped lone
/// surrogate.
struct BadText {
    // The bytes as they stand between the quotes in the document. An escape in them is still to be
    // decoded by the JSON parser.
    std::string_view json;
    // An offset into the text itself, not into the document: in "Rue \xC3" the four bytes before
    // \xC3 are valid, so it is 4.
    int end = 0;
};
// The literal is split after \xE9 because a hex escape takes every hex digit that follows, and the
// "c" of "cole" is one.
const std::vector<BadText> kBadTexts{{"\xE9"
                                      "cole",
                                      0},
                                     {"Rue \xC3", 4},
                                     {"\x80", 0},
                                     {"\\udcff", 0}};

// Defines style 1 of "poi", the category that the label document below names.
constexpr std::string_view kStyle = R"({"version": 2, "style_set": [
    {"category_id": "poi", "type": "LOD_set", "category_type": "label", "styles": {
        "1": [{"level": 0, "text": [{"size": 12}]}]}}]})";

/// One reader, a document in which "@" stands for the bad text, and what must be kept of it.
struct Case {
    // The words before the address in the warning, such as "the style file".
    std::string_view kind;
    std::string_view document;
    /// Where the text stands, as the warning names it.
    std::string_view place;
    // Called only with a result that is not null. It returns void because the ASSERT macros need
    // that; a failed one leaves this function alone, and the remaining bad texts are still tried.
    std::function<void(const std::shared_ptr<base::object::IObject>&)> expectKept;
};

class Texts : public ReaderTest {
protected:
    Texts() {
        useStyle(kStyle);
        // Has to agree with the address spelled out in expectLeftOut, which compares the complete
        // warning.
        address = base::io::Uri("https://content.test/documents/one.json");
    }

    /// Reads the document with the bad text in place of "@", and checks the warning and the rest.
    void expectLeftOut(const Reader& reader, const Case& entry) {
        for (const auto& [json, end] : kBadTexts) {
            std::string document(entry.document);
            // Replaces every "@", so a document may hold just one: a second would bring a second
            // warning and fail the count.
            common::StringUtils::ReplaceAll(&document, "@", json);
            // A new capture for each text, so the counts belong to one read. All reads share one
            // address and each must still warn.
            const LogCapture log;
            const Object result = read(reader, bytesOf(document));
            // For "Rue \xC3" in the style file this ends in "the text at font_set.2 stops being
            // UTF-8 at byte 4; it is left out".
            const std::string where =
                std::string(entry.kind) +
                " https://content.test/documents/one.json: " + std::string(entry.place) +
                " stops being UTF-8 at byte " + std::to_string(end) + "; it is left out";
            // The first count rules out a further warning of this kind about some other place; the
            // second checks the wording of the one that is there.
            EXPECT_EQ(log.count("stops being UTF-8"), 1) << testing::PrintToString(log.lines());
            EXPECT_EQ(log.count(where), 1) << where << testing::PrintToString(log.lines());
            ASSERT_NE(result, nullptr) << document;
            entry.expectKept(result);
        }
    }
};

TEST_F(Texts, EachReaderLeavesOutATextThatIsNotUtf8WithOneWarningAndKeepsTheRest) {
    const Reader styles = add(MapReaderFactory::CreateJsonTypeReaderToStyleResult(
        view(), "style", app::config::builder::GetStyleResultMakers()));
    expectLeftOut(styles, {"the style file",
                           R"({"version": 2, "font_set": {"2": "@", "10": "Sans"},
                               "category_list": [{"id": "poi", "type": "label", "name": "Places"}],
                               "style_set": []})",
                           "the text at font_set.2", [](const Object& result) {
                               const auto style = std::dynamic_pointer_cast<StyleResult>(result);
                               ASSERT_NE(style, nullptr);
                               // A font whose name is bad disappears from the list and leaves no
                               // empty entry, unlike the label and the layer below, which stay
                               // with an empty text.
                               EXPECT_EQ(style->fontNames, std::vector<std::string>{"Sans"});
                               ASSERT_EQ(style->categories.size(), 1U);
                               EXPECT_EQ(style->categories[0].name, "Places");
                           }});

    const Reader labels = add(ReaderFactory::CreatePoiTypeReaderToShape(view()));
    expectLeftOut(labels,
                  {"the label document",
                   R"([{"category": "poi", "groups": [{"labelType": "point", "labels": [
             {"sid": 1, "id": "bad", "dpNames": ["Rue", "@"], "dpNameStyleOffsets": [0, 0]},
             {"sid": 1, "id": "good", "dpNames": ["Hall"]}]}]}])",
                   "a display name of label 0 of group 0 of block 0", [](const Object& result) {
                       const auto container =
                           std::dynamic_pointer_cast<geometry::label::ILabelsContainer>(result);
                       ASSERT_NE(container, nullptr);
                       const auto& built = geometry::label::labelsOf(*container)->labels;
                       // The label stays without its text; the next is whole.
                       ASSERT_EQ(built.size(), 2U);
                       EXPECT_EQ(built[0]->getData().id, "bad");
                       // The whole name is given up, not just the bad part: "Rue", the first of
                       // the two display names, is valid but is not kept either.
                       EXPECT_EQ(built[0]->getData().name, "");
                       EXPECT_EQ(built[1]->getData().name, "Hall");
                   }});

    const Reader configurations = add(MapReaderFactory::CreateJsonTypeReaderToViewResult(
        view(), "ViewManager_map", app::config::builder::GetMapViewResultMakers()));
    expectLeftOut(configurations,
                  {"the view configuration",
                   R"({"terrain": {"system": "quadtree_flat"}, "technique": "map",
                       "maps": {"basemap": {"name": "base",
                                            "layers": [{"id": "@"}, {"id": "ground"}]}}})",
                   "the text at maps.basemap.layers[0].id", [](const Object& result) {
                       const auto view = ViewResult::ToViewResult(result);
                       ASSERT_NE(view, nullptr);
                       EXPECT_EQ(view->basemap.name, "base");
                       ASSERT_EQ(view->basemap.layers.size(), 2U);
                       // The layer stays in the list with an empty id, so "ground" keeps its index
                       // 1.
                       EXPECT_EQ(view->basemap.layers[0].id, "");
                       EXPECT_EQ(view->basemap.layers[1].id, "ground");
                   }});
}

}  // namespace
}  // namespace zarvo::test
