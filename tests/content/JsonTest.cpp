/*
 * Covers three ways of reading JSON: ParseJson, which gives a value or nothing, InDocumentOrder,
 * which walks members as they were written, and PartialJson, which keeps what came before a break
 * and tells which values are whole. The last test removes texts that are not UTF-8 from a parsed
 * document and checks the single log line about them.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "zarvo/common/ContentTexts.h"
#include "zarvo/content/Json.h"

namespace zarvo::content {
namespace {

TEST(ParseJson, AcceptsCommentsAndGivesNothingForBrokenDocuments) {
    EXPECT_EQ(ParseJson("// map\n{\"level\": /* max */ 21} // end").value()["level"].asInt(), 21);
    // The cases are an empty text, a cut array, very deep nesting, and two complete values
    // followed by more text. The 50,000 brackets must end in no value and not in a crash or an
    // escaping exception.
    for (const std::string& text :
         {std::string(), std::string("{\"a\": [1"), std::string(50'000, '['),
          std::string("7\x8f\x01junk"), std::string("{\"a\": 1} }")}) {
        EXPECT_FALSE(ParseJson(text)) << text.substr(0, 20);
    }
}

// JsonCpp keeps object members sorted by name, so plain iteration over the first document would
// give 2, 3, 1.
TEST(InDocumentOrder, GivesAnObjectsMembersAsWrittenAndAnArraysElementsInTurn) {
    const auto values = [](const std::string& text) {
        const Json::Value document = ParseJson(text).value();
        std::vector<int> found;
        for (const Json::Value& entry : InDocumentOrder(document)) {
            found.push_back(entry["n"].asInt());
        }
        return found;
    };
    EXPECT_EQ(values(R"({"zebra": {"n": 1}, "apple": {"n": 2}, "mango": {"n": 3}})"),
              (std::vector{1, 2, 3}));
    EXPECT_EQ(values(R"([{"n": 3}, {"n": 1}, {"n": 2}])"), (std::vector{3, 1, 2}));
    EXPECT_TRUE(InDocumentOrder(Json::Value(7)).empty());
}

TEST(PartialJson, TellsTheValuesBeforeTheBreakFromTheOneItCut) {
    // Brackets in strings and comments close nothing.
    const PartialJson cut(R"([{"a": "]}"}, /* ] */ {"b": [1, 2]}, {"c": 12)");
    EXPECT_FALSE(cut.complete());
    // The text is 45 bytes long, so the break is reported at its very end. The colon in the prefix
    // keeps a longer number from matching.
    EXPECT_EQ(cut.error().rfind("at byte 45: ", 0), 0u) << cut.error();
    const Json::Value& root = cut.root();
    ASSERT_EQ(root.size(), 3u);
    EXPECT_TRUE(cut.isWhole(root[0]) && cut.isWhole(root[0]["a"]));
    EXPECT_TRUE(cut.isWhole(root[1]) && cut.isWhole(root[1]["b"][1]));
    EXPECT_FALSE(cut.isWhole(root)) << "it was never closed";
    EXPECT_FALSE(cut.isWhole(root[2]));
    EXPECT_FALSE(cut.isWhole(root[2]["c"])) << "12 may be the start of 125";

    Json::Value list = root;
    // The two closed elements stay and the one holding c goes. The list itself survives although
    // its own bracket was never closed.
    cut.dropUnfinished(list);
    EXPECT_EQ(list.size(), 2u);

    const PartialJson whole(R"({"a": [1]})");
    EXPECT_TRUE(whole.complete() && whole.isWhole(whole.root()) && whole.error().empty());
    // Neither text leaves anything usable, so the root is null and not an empty array.
    for (const std::string& text : {std::string(), std::string(50'000, '[')}) {
        const PartialJson nothing(text);
        EXPECT_FALSE(nothing.complete());
        EXPECT_TRUE(nothing.root().isNull());
    }
}

TEST(PartialJson, BreaksAtTextAfterTheFirstValue) {
    struct Case {
        std::string text;
        // Empty when the document is complete, as the blanks and comments after its value are no
        // break.
        std::optional<std::size_t> breakAt;
        /// Where the first value ends, which precedes the break by blanks and comments.
        std::size_t endsAt = 0;
    };
    // In "[1, 2] ]" the value fills bytes 0 to 5 and so ends at 6; a blank follows, and the stray
    // bracket is the break at 7. A comment that is never closed counts as text, so the last case
    // breaks at its opening slash, byte 9, while the object ends at 8.
    for (const Case& each : std::vector<Case>{
             {"[1, 2] // end\n /* note */ \r\n", std::nullopt},
             {"[1, 2] ]", 7, 6},
             {"7\x8f\x01junk", 1, 1},
             {"\"tile\"  {}", 8, 6},
             {"{\"a\": 1} /* never closed", 9, 8},
         }) {
        const PartialJson document(each.text);
        EXPECT_EQ(document.complete(), !each.breakAt) << each.text;
        if (!each.breakAt) {
            EXPECT_EQ(document.endBeforeMore(), std::nullopt) << each.text;
            continue;
        }
        EXPECT_EQ(document.error(),
                  "at byte " + std::to_string(*each.breakAt) + ": text after the document")
            << each.text;
        EXPECT_EQ(document.endBeforeMore(), each.endsAt) << each.text;
        if (document.root().isArray() || document.root().isObject()) {
            EXPECT_TRUE(document.isWhole(document.root())) << "the first value itself is whole";
        }
    }
    EXPECT_EQ(PartialJson("[1, 2").endBeforeMore(), std::nullopt) << "a cut value has no end";
}

TEST(LeaveOutTextsNotUtf8, DropsMembersAndEmptiesArrayTextsAndTellsTheFirstPlaceOnce) {
    auto root = *ParseJson(R"({"a": {"list": ["ok", "\u00e9", "\udcff", 3], "name": "\udc80"},
                              "b\udcff": 1, "c": "fine"})");
    const test::LogCapture log;
    {
        // The scope ends texts before the log is read, by which time its one line with the total
        // has to be out.
        common::ContentTexts texts("the document d");
        LeaveOutTextsNotUtf8(root, texts);
        EXPECT_EQ(texts.refused(), 3U);
    }
    EXPECT_EQ(root.toStyledString(),
              Json::Value(*ParseJson(R"({"a": {"list": ["ok", "\u00e9", "", 3]}, "c": "fine"})"))
                  .toStyledString());
    // The bytes of a name that is not UTF-8 stay out of the line.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"[W][XfwCore] the document d: the text at "
                                                    "a.list[2] stops being UTF-8 at byte 0; 3 "
                                                    "texts are left out"});
}

}  // namespace
}  // namespace zarvo::content
