#include "zarvo/image/packer/FlexiblePacker.h"

#include <algorithm>
#include <stdexcept>

#include "zarvo/math/Scalar.h"

namespace zarvo::image::packer {
namespace {

constexpr unsigned int kMaxSide = 1u << 30;

unsigned int sideFor(unsigned int pixels) {
    if (pixels > kMaxSide) throw std::length_error("atlas is too large");
    return math::getPowerNumber(pixels);
}

/// Just enough for an item longer than the side, or else room for it beside what is there.
unsigned int grownSide(unsigned int side, unsigned int itemSide) {
    return sideFor(itemSide > side ? itemSide : side + sideFor(itemSide));
}

}  // namespace

void FlexiblePacker::reset() {
    PackerBase::reset();
    _items.clear();
}

Rect FlexiblePacker::pack(const Size& size) {
    const Item item{_padded(size), static_cast<int>(_padding)};
    const PackNode* node = _place(item);
    while (!node) {
        // The cuts differ in a larger atlas, so even the earlier items may need a second growth.
        if (_repackInto(_grownFor(item.paddedSize))) node = _place(item);
    }
    _items.push_back(item);
    return node->getRect();
}

const PackNode* FlexiblePacker::_place(const Item& item) {
    const PackNode* node = _root.insert(item.paddedSize);
    if (node) {
        const auto [x, y, width, height] = node->getRect();
        const int padding = item.padding;
        _rects.emplace_back(x + padding, y + padding, width - 2 * padding, height - 2 * padding);
    }
    return node;
}

bool FlexiblePacker::_repackInto(const Size& atlas) {
    _startOver(atlas);
    _rects.clear();
    return std::ranges::all_of(_items, [this](const Item& item) { return _place(item); });
}

Size FlexiblePacker::_grownFor(const Size& item) const {
    const Size atlas = getSize();
    const bool wider = item.width > atlas.width;
    const bool taller = item.height > atlas.height;
    if (_items.empty() || (wider && taller)) return {sideFor(item.width), sideFor(item.height)};

    if (wider) return expandRight(item);
    if (taller) return expandDown(item);
    // When the item forces neither direction, keep the atlas close to a square.
    const bool prefersDown =
        atlas.width == atlas.height ? item.width > item.height : atlas.width > atlas.height;
    return prefersDown ? expandDown(item) : expandRight(item);
}

Size FlexiblePacker::expandRight(const Size& item) const {
    return {grownSide(getWidth(), item.width), getHeight()};
}

Size FlexiblePacker::expandDown(const Size& item) const {
    return {getWidth(), grownSide(getHeight(), item.height)};
}

}  // namespace zarvo::image::packer
