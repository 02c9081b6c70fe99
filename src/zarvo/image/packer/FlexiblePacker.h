#pragma once

#include <vector>

#include "zarvo/image/packer/PackerBase.h"

namespace zarvo::image::packer {

/// Packs into an atlas that grows in powers of two. Growing moves the earlier items, so their
/// places are final only in getRects() after the last pack().
class FlexiblePacker final : public PackerBase {
public:
    FlexiblePacker(unsigned int width, unsigned int height) : PackerBase(width, height) {}

    void reset() override;

    /// Throws std::length_error if a side would pass 2^30; the packer must then be reset.
    Rect pack(const Size& size) override;

private:
    struct Item {
        Size paddedSize;
        int padding = 0;
    };

    const PackNode* _place(const Item& item);
    bool _repackInto(const Size& atlas);
    Size _grownFor(const Size& item) const;
    /// The atlas made wide enough for the item beside what is there, or for the item alone.
    Size expandRight(const Size& item) const;
    /// The same downwards.
    Size expandDown(const Size& item) const;

    std::vector<Item> _items;
};

}  // namespace zarvo::image::packer
