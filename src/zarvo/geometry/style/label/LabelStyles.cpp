/*
 * Keeps label styles by id and answers each lookup with a style, using a plain dark text for ids
 * it does not hold.
 */
#include "zarvo/geometry/style/label/LabelStyles.h"

#include "zarvo/geometry/style/label/LabelStyle.h"

namespace zarvo::geometry::style {
namespace {

LabelStyleData plainDarkText() {
    LabelStyleData data;
    data.text.formats.push_back({.size = 16, .color = image::Color(0x222222FF)});
    return data;
}

}  // namespace

LabelStyles::LabelStyles(std::string name)
    : _name(std::move(name)), _defaultStyle(std::make_shared<LabelStyle>(plainDarkText())) {}

void LabelStyles::addStyle(std::uint32_t id, const std::shared_ptr<ILabelStyle>& style) {
    // A null style is dropped, and a second one for the same id is ignored: try_emplace keeps the
    // first.
    if (style) _styles.try_emplace(id, style);
}

const std::shared_ptr<ILabelStyle>& LabelStyles::getStyle(std::uint32_t id) const {
    const auto found = _styles.find(id);
    return found != _styles.end() ? found->second : _defaultStyle;
}

}  // namespace zarvo::geometry::style
