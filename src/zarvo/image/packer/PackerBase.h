#pragma once

#include <vector>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/image/packer/PackNode.h"

namespace zarvo::image::packer {

/// Places items in an atlas without overlap. All sizes are in pixels. One thread at a time.
class PackerBase : public base::object::ObjectBase<base::object::IObject> {
public:
    /// Forgets all items and returns to the size given at construction.
    virtual void reset();

    /// Places an item and returns its rectangle, padding included.
    virtual Rect pack(const Size& size) = 0;

    /// The empty border around each item packed from now on.
    void setPadding(unsigned int padding) { _padding = padding; }

    /// The atlas as it is now.
    Size getSize() const { return {_root.getRect().width, _root.getRect().height}; }
    unsigned int getWidth() const { return getSize().width; }
    unsigned int getHeight() const { return getSize().height; }

    /// Where the items lie now, without their padding, in packing order. Only a packer that moves
    /// its items keeps this list.
    const std::vector<Rect>& getRects() const { return _rects; }

protected:
    PackerBase(unsigned int width, unsigned int height);

    /// Replaces the tree by one free region.
    void _startOver(const Size& size);
    Size _padded(const Size& size) const { return size + Size(2 * _padding, 2 * _padding); }

    PackNode _root{Rect::Zero()};
    std::vector<Rect> _rects;
    unsigned int _padding = 0;

private:
    Size _initialSize;
};

}  // namespace zarvo::image::packer
