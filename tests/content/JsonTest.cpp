#include <gtest/gtest.h>

#include "zarvo/content/Json.h"

namespace zarvo::content {
namespace {

TEST(ParseJson, AcceptsCommentsAndGivesNothingForBrokenDocuments) {
    EXPECT_EQ(ParseJson("// map\n{\"level\": /* max */ 21}").value()["level"].asInt(), 21);
    for (const std::string& text :
         {std::string(), std::string("{\"a\": [1"), std::string(50'000, '[')}) {
        EXPECT_FALSE(ParseJson(text)) << text.substr(0, 20);
    }
}

}  // namespace
}  // namespace zarvo::content
