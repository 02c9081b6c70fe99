/*
 * Computes the box around packed float positions and widens it to doubles.
 */
#include "zarvo/physics/bound/BoundingVolumeBase.h"

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/math/primitive/AxisAlignedBox.h"

namespace zarvo::physics::bound {

Box3d BoundingVolumeBase::_Enclose(base::container::ByteArray& positions) {
    Box3f box;
    // Rewinds first, so earlier reads don't matter; afterwards the position is at the end.
    positions.setPosition(0);
    while (positions.getAvailLength() > 0) {
        box.expand(positions.read<Vector3f>());
    }
    return {ToVector3(box.min), ToVector3(box.max)};
}

}  // namespace zarvo::physics::bound
