/*
 * Converts, splits, pads and re-encodes strings. takeCodePoint() is the one UTF-8 decoder: it
 * takes a checked code point off the front of a view or throws, which Utf8ToUtf16() passes on to
 * its caller and EndOfUtf8() turns into a byte offset. Parsing of numbers is lenient and reports
 * no errors. The narrow and wide forms of splitting and replacing share one template each.
 */
#include "zarvo/common/StringUtils.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace zarvo::common {
namespace {

constexpr std::string_view kWhitespace = " \t\n\r";
constexpr std::string_view kPathSeparators = "/\\";

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kSupplementaryPlanes = 0x10000;
constexpr char32_t kCodePointsEnd = 0x110000;

/// Puts this thread in the "C" locale for a scope: the host may have chosen a decimal comma.
class ClassicLocale {
public:
    ClassicLocale() {
        // Made once and kept for the life of the process. uselocale() affects the calling thread
        // alone, so other threads keep the host's locale.
        static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
        _previous = uselocale(classic);
    }
    ClassicLocale(const ClassicLocale&) = delete;
    ClassicLocale& operator=(const ClassicLocale&) = delete;
    ~ClassicLocale() { uselocale(_previous); }

private:
    locale_t _previous;
};

std::string_view untilZero(std::string_view text) {
    // Without a zero byte, find() gives npos and the whole text is kept.
    return text.substr(0, text.find('\0'));
}

bool isPathSeparator(char c) {
    return kPathSeparators.find(c) != std::string_view::npos;
}

std::string afterLastOf(std::string_view text, std::string_view marks) {
    const std::size_t mark = text.find_last_of(marks);
    // A text without a mark comes back whole.
    return std::string(mark == std::string_view::npos ? text : text.substr(mark + 1));
}

template <class Real>
std::string toGeneralNotation(Real value) {
    constexpr int kSignificantDigits = 6;
    char text[32];
    // Works like %g but ignores the locale: 0.5 stays 0.5 and 1234567 becomes 1.23457e+06. Six
    // digits with sign and exponent fit the buffer easily, so the error code is not read.
    const auto result =
        std::to_chars(text, std::end(text), value, std::chars_format::general, kSignificantDigits);
    return {text, result.ptr};
}

/// Maps the alphabet that starts at `fromA` to the one that starts at `toA`.
std::string changeCase(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result) {
        // Only the 26 ASCII letters match. The bytes of longer UTF-8 characters lie outside the
        // range whether char is signed or not, so they pass unchanged.
        if (c >= fromA && c - fromA <= 'z' - 'a') c = static_cast<char>(c - fromA + toA);
    }
    return result;
}

[[noreturn]] void throwNotUtf8() {
    throw std::logic_error("not a UTF-8 string");
}

char32_t takeCodePoint(std::string_view& text) {
    // The text must not be empty.
    const auto lead = static_cast<unsigned char>(text.front());
    // The count of leading one bits gives the length: 0 for ASCII, 2 to 4 for longer characters. A
    // count of 1 marks a continuation byte, which cannot start a character.
    const auto leadingOnes = static_cast<std::size_t>(std::countl_one(lead));
    const std::size_t length = std::max<std::size_t>(leadingOnes, 1);
    if (leadingOnes == 1 || length > 4 || length > text.size()) throwNotUtf8();

    // The mask keeps the lead's payload, and each further byte adds six bits: E2 82 AC gives 2,
    // then 82, then 20AC in hex.
    char32_t codePoint = lead & (0x7F >> leadingOnes);
    for (const char continuation : text.substr(1, length - 1)) {
        if ((continuation & 0xC0) != 0x80) throwNotUtf8();
        codePoint = codePoint << 6 | (continuation & 0x3F);
    }
    // A code point written in more bytes than it needs (C0 AF for "/") is not UTF-8: it would pass
    // a check on the short form and come out as that form.
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, kSupplementaryPlanes};
    const bool isOverlong = codePoint < kLeastOfLength[length];
    const bool isSurrogate = codePoint >= kHighSurrogate && codePoint < kSurrogatesEnd;
    if (isOverlong || isSurrogate || codePoint >= kCodePointsEnd) throwNotUtf8();
    // The view moves only after every check, so after a throw it still starts at the bad
    // character. EndOfUtf8() relies on that.
    text.remove_prefix(length);
    return codePoint;
}

