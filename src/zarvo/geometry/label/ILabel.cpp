#include "zarvo/geometry/label/ILabel.h"

#include <algorithm>
#include <string_view>

#include "zarvo/geometry/label/policy/ILabelPolicy.h"
#include "zarvo/geometry/label/polyline/IPolylineLabel.h"

namespace zarvo::geometry::label {
namespace {

/// How much of a name a line shows; a text may be as long as a paragraph.
constexpr std::size_t kShownBytes = 48;

/// The length of the UTF-8 character that starts the text, or 0 if it starts with no character.
std::size_t characterLength(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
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
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t at = 2; at < length; ++at) {
        if (byte(at) < 0x80 || byte(at) > 0xBF) return 0;
    }
    return length;
}

/// The name as a line shows it: cut after about kShownBytes bytes at the end of a character, and
/// with control characters and bytes that are no UTF-8 written out, so that the line stays one
/// line of text. In quotes, a quote and a backslash are written out too.
std::string shown(std::string_view name, bool quoted) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string line = quoted ? "\"" : "";
    for (std::size_t at = 0; at < name.size();) {
        if (at >= kShownBytes) {
            line += "...";
            break;
        }
        const std::size_t length = characterLength(name.substr(at));
        const auto code = static_cast<unsigned char>(name[at]);
        // C1 controls are two bytes, C2 80 to C2 9F.
        const bool control = length == 1 ? code < 0x20 || code == 0x7F
                                         : length == 2 && code == 0xC2 &&
                                               static_cast<unsigned char>(name[at + 1]) < 0xA0;
        if (length == 0 || control) {
            for (std::size_t i = 0; i < std::max<std::size_t>(length, 1); ++i) {
                const auto written = static_cast<unsigned char>(name[at + i]);
                line += std::string("\\x") + kDigits[written >> 4] + kDigits[written & 0xF];
            }
            at += std::max<std::size_t>(length, 1);
            continue;
        }
        if (quoted && (code == '"' || code == '\\')) line += '\\';
        line.append(name.substr(at, length));
        at += length;
    }
    if (quoted) line += '"';
    return line;
}

}  // namespace

const std::string* ILabel::getPolicyName() const {
    const policy::ILabelPolicy* policy = getPolicy();
    return policy ? &policy->getName() : nullptr;
}

std::string ILabel::describe() const {
    const LabelData& data = getData();
    if (data.tile) {
        const std::string label = data.name.empty() ? "label of ID " + shown(data.id, false)
                                                    : "label " + shown(data.name, true);
        return label + " of the tile at level " + std::to_string(data.tile->level) + ", x " +
               std::to_string(data.tile->column) + ", y " + std::to_string(data.tile->row);
    }
    const bool wave = dynamic_cast<const IPolylineLabel*>(this) != nullptr;
    return (wave ? "wave text " : "POI ") + shown(data.id, false) + " of layer " +
           shown(data.idType, false);
}

}  // namespace zarvo::geometry::label
