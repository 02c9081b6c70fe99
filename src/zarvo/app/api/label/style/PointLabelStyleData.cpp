/*
 * Converts a point label's look into one geometry style: the icon's conversion makes the base, and
 * the unit's conversion then adds text, padding and scale to it.
 */
#include "zarvo/app/api/label/style/PointLabelStyleData.h"

namespace zarvo::app::api::label::style {

using geometry::style::LabelStyleData;

LabelStyleData IconStyleData::toGeometryData() const {
    return {.icon = image, .iconAnchor = anchor, .iconTransition = transition};
}

geometry::style::TextStyleData TextStyleData::toGeometryData() const {
    return {.formats = ToGeometryData(lineStyles),
            .layouts = layouts.empty() ? std::vector{LayoutType::Bottom} : layouts,
            .transition = transition};
}

LabelStyleData PointLabelUnitStyleData::toGeometryData(float displayScale) const {
    LabelStyleData data = icon.toGeometryData();
    data.text = text.toGeometryData();
    data.padding = padding;
    // At a display scale of 2 this gives 0.5, or 1 with `keepImageScale`.
    data.scale = keepImageScale ? 1.0F : 1.0F / displayScale;
    return data;
}

}  // namespace zarvo::app::api::label::style
