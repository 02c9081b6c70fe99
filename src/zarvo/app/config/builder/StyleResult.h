#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/base/object/ObjectBase.h"

namespace zarvo::geometry::style {
class ILabelStylesSet;
class IStylesSet;
}  // namespace zarvo::geometry::style

namespace zarvo::app::config::builder {

enum class CategoryType : std::uint16_t {
    Vector = 0,
    Label = 1,
    VectorMesh = 2,
    RasterMesh = 3,
    RasterNormal = 4,
    Raster = 5,
};

enum class GroupLevel : std::int32_t { L0 = 0, L1 = 1, L2 = 2, L3 = 3, L4 = 4 };

enum class TiltVisibility : std::int32_t { Always = 0, TopViewOnly = 1, TiltOnly = 2 };

/// One element of a style file's "category_list".
struct CategroryData {
    /// Also names the category's sub-layer and label policy.
    std::string id{};
    CategoryType type = CategoryType::Vector;
    GroupLevel group = GroupLevel::L1;
    std::string competition{};
    std::string semantics{};
    std::string name{};
    std::int32_t zOrder = 0;
    TiltVisibility visibleOnTilt = TiltVisibility::Always;
    bool clickable = false;
};

/// A style file as the style reader delivers it. Neither set is null.
class StyleResult final : public base::object::ObjectBase<base::object::IObject> {
public:
    /// Null for any other object.
    [[nodiscard]] static std::shared_ptr<StyleResult> ToStyleResult(
        const std::shared_ptr<IObject>& object) {
        return std::dynamic_pointer_cast<StyleResult>(object);
    }

    std::vector<CategroryData> categories;
    std::shared_ptr<geometry::style::IStylesSet> stylesSet;
    std::shared_ptr<geometry::style::ILabelStylesSet> labelStylesSet;
    std::vector<std::string> fontNames;
    /// What all the categories have in common.
    TiltVisibility visibleOnTilt = TiltVisibility::Always;
};

}  // namespace zarvo::app::config::builder
