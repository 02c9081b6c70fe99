/*
 * Pins down what the static functions of StringUtils return for ordinary and awkward input, mostly
 * with tables of cases that a loop compares. Number parsing falls back to zero for text it cannot
 * use, whereas Utf8ToUtf16() throws on malformed text and EndOfUtf8() gives the position of the
 * trouble. Tokenize() and ReplaceAll() change an object passed by pointer, so their results are
 * read from that object.
 */
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "zarvo/common/StringUtils.h"

namespace zarvo::common {
namespace {

using S = StringUtils;

TEST(StringUtils, IsEqualTestsForAPrefix) {
    EXPECT_TRUE(S::isEqual("abcdef", "abc"));
    EXPECT_FALSE(S::isEqual("abc", "abcdef"));
}

TEST(StringUtils, ReadsValuesLeniently) {
    for (const char* text : {"true", "TRUE", "t", "T", "y", "Y"}) {
        EXPECT_TRUE(S::ToBool(text)) << text;
    }
    for (const char* text : {"True", "yes", "1", ""}) {
        EXPECT_FALSE(S::ToBool(text)) << text;
    }
    // Reading skips leading blanks and stops at the first character that cannot belong to the
    // number, so "px" here and ",7" below are ignored.
    EXPECT_EQ(S::ToInt(" -12px"), -12);
    // 4294967296 is 2 to the power of 32, one more than 32 bits can hold, and reads as 0.
    EXPECT_EQ(S::ToUint("4294967296"), 0u);
    EXPECT_EQ(S::ToHexaUInt("#FF00FF"), 0xFF00FFu);
    EXPECT_EQ(S::ToHexaInt("#FF"), 0);
    EXPECT_EQ(S::ToHexaInt("0x1f"), 31);
    EXPECT_EQ(S::ToDouble(" +1.5e2,7"), 150.0);
    EXPECT_EQ(S::ToFloat("none"), 0.0f);
}

TEST(StringUtils, WritesNumbers) {
    // The width is a minimum and counts the sign: -5 at width 3 is -05, while 1234 at width 2
    // keeps its four digits. Byte sizes step by 1024, so 1536 gives 1.5KB.
    const std::pair<std::string, const char*> cases[] = {
        {S::ToString(7, 3), "007"},
        {S::ToString(1234u, 2), "1234"},
        {S::ToString(-5, 3), "-05"},
        {S::ToString(5LL, -1), "5"},
        {S::ToString(0.1), "0.1"},
        {S::ToString(1234567.0), "1.23457e+06"},
        {S::ToByteString(1023), "1023Bytes"},
        {S::ToByteString(1536), "1.5KB"},
        {S::ToByteString(1 << 20), "1MB"},
        {S::ToByteString(3u << 30), "3GB"},
        {S::AppendZeroPadding("ab", 4), "00ab"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
    EXPECT_EQ(S::StringWithUtf8Format("%3000d", 1).size(), 2047u);
}

TEST(StringUtils, CaseAndWhitespaceAreAsciiOnly) {
    EXPECT_EQ(S::ToUpperCase("`az{1é"), "`AZ{1é");
    EXPECT_EQ(S::ToLowerCase("@AZ[É"), "@az[É");
    EXPECT_EQ(S::Trim("\r\n a b\t"), "a b");
    EXPECT_EQ(S::Trim("   \t"), "");
}

TEST(StringUtils, JoinsAndSplitsPaths) {
    const std::pair<std::string, const char*> cases[] = {
        {S::StringByAppendingPathComponent("a/b", "c"), "a/b/c"},
        {S::StringByAppendingPathComponent("a/b/", "/c"), "a/b/c"},
        {S::StringByAppendingPathComponent("", "/c"), "c"},
        {S::StringByAppendingPathComponent("a", ""), "a/"},
        {S::GetFileExtension("a.b/c.png"), "png"},
        {S::GetFileExtension("name"), "name"},
        {S::GetFileFullName("a/b\\c.txt"), "c.txt"},
        {S::GetFileFullName("a/"), ""},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(StringUtils, ConvertsBetweenUtf8AndUtf16) {
    // Each wchar_t holds one UTF-16 unit, so the emoji takes the surrogate pair D83D DE00 even
    // where wchar_t is wider.
    const std::wstring units{L'a', 0xE9, 0xD55C, 0xD83D, 0xDE00};
    EXPECT_EQ(S::Utf8ToUtf16("aé한😀"), units);
    EXPECT_EQ(S::Utf16ToUtf8(units), "aé한😀");
    // The unpaired D83D disappears, the unpaired DC42 comes out as B, whose code is 0x42, and the
    // zero unit ends the text before c.
    EXPECT_EQ(S::Utf16ToUtf8(std::wstring{0xD83D, L'a', 0xDC42, 0, L'c'}), "aB");

    // In turn: a continuation byte with no lead, a five-byte form, a cut-off character, a lead
    // without its continuation, a surrogate and a code point above U+10FFFF.
    for (const char* text : {"\x80", "\xF8\x88\x80\x80\x80", "a\xE2\x82", "\xC3(", "\xED\xA0\x80",
                             "\xF4\x90\x80\x80"}) {
        EXPECT_THROW(S::Utf8ToUtf16(text), std::logic_error);
    }
}

TEST(StringUtils, EndOfUtf8IsTheFirstByteThatUtf8ToUtf16CannotRead) {
    // The number is the byte offset at which the bad sequence starts, not where it breaks:
    // "a\xE2\x82" gives 1, the offset of E2.
    const std::vector<std::pair<std::string_view, std::optional<std::size_t>>> kCases{
        {"", std::nullopt},
        {"a\xC3\xA9\xED\x95\x9C\xF0\x9F\x98\x80", std::nullopt},
        {"\x80", 0},
        {"ab\xF8\x88\x80\x80\x80", 2},
        {"a\xE2\x82", 1},
        {"\xC3\xA9\xC3(", 2},
        {"ok\xED\xA0\x80", 2},
        {"\xF4\x90\x80\x80", 0},
        // Overlong forms, and C0 and C1, which lead nothing but overlong forms.
        {"a\xC0\xAF", 1},
        {"\xC0\x80", 0},
        {"..\xC1\xBF", 2},
        {"\xE0\x80\xAF", 0},
        {"\xF0\x80\x80\xAF", 0},
        {"\xE0\x9F\xBF", 0},
        {"\xF0\x8F\xBF\xBF", 0},
        {"\xC1", 0},
        // The shortest forms of the smallest code points of each length stay.
        {"\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80", std::nullopt},
    };
    for (const auto& [text, end] : kCases) {
        EXPECT_EQ(S::EndOfUtf8(text), end) << testing::PrintToString(std::string(text));
    }
}

TEST(StringUtils, TokenizeAppendsNoEmptyTokens) {
    std::vector<std::string> tokens;
    // The delimiters are a set of single characters, so comma and blank each split, and tokens are
    // added to what the vector already holds.
    S::Tokenize(&tokens, ",,a, b,", ", ");
    S::Tokenize(&tokens, "", ",");
    S::Tokenize(&tokens, "c,d", "");
    EXPECT_THAT(tokens, testing::ElementsAre("a", "b", "c,d"));
}

TEST(StringUtils, ReplaceAllDoesNotSearchWhatItInserted) {
    const auto replaced = [](std::string text, const char* from, const char* to) {
        S::ReplaceAll(&text, from, to);
        return text;
    };
    EXPECT_EQ(replaced("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replaced("aaa", "aa", "b"), "ba");
    EXPECT_EQ(replaced("aaa", "", "b"), "aaa");
    EXPECT_EQ(replaced("aaa", "c", "b"), "aaa");
}

}  // namespace
}  // namespace zarvo::common
