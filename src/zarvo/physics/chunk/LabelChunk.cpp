#include "zarvo/physics/chunk/LabelChunk.h"

#include "zarvo/geometry/label/ILabel.h"
#include "zarvo/physics/bound/AxisAlignedBoundingBox.h"

namespace zarvo::physics::chunk {

namespace {

const geometry::label::LabelData& dataOf(const geometry::label::ILabel* label) {
    static const geometry::label::LabelData none;
    return label ? label->getData() : none;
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

const std::shared_ptr<bound::IBoundingVolume> LabelChunkBase::_NullBound =
    std::make_shared<bound::AxisAlignedBoundingBox>();

const std::shared_ptr<bound::IBoundingVolume>& LabelChunkBase::getBound() const {
    return _NullBound;
}

const std::string& LabelChunkBase::getName() const {
    return dataOf(_label).name;
}

const std::string& LabelChunkBase::getId() const {
    return dataOf(_label).id;
}

bool PointLabelTextChunk::compete(const ILabelChunk& other) const {
    return getLabelBound().compete(other.getLabelBound());
}

}  // namespace zarvo::physics::chunk
