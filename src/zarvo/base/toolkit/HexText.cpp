/*
 * Converts bytes to pairs of hexadecimal digits and back through one digit table, with the string
 * functions looping over the single-byte ones.
 */
#include "zarvo/base/toolkit/HexText.h"

#include <string_view>

namespace zarvo::base::toolkit {
namespace {

constexpr std::string_view kDigits = "0123456789ABCDEF";

}  // namespace

void Char2Hex(unsigned char value, char* out) {
    out[0] = kDigits[value >> 4];
    out[1] = kDigits[value & 0xF];
    out[2] = '\0';
}

void Hex2Char(const char* text, unsigned char& value) {
    // Stays 0 if the first character is no digit: "7G" gives 7, "G7" gives 0. Lower-case letters
    // are not in the table.
    value = 0;
    for (int i = 0; i < 2; ++i) {
        const std::size_t digit = kDigits.find(text[i]);
        if (digit == std::string_view::npos) return;
        value = static_cast<unsigned char>(value << 4 | digit);
    }
}

void CharStr2HexStr(const unsigned char* data, char* out, int count) {
    *out = '\0';
    for (int i = 0; i < count; ++i, out += 2) {
        // The next pair overwrites this pair's zero byte, so only the last one remains.
        Char2Hex(data[i], out);
    }
}

void HexStr2CharStr(const char* text, unsigned char* out, int count) {
    for (int i = 0; i < count; ++i, text += 2) {
        Hex2Char(text, out[i]);
    }
}

}  // namespace zarvo::base::toolkit
