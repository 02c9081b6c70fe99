/*
 * Declares a named map from ids to label styles whose lookup falls back to a default style.
 */
#pragma once

#include <unordered_map>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/style/ILabelStyles.h"

namespace zarvo::geometry::style {

/// The label styles of one category of a style file.
class LabelStyles final : public base::object::ObjectBase<ILabelStyles> {
public:
    explicit LabelStyles(std::string name);

    void addStyle(std::uint32_t id, const std::shared_ptr<ILabelStyle>& style) override;
    const std::shared_ptr<ILabelStyle>& getStyle(std::uint32_t id) const override;
    const std::string& getName() const override { return _name; }

private:
    std::string _name;
    std::unordered_map<std::uint32_t, std::shared_ptr<ILabelStyle>> _styles;
    // Made in the constructor and not replaced afterwards, so getStyle() can return a reference to
    // it for an unknown id.
    std::shared_ptr<ILabelStyle> _defaultStyle;
};

}  // namespace zarvo::geometry::style
