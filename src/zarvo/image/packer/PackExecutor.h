#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "zarvo/image/packer/PackerBase.h"

namespace zarvo::image::packer {

struct PackItemInfo {
    Size size;
    /// How many items were added before it.
    std::uint32_t index = 0;
};

/// Collects the items of one atlas and runs a packer over them, with a hook before and after.
/// `Packer` must keep its rectangles, as FlexiblePacker does.
template <typename Packer>
class PackExecutor {
public:
    /// May reorder the items.
    using PreExecuteFunc = std::function<void(PackerBase&, std::vector<PackItemInfo>&)>;
    /// Gets the items in packing order, and may rearrange their rectangles.
    using PostExecuteFunc =
        std::function<void(PackerBase&, const std::vector<PackItemInfo>&, std::vector<Rect>&)>;

    PackExecutor(unsigned int width, unsigned int height) : _packer(width, height) {}

    void setPreExecuteFunc(PreExecuteFunc func) { _preExecute = std::move(func); }
    void setPostExecuteFunc(PostExecuteFunc func) { _postExecute = std::move(func); }
    void setPadding(unsigned int padding) { _packer.setPadding(padding); }

    void addPackItem(const Size& size) {
        _items.push_back({size, static_cast<std::uint32_t>(_items.size())});
    }

    /// Forgets the items and the result.
    void reset() {
        _items.clear();
        _rects.clear();
        _packer.reset();
    }

    /// Packs all items from scratch.
    void execute() {
        _rects.clear();
        _packer.reset();
        if (_preExecute) _preExecute(_packer, _items);
        for (const PackItemInfo& item : _items) {
            _packer.pack(item.size);
        }
        _rects = _packer.getRects();
        if (_postExecute) _postExecute(_packer, _items, _rects);
    }

    const std::vector<PackItemInfo>& getPackItems() const { return _items; }
    const std::vector<Rect>& getPackedRects() const { return _rects; }
    Size getSize() const { return _packer.getSize(); }

private:
    Packer _packer;
    PreExecuteFunc _preExecute;
    PostExecuteFunc _postExecute;
    std::vector<PackItemInfo> _items;
    std::vector<Rect> _rects;
};

/// Packs the largest items first, and gives the rectangles in the order the items were added.
template <typename Packer>
class OrderedPackExecutor : public PackExecutor<Packer> {
public:
    OrderedPackExecutor(unsigned int width, unsigned int height)
        : PackExecutor<Packer>(width, height) {
        this->setPreExecuteFunc(&_SortByArea);
        this->setPostExecuteFunc(&_RestoreOrder);
    }

private:
    static void _SortByArea(PackerBase&, std::vector<PackItemInfo>& items) {
        std::ranges::stable_sort(items, std::greater{}, [](const PackItemInfo& item) {
            return std::uint64_t{item.size.width} * item.size.height;
        });
    }

    static void _RestoreOrder(PackerBase&, const std::vector<PackItemInfo>& items,
                              std::vector<Rect>& rects) {
        const std::vector<Rect> packed = rects;
        for (std::size_t i = 0; i < packed.size(); ++i) {
            rects[items[i].index] = packed[i];
        }
    }
};

}  // namespace zarvo::image::packer
