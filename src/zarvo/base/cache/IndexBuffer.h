#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "zarvo/base/cache/DiskCacheItem.h"

namespace zarvo::base::cache {

/// The most recently added index rows, without their bodies, so that most hits need no query. An
/// entry may outlive its row; the missing file then gives it away. Any thread may use it.
class IndexBuffer {
public:
    explicit IndexBuffer(DiskCacheSpec sizeClass);

    [[nodiscard]] std::size_t capacity() const { return _capacity; }

    /// Pushes out the oldest entry when full.
    void add(const std::string& key, DiskCacheItem item);
    /// False when the key is not held.
    bool updateAccessTime(const std::string& key, std::int64_t atime);
    [[nodiscard]] std::optional<DiskCacheItem> find(const std::string& key) const;
    /// Its place in the order stays taken until it comes round.
    void erase(const std::string& key);
    void clear();

private:
    const std::size_t _capacity;
    mutable std::mutex _mutex;
    std::unordered_map<std::string, DiskCacheItem> _items;
    std::deque<std::string> _order;
};

}  // namespace zarvo::base::cache
