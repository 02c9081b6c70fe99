/*
 * Turns a label group's settings into a label policy, with external collection and clickable
 * labels for both kinds of group.
 */
#include "zarvo/app/api/label/LabelGroupData.h"

namespace zarvo::app::api::label {

using geometry::label::policy::CollectionType;
using geometry::label::policy::PolicyData;

PolicyData LabelGroupData::toGeometry() const {
    return {.id = layerId,
            .competitionType = competitionType,
            .competitionUnit = competitionUnit,
            .collectionType = CollectionType::External,
            .orderType = orderType,
            .zOrder = zOrder,
            .clickable = true};
}

// A policy has no place for tileLimit and radius; LodLabelGroup reads those two from the data
// itself.
PolicyData LodLabelGroupData::toGeometry() const {
    return LabelGroupData{layerId, competitionType, competitionUnit, orderType, zOrder}
        .toGeometry();
}

}  // namespace zarvo::app::api::label
