#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::common {

/// Text functions that do not depend on the locale. Case and whitespace mean ASCII only; other
/// bytes pass through.
class StringUtils {
public:
    static std::string NewStringWithUtf8(const char* text);
    /// printf into a string of at most 2047 characters.
    [[gnu::format(printf, 1, 2)]] static std::string StringWithUtf8Format(const char* format, ...);

    /// Whether `text` *begins with* `prefix`.
    static bool isEqual(std::string_view text, std::string_view prefix);

    /// True for "true", "TRUE", "t", "T", "y" and "Y" only.
    static bool ToBool(const std::string& text);

    // These read a leading number as the C library does, and give 0 if there is none.
    static int ToInt(const std::string& text);
    static unsigned int ToUint(const std::string& text);
    static long long ToInt64(const std::string& text);
    static unsigned long long ToUint64(const std::string& text);
    static int ToHexaInt(const std::string& text);
    /// Skips one leading '#'.
    static unsigned int ToHexaUInt(const std::string& text);
    static float ToFloat(const std::string& text);
    static double ToDouble(const std::string& text);

    /// Decimal, with zeros after the sign up to `width` characters.
    template <std::integral T>
    static std::string ToString(T value, int width = 0) {
        return _padAfterSign(std::to_string(value), width);
    }
    // Six significant digits, in general notation.
    static std::string ToString(float value);
    static std::string ToString(double value);
    static std::string ToString(long double value);

    /// Puts zeros in front of the text until it is `width` characters long.
    static std::string AppendZeroPadding(std::string text, int width);
    /// "500Bytes", "1.5KB", "3GB".
    static std::string ToByteString(unsigned int bytes);

    static std::string ToLowerCase(std::string_view text);
    static std::string ToUpperCase(std::string_view text);
    /// Removes spaces, tabs and line breaks at both ends.
    static std::string Trim(std::string_view text);

    static std::string StringByAppendingPathComponent(std::string_view directory,
                                                      std::string_view component);
    /// What follows the last dot; the whole path if it has none.
    static std::string GetFileExtension(std::string_view path);
    /// What follows the last slash or backslash.
    static std::string GetFileFullName(std::string_view path);

    /// One UTF-16 unit per element, so a character above U+FFFF takes two. Throws std::logic_error
    /// for malformed text.
    static std::wstring Utf8ToUtf16(std::string_view text);
    /// The offset of the first byte at which the text stops being UTF-8, as Utf8ToUtf16 reads it,
    /// or none when it is UTF-8 throughout.
    static std::optional<std::size_t> EndOfUtf8(std::string_view text);
    /// Converts up to the first zero unit.
    static std::string Utf16ToUtf8(std::wstring_view text);

    /// Appends each run of characters that are not delimiters.
    static void Tokenize(std::vector<std::string>* tokens, std::string_view text,
                         std::string_view delimiters);
    static void Tokenize(std::vector<std::wstring>* tokens, std::wstring_view text,
                         std::wstring_view delimiters);

    /// Inserted text is not searched again.
    static void ReplaceAll(std::string* text, std::string_view from, std::string_view to);
    static void ReplaceAll(std::wstring* text, std::wstring_view from, std::wstring_view to);

private:
    static std::string _padAfterSign(std::string number, int width);
};

}  // namespace zarvo::common
