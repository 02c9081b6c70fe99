#pragma once

#include <memory>
#include <vector>

#include "zarvo/app/api/label/BadgeData.h"
#include "zarvo/app/api/label/style/ILevelStyle.h"
#include "zarvo/app/api/label/style/TextLineStyleData.h"

namespace zarvo::app::api::label::style {

using geometry::style::LayoutType;
using geometry::style::TransitionData;
using geometry::style::TransitionType;

struct IconStyleData {
    /// Null for a label that is only text.
    std::shared_ptr<image::ImageData> image{};
    /// The point that stands on the label's position, in fractions of the icon's size.
    Vector2f anchor{0.5F, 0.5F};
    TransitionData transition{};
    std::vector<BadgeData> badges{};

    /// A style with this icon and no text. The badges are left to the label's components.
    [[nodiscard]] geometry::style::LabelStyleData toGeometryData() const;
};

struct TextStyleData {
    /// By a line's style index.
    std::vector<TextLineStyleData> lineStyles{};
    /// Where the text may stand, in order of preference. None means below the icon.
    std::vector<LayoutType> layouts{};
    TransitionData transition{};

    [[nodiscard]] geometry::style::TextStyleData toGeometryData() const;
};

/// The whole look of a point label within one range of levels.
struct PointLabelUnitStyleData {
    IconStyleData icon{};
    TextStyleData text{};
    float padding = 0.0F;
    /// Otherwise the display scale is taken out of the label's size.
    bool keepImageScale = true;

    /// Which transitions play when a change of level leaves or enters this look.
    bool iconExitEnabled = true;
    bool textExitEnabled = true;
    bool iconEntranceEnabled = true;
    bool textEntranceEnabled = true;

    [[nodiscard]] geometry::style::LabelStyleData toGeometryData(float displayScale) const;
};

using PointLabelStyleData = LevelStyleData<PointLabelUnitStyleData>;
using PointLabelStyleDatas = LevelStyleDatas<PointLabelUnitStyleData>;
using IPointLabelStyle = ILevelStyle<PointLabelUnitStyleData>;

}  // namespace zarvo::app::api::label::style
