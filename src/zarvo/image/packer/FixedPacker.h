#pragma once

#include "zarvo/image/packer/PackerBase.h"

namespace zarvo::image::packer {

/// Packs into an atlas that keeps its size. Items never move.
class FixedPacker final : public PackerBase {
public:
    FixedPacker(unsigned int width, unsigned int height) : PackerBase(width, height) {}

    /// Returns Rect::Zero() when there is no room.
    Rect pack(const Size& size) override {
        const PackNode* node = _root.insert(_padded(size));
        return node ? node->getRect() : Rect::Zero();
    }
};

}  // namespace zarvo::image::packer
