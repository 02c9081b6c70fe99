/*
 * Makes any bytes fit for one log line by walking them a UTF-8 character at a time.
 * characterLength() judges what stands at the current position; LogText() then copies the
 * character, escapes it or, where there is none, writes a single byte as hex and tries again at
 * the next.
 */
#include "zarvo/common/LogText.h"

#include <algorithm>

namespace zarvo::common {
namespace {

/// The length of the UTF-8 character that starts the text, or 0 if it starts with no character.
std::size_t characterLength(std::string_view text) {
    // The text must not be empty, as the first byte is read unchecked.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // The range of the second byte. Some leads narrow it: E0 and F0 to shut out overlong forms, ED
    // to shut out surrogates, F4 to stay within 10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The size is tested first, so a character cut off by the end of the text is never read past
    // it.
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t at = 2; at < length; ++at) {
        if (byte(at) < 0x80 || byte(at) > 0xBF) return 0;
    }
    return length;
}

void appendHex(std::string& line, unsigned char code) {
    constexpr char kDigits[] = "0123456789abcdef";
    line += "\\x";
    line += kDigits[code >> 4];
    line += kDigits[code & 0xF];
}

}  // namespace

std::string LogText(std::string_view text, LogTextForm form) {
    std::string line;
    line.reserve(text.size() + (form.quoted ? 2 : 0));
    if (form.quoted) line += '"';
    for (std::size_t at = 0; at < text.size();) {
        // Tested only between characters, so none is split: with a limit of 4, three-byte
        // characters are shown up to byte 6.
        if (at >= form.shownBytes) {
            line += "...";
            break;
        }
        const std::size_t length = characterLength(text.substr(at));
        const auto code = static_cast<unsigned char>(text[at]);
        // C1 controls are two bytes, C2 80 to C2 9F.
        const bool control = length == 1 ? code < 0x20 || code == 0x7F
                                         : length == 2 && code == 0xC2 &&
                                               static_cast<unsigned char>(text[at + 1]) < 0xA0;
        if (code == '\n' || code == '\r' || code == '\t') {
            line += code == '\n' ? "\\n" : code == '\r' ? "\\r" : "\\t";
        } else if (length == 0 || control) {
            for (std::size_t i = 0; i < std::max<std::size_t>(length, 1); ++i) {
                appendHex(line, static_cast<unsigned char>(text[at + i]));
            }
        } else {
            if (form.quoted && (code == '"' || code == '\\')) line += '\\';
            line.append(text.substr(at, length));
        }
        // A length of 0 still moves on by one byte, without which the loop would not end.
        at += std::max<std::size_t>(length, 1);
    }
    if (form.quoted) line += '"';
    return line;
}

}  // namespace zarvo::common
