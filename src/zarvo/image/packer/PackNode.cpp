/*
 * Finds room for items by walking the tree depth first and cutting free leaves to size.
 */
#include "zarvo/image/packer/PackNode.h"

namespace zarvo::image::packer {

const PackNode* PackNode::insert(const Size& size) {
    const Size room(_rect.width, _rect.height);
    if (_hasImage || room.width < size.width || room.height < size.height) return nullptr;

    if (isLeaf()) {
        if (room == size) {
            _hasImage = true;
            return this;
        }
        // For a 30x20 item in a free 100x50 region, 70 spare beats 30, so the cut gives 30x50 and
        // 70x50. The first child then cuts itself into 30x20 and 30x30.
        _cut(static_cast<int>(size.width), static_cast<int>(size.height));
    }
    // After a fresh cut the first child has room, so the second matters only for older cuts.
    const PackNode* node = _first->insert(size);
    return node ? node : _second->insert(size);
}

// Cutting across the axis with more to spare leaves the largest remainder in one piece.
void PackNode::_cut(int width, int height) {
    const auto [x, y, fullWidth, fullHeight] = _rect;
    const int spareWidth = fullWidth - width;
    const int spareHeight = fullHeight - height;
    if (spareWidth > spareHeight) {
        _first = std::make_unique<PackNode>(Rect(x, y, width, fullHeight));
        _second = std::make_unique<PackNode>(Rect(x + width, y, spareWidth, fullHeight));
    } else {
        _first = std::make_unique<PackNode>(Rect(x, y, fullWidth, height));
        _second = std::make_unique<PackNode>(Rect(x, y + height, fullWidth, spareHeight));
    }
}

}  // namespace zarvo::image::packer
