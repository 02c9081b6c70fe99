/*
 * Words a label for the log and passes on its policy's name. A label with a tile is told by its
 * text, or by its ID if the text is empty, and by the tile's level, column and row; one without a
 * tile by its ID and layer.
 */
#include "zarvo/geometry/label/ILabel.h"

#include <string_view>

#include "zarvo/common/LogText.h"
#include "zarvo/geometry/label/policy/ILabelPolicy.h"
#include "zarvo/geometry/label/polyline/IPolylineLabel.h"

namespace zarvo::geometry::label {
namespace {

/// How much of a name a line shows; a text may be as long as a paragraph.
constexpr std::size_t kShownBytes = 48;

std::string shown(std::string_view name, bool quoted) {
    return common::LogText(name, {.quoted = quoted, .shownBytes = kShownBytes});
}

}  // namespace

const std::string* ILabel::getPolicyName() const {
    const policy::ILabelPolicy* policy = getPolicy();
    // Null while the label has no policy, so callers must check before reading the name.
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
    // Only the label's class tells the two kinds apart here; a plain one reads like "POI 17 of
    // layer shops".
    const bool wave = dynamic_cast<const IPolylineLabel*>(this) != nullptr;
    return (wave ? "wave text " : "POI ") + shown(data.id, false) + " of layer " +
           shown(data.idType, false);
}

}  // namespace zarvo::geometry::label