void appendUtf8(std::string& text, char32_t codePoint) {
    constexpr unsigned char kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    // Each comparison that holds adds one byte: 20AC passes two of them and is written as E2 82
    // AC.
    const int continuations =
        (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= kSupplementaryPlanes);
    text += static_cast<char>(kLeadMarks[continuations] | codePoint >> 6 * continuations);
    for (int i = continuations - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3F));
    }
}

template <class String, class View>
void tokenize(std::vector<String>& tokens, View text, View delimiters) {
    // A run of delimiters counts as one and no token is empty: "a,,b" split at "," gives "a" and
    // "b".
    std::size_t start = text.find_first_not_of(delimiters);
    while (start != View::npos) {
        const std::size_t end = text.find_first_of(delimiters, start);
        // For the last token end is npos: the length then reaches past the text, which substr()
        // allows, and the next search ends the loop.
        tokens.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
}

template <class String, class View>
void replaceAll(String& text, View from, View to) {
    // An empty pattern would match at the same place forever.
    if (from.empty()) return;
    String result;
    std::size_t start = 0;
    // The search runs over the original text, so what was put in is not searched again and
    // replacing "a" with "aa" ends. The text is unchanged until the last step, so both views may
    // point into it.
    for (auto match = text.find(from); match != String::npos; match = text.find(from, start)) {
        result.append(text, start, match - start).append(to);
        start = match + from.size();
    }
    // The start is still 0 only if nothing matched.
    if (start != 0) text = std::move(result.append(text, start));
}

}  // namespace

std::string StringUtils::NewStringWithUtf8(const char* text) {
    return text ? text : "";
}

std::string StringUtils::StringWithUtf8Format(const char* format, ...) {
    // Makes %f and its like write a decimal point whatever the host's locale.
    const ClassicLocale classic;
    char text[2048];
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    // Output beyond 2047 bytes is cut, and a failed format gives an empty string.
    return length < 0 ? "" : text;
}

bool StringUtils::isEqual(std::string_view text, std::string_view prefix) {
    // Compares the start of the text only: "abcd" matches the prefix "abc", and an empty prefix
    // matches any text.
    return text.substr(0, prefix.size()) == untilZero(prefix);
}

bool StringUtils::ToBool(const std::string& text) {
    const std::string_view word = untilZero(text);
    // Only these exact spellings count, so "True", "yes" and "1" are false.
    return word == "true" || word == "TRUE" || word == "t" || word == "T" || word == "y" ||
           word == "Y";
}

int StringUtils::ToInt(const std::string& text) {
    // Values beyond int keep their low bits instead of clamping: "4294967297" gives 1.
    return static_cast<int>(ToInt64(text));
}

unsigned int StringUtils::ToUint(const std::string& text) {
    return static_cast<unsigned int>(ToUint64(text));
}

long long StringUtils::ToInt64(const std::string& text) {
    // Reads up to the first character that does not fit, so "12px" gives 12. No digits give 0, and
    // an overflow gives the nearest limit.
    return std::strtoll(text.c_str(), nullptr, 10);
}

unsigned long long StringUtils::ToUint64(const std::string& text) {
    return std::strtoull(text.c_str(), nullptr, 10);
}

int StringUtils::ToHexaInt(const std::string& text) {
    // Parsed in 64 bits and then narrowed, so "FFFFFFFF" gives -1 and not the largest int.
    return static_cast<int>(std::strtoll(text.c_str(), nullptr, 16));
}

unsigned int StringUtils::ToHexaUInt(const std::string& text) {
    // Skips the mark of a color such as "#ff8000", at which strtoull() would stop and give 0.
    const char* digits = text.c_str() + (text.starts_with('#') ? 1 : 0);
    return static_cast<unsigned int>(std::strtoull(digits, nullptr, 16));
}

float StringUtils::ToFloat(const std::string& text) {
    return static_cast<float>(ToDouble(text));
}

double StringUtils::ToDouble(const std::string& text) {
    const ClassicLocale classic;
    return std::strtod(text.c_str(), nullptr);
}

std::string StringUtils::ToString(float value) {
    return toGeneralNotation(value);
}

std::string StringUtils::ToString(double value) {
    return toGeneralNotation(value);
}

std::string StringUtils::ToString(long double value) {
    return toGeneralNotation(value);
}

std::string StringUtils::AppendZeroPadding(std::string text, int width) {
    // The signed size makes a negative width pad nothing. Zeros go before everything, a minus sign
    // included; _padAfterSign() is for signed numbers.
    if (width > std::ssize(text)) text.insert(0, width - text.size(), '0');
    return text;
}

