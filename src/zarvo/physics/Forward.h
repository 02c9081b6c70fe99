#pragma once

namespace zarvo::physics {

class IPhysicsModel;

namespace bound {
class IBoundingVolume;
class ILabelBound;
}  // namespace bound

namespace bvh {
class IBoundingVolumeHierachy;
class LabelBVHNode;
}  // namespace bvh

namespace chunk {
class IChunk;
class ILabelChunk;
}  // namespace chunk

namespace pick {
class ICollisions;
class IPicker;
struct Collision;
}  // namespace pick

}  // namespace zarvo::physics
