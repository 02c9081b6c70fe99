#pragma once

namespace zarvo::physics {

class IPhysicsMesh;
class IPhysicsModel;
struct Placement;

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
class IPickLabel;
}  // namespace chunk

namespace pick {
class ICollisions;
class IPickLayer;
class IPickScene;
class IPicker;
struct Collision;
}  // namespace pick

}  // namespace zarvo::physics