std::string StringUtils::_padAfterSign(std::string number, int width) {
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // The sign counts towards the width: "-7" at width 4 becomes "-007".
    if (width > std::ssize(number)) number.insert(firstDigit, width - number.size(), '0');
    return number;
}

std::string StringUtils::ToByteString(unsigned int bytes) {
    constexpr float kKilo = 1 << 10;
    constexpr float kMega = 1 << 20;
    constexpr float kGiga = 1 << 30;
    const auto count = static_cast<float>(bytes);
    // Six significant digits are shown, so 1536 gives "1.5KB" and 1048575, just below the next
    // unit, rounds to "1024KB".
    if (count < kKilo) return ToString(count) + "Bytes";
    if (count < kMega) return ToString(count / kKilo) + "KB";
    if (count < kGiga) return ToString(count / kMega) + "MB";
    return ToString(count / kGiga) + "GB";
}

std::string StringUtils::ToLowerCase(std::string_view text) {
    return changeCase(text, 'A', 'a');
}

std::string StringUtils::ToUpperCase(std::string_view text) {
    return changeCase(text, 'a', 'A');
}

std::string StringUtils::Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhitespace);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kWhitespace) + 1 - first));
}

std::string StringUtils::StringByAppendingPathComponent(std::string_view directory,
                                                        std::string_view component) {
    std::string path(directory);
    // Leaves one separator at the joint, so "a/" and "/b" give "a/b". An empty directory gets
    // none, which makes "/b" come out as "b".
    if (!path.empty() && !isPathSeparator(path.back())) path += '/';
    if (!component.empty() && isPathSeparator(component.front())) component.remove_prefix(1);
    return path.append(untilZero(component));
}

std::string StringUtils::GetFileExtension(std::string_view path) {
    return afterLastOf(path, ".");
}

std::string StringUtils::GetFileFullName(std::string_view path) {
    return afterLastOf(path, kPathSeparators);
}

std::wstring StringUtils::Utf8ToUtf16(std::string_view text) {
    std::wstring units;
    // A character never takes more units than it has bytes, so this is enough.
    units.reserve(text.size());
    while (!text.empty()) {
        const char32_t codePoint = takeCodePoint(text);
        if (codePoint < kSupplementaryPlanes) {
            units += static_cast<wchar_t>(codePoint);
        } else {
            // Each element holds one UTF-16 unit even where wchar_t is wider. 1F600 splits into
            // D83D and DE00.
            units +=
                static_cast<wchar_t>(kHighSurrogate + ((codePoint - kSupplementaryPlanes) >> 10));
            units += static_cast<wchar_t>(kLowSurrogate | (codePoint & 0x3FF));
        }
    }
    return units;
}

std::optional<std::size_t> StringUtils::EndOfUtf8(std::string_view text) {
    const std::size_t length = text.size();
    try {
        while (!text.empty()) {
            takeCodePoint(text);
        }
    } catch (const std::logic_error&) {
        // What has been taken off the front is the offset of the first bad character: 2 for "ab"
        // followed by the byte FF.
        return length - text.size();
    }
    return std::nullopt;
}

std::string StringUtils::Utf16ToUtf8(std::wstring_view text) {
    std::string result;
    char32_t highBits = 0;
    for (const char32_t unit : text.substr(0, text.find(L'\0'))) {
        if (unit >= kHighSurrogate && unit < kLowSurrogate) {
            // Kept until the next unit brings the low ten bits: D83D gives 1F400, and DE00 then
            // completes 1F600.
            highBits = ((unit - kHighSurrogate) << 10) + kSupplementaryPlanes;
            continue;
        }
        const bool isLow = unit >= kLowSurrogate && unit < kSurrogatesEnd;
        appendUtf8(result, isLow ? highBits | (unit - kLowSurrogate) : unit);
        highBits = 0;
    }
    return result;
}

void StringUtils::Tokenize(std::vector<std::string>* tokens, std::string_view text,
                           std::string_view delimiters) {
    // Appends to the tokens already there.
    tokenize(*tokens, text, delimiters);
}

void StringUtils::Tokenize(std::vector<std::wstring>* tokens, std::wstring_view text,
                           std::wstring_view delimiters) {
    tokenize(*tokens, text, delimiters);
}

void StringUtils::ReplaceAll(std::string* text, std::string_view from, std::string_view to) {
    replaceAll(*text, from, to);
}

void StringUtils::ReplaceAll(std::wstring* text, std::wstring_view from, std::wstring_view to) {
    replaceAll(*text, from, to);
}

}  // namespace zarvo::common
