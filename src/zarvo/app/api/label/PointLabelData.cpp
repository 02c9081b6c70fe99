/*
 * Turns the host's point label record into the geometry layer's; the group's variant extends the
 * plain conversion with its group id and a name joined from the text lines.
 */
#include "zarvo/app/api/label/PointLabelData.h"

namespace zarvo::app::api::label {

geometry::label::PointTextData PointTextData::toGeometryData() const {
    return {.lines = ToGeometryData(lines)};
}

bool PointLabelData::isDecal() const {
    return transformType == PointTransformType::MapDecal ||
           transformType == PointTransformType::Decal;
}

geometry::label::PointLabelData PointLabelData::toGeometryData() const {
    geometry::label::PointLabelData data{
        .position = {position.x, position.y, position.z, 0.0},
        .text = text.toGeometryData(),
        .label = {.id = id, .score = rank, .clickable = clickable}};
    // The number passes through the cast unchanged, so Map, Screen and Upright must stay in step
    // with OrientationMethod; decals keep the default transform.
    if (!isDecal()) {
        data.icon.transform.info = {geometry::label::TransformType::R,
                                    static_cast<geometry::label::OrientationMethod>(transformType)};
    }
    return data;
}

geometry::label::PointLabelData InternalPointLabelData::toGeometryData() const {
    auto data = PointLabelData::toGeometryData();
    data.label.idType = groupId;
    for (const TextLineData& line : text.lines) {
        // Comparing addresses finds the first line even if texts repeat: "Old" and "Mill" give
        // "Old Mill".
        if (&line != &text.lines.front()) data.label.name += ' ';
        data.label.name += line.text;
    }
    return data;
}

}  // namespace zarvo::app::api::label
