#pragma once

#include <memory>

#include "zarvo/app/api/label/style/ILevelStyle.h"
#include "zarvo/app/api/label/style/TextLineStyleData.h"

namespace zarvo::app::api::label::style {

/// The look of a polyline label within one range of levels.
struct PolylineLabelUnitStyleData {
    /// Leads the text, if there is one.
    std::shared_ptr<image::ImageData> image{};
    TextLineStyleData text{};
    /// Whether the style's scale is the display scale, or 1.
    bool scaleWithDisplay = true;

    [[nodiscard]] geometry::style::LabelStyleData toGeometryData(float displayScale) const;
};

using PolylineLabelStyleData = LevelStyleData<PolylineLabelUnitStyleData>;
using PolylineLabelStyleDatas = LevelStyleDatas<PolylineLabelUnitStyleData>;
using IPolylineLabelStyle = ILevelStyle<PolylineLabelUnitStyleData>;

}  // namespace zarvo::app::api::label::style
