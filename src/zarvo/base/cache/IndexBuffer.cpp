/*
 * Keeps index rows in a map, beside a queue of keys in the order they were added. add() evicts
 * from the front of the queue; lookups and new access times leave that order alone. One mutex
 * covers both containers.
 */
#include "zarvo/base/cache/IndexBuffer.h"

namespace zarvo::base::cache {
namespace {

constexpr std::size_t CapacityOf(DiskCacheSpec sizeClass) {
    switch (sizeClass) {
        case DiskCacheSpec::Large: return 8000;
        case DiskCacheSpec::Medium: return 5000;
        default: return 2500;
    }
}

}  // namespace

IndexBuffer::IndexBuffer(DiskCacheSpec sizeClass) : _capacity(CapacityOf(sizeClass)) {}

void IndexBuffer::add(const std::string& key, DiskCacheItem item) {
    // Dropped before the lock is taken, so freeing the body here does not hold up other threads.
    item.data = nullptr;
    item.requestTime = 0;

    const std::scoped_lock lock(_mutex);
    // The queue's length counts, not the map's: erase() leaves its key queued, and evicting a key
    // that is gone from the map does nothing.
    if (_order.size() == _capacity) {
        _items.erase(_order.front());
        _order.pop_front();
    }
    _order.push_back(key);
    _items[key] = std::move(item);
}

bool IndexBuffer::updateAccessTime(const std::string& key, std::int64_t atime) {
    const std::scoped_lock lock(_mutex);
    const auto found = _items.find(key);
    if (found == _items.end()) return false;
    found->second.atime = atime;
    return true;
}

std::optional<DiskCacheItem> IndexBuffer::find(const std::string& key) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _items.find(key);
    return found != _items.end() ? std::optional(found->second) : std::nullopt;
}

void IndexBuffer::erase(const std::string& key) {
    const std::scoped_lock lock(_mutex);
    _items.erase(key);
}

void IndexBuffer::clear() {
    const std::scoped_lock lock(_mutex);
    // Both are emptied together, since keys left in the queue would still count against the
    // capacity.
    _items.clear();
    _order.clear();
}

}  // namespace zarvo::base::cache
