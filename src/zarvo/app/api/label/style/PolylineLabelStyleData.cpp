/*
 * Converts a polyline label's look into a geometry style with a single text format and a centred
 * layout.
 */
#include "zarvo/app/api/label/style/PolylineLabelStyleData.h"

namespace zarvo::app::api::label::style {

geometry::style::LabelStyleData PolylineLabelUnitStyleData::toGeometryData(
    float displayScale) const {
    // At a display scale of 2 the scale is 2.
    return {.icon = image,
            .text = {.formats = {text.toGeometryData()},
                     .layouts = {geometry::style::LayoutType::Center}},
            .scale = scaleWithDisplay ? displayScale : 1.0F};
}

}  // namespace zarvo::app::api::label::style
