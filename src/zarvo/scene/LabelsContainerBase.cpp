/*
 * Passes the label set on to the policies, or a terrain change to the labels; without a label set
 * each call does nothing.
 */
#include "zarvo/scene/LabelsContainerBase.h"

namespace zarvo::scene {

void LabelsContainerBase::extractVisibleLables(const ILabelPolicies& policies) {
    if (_labels) policies.addVisibleLabels(*_labels);
}

void LabelsContainerBase::extractExitLables(const ILabelPolicies& policies) const {
    if (_labels) policies.addExitLabels(*_labels);
}

void LabelsContainerBase::updateTerrainHeight(const TileKey& key) {
    if (_labels) _labels->updateTerrainHeight(key);
}

}  // namespace zarvo::scene
