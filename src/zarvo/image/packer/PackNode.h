#pragma once

#include <memory>

#include "zarvo/base/toolkit/RectangleT.h"
#include "zarvo/base/toolkit/SizeT.h"

namespace zarvo::image::packer {

using Rect = base::toolkit::RectangleT<int>;
using Size = base::toolkit::SizeT<unsigned int>;

/// A region of an atlas in a guillotine tree: free, taken by one item, or cut in two.
class PackNode {
public:
    explicit PackNode(const Rect& rect) : _rect(rect) {}

    /// Gives an item the first free region that holds it, cut down to its size. Returns that node,
    /// or null when there is no room.
    const PackNode* insert(const Size& size);

    const Rect& getRect() const { return _rect; }
    bool isLeaf() const { return !_first; }
    bool hasImage() const { return _hasImage; }

private:
    void _cut(int width, int height);

    Rect _rect;
    std::unique_ptr<PackNode> _first;
    std::unique_ptr<PackNode> _second;
    bool _hasImage = false;
};

}  // namespace zarvo::image::packer
