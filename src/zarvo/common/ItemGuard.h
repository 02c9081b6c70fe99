#pragma once

#include <algorithm>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"

namespace zarvo::common {

/// Runs the building or drawing of one item of a frame (a widget, a label, a shape, a tile's
/// content) so that what it throws stops at that item: it is logged as one error naming the item,
/// and false comes back, so that the caller leaves the item out and the frame goes on. The caller
/// keeps the item from being tried again, which keeps the error to one line.
/// Host callbacks stay outside: what the host throws is the host's to hear.
template <typename Work>
bool guardItem(std::string_view kind, std::string_view name, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        log2Error(kCoreTag, "the %.*s \"%s\" is left out: %s", static_cast<int>(kind.size()),
                  kind.data(), LogText(name).c_str(), error.what());
    } catch (...) {
        log2Error(kCoreTag, "the %.*s \"%s\" is left out", static_cast<int>(kind.size()),
                  kind.data(), LogText(name).c_str());
    }
    return false;
}

/// The items that a frame leaves out because building or drawing them threw, so that each is tried
/// and told once; an item that has gone is forgotten. Used on the frame thread.
template <typename Item>
class LeftOutItems {
public:
    /// Runs `work` for the item unless it was left out before. False if it is left out.
    template <typename Work>
    bool run(std::string_view kind, std::string_view name, const std::shared_ptr<Item>& item,
             Work&& work) {
        if (!_items.empty() && contains(item)) return false;
        if (guardItem(kind, name, work)) return true;
        std::erase_if(_items, [](const auto& left) { return left.expired(); });
        _items.push_back(item);
        return false;
    }

    [[nodiscard]] bool contains(const std::shared_ptr<Item>& item) const {
        return std::ranges::any_of(_items, [&](const auto& left) {
            return !left.owner_before(item) && !item.owner_before(left);
        });
    }

private:
    std::vector<std::weak_ptr<Item>> _items;
};

}  // namespace zarvo::common
