/*
 * Answers overlap and pick questions for label chunks by handing them to the label bound or the
 * competition bound, and reads name and id from the label on each call.
 */
#include "zarvo/physics/chunk/LabelChunk.h"

#include "zarvo/physics/bound/AxisAlignedBoundingBox.h"
#include "zarvo/physics/chunk/IPickLabel.h"

namespace zarvo::physics::chunk {

namespace {

/// The name and id of a chunk without a label.
const std::string& none() {
    // Static because the callers return it by reference; a local string would be gone by then.
    static const std::string empty;
    return empty;
}

}  // namespace

bool LabelChunkBase::compete(const Vector3d& min, const Vector3d& max) const {
    return getLabelBound().getBox().intersect(min.xy(), max.xy());
}

bool LabelChunkBase::compete(const Vector2f& min, const Vector2f& max) const {
    return getLabelBound().getBox().intersect(min, max);
}

bool LabelChunkBase::compete(const ILabelChunk& other) const {
    return getCompetitionBound().compete(other.getCompetitionBound());
}

bool LabelChunkBase::pick(const Rayd& ray) const {
    return getLabelBound().pick(ray);
}

// One box serves all label chunks, so extending it through any of them would change the bound of
// every other.
const std::shared_ptr<bound::IBoundingVolume> LabelChunkBase::_NullBound =
    std::make_shared<bound::AxisAlignedBoundingBox>();

const std::shared_ptr<bound::IBoundingVolume>& LabelChunkBase::getBound() const {
    return _NullBound;
}

const std::string& LabelChunkBase::getName() const {
    // The label is held by plain pointer, so it must outlive the chunk's use of it or be dropped
    // with reset().
    return _label ? _label->getLabelName() : none();
}

const std::string& LabelChunkBase::getId() const {
    return _label ? _label->getLabelId() : none();
}

// The answer depends on which side asks: a text asking about an icon compares label bounds, while
// the icon asking about the text compares competition bounds.
bool PointLabelTextChunk::compete(const ILabelChunk& other) const {
    return getLabelBound().compete(other.getLabelBound());
}

}  // namespace zarvo::physics::chunk
