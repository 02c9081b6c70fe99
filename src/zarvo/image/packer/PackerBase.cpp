/*
 * Starts a packer's tree afresh, at construction and at each reset.
 */
#include "zarvo/image/packer/PackerBase.h"

namespace zarvo::image::packer {

PackerBase::PackerBase(unsigned int width, unsigned int height) : _initialSize(width, height) {
    _startOver(_initialSize);
}

void PackerBase::reset() {
    _startOver(_initialSize);
    _rects.clear();
}

void PackerBase::_startOver(const Size& size) {
    // Assigning frees the old children, so node pointers into them dangle.
    _root = PackNode({0, 0, static_cast<int>(size.width), static_cast<int>(size.height)});
}

}  // namespace zarvo::image::packer
