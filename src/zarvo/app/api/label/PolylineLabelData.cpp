/*
 * Converts the host's polyline label record into the geometry layer's, widening each point to four
 * coordinates with a zero last.
 */
#include "zarvo/app/api/label/PolylineLabelData.h"

namespace zarvo::app::api::label {

geometry::label::PolylineLabelData PolylineLabelData::toGeometryData() const {
    geometry::label::PolylineLabelData data{.label = {.id = id, .score = rank},
                                            .text = {text.text}};
    data.line.reserve(points.size());
    for (const Vector3d& point : points) {
        data.line.emplace_back(point.x, point.y, point.z, 0.0);
    }
    return data;
}

geometry::label::PolylineLabelData InternalPolylineLabelData::toGeometryData() const {
    // Neither conversion is virtual, so a call through the base type leaves out the group id and
    // name.
    auto data = PolylineLabelData::toGeometryData();
    data.label.idType = groupId;
    data.label.name = text.text;
    return data;
}

}  // namespace zarvo::app::api::label
