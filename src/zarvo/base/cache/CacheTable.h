#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "zarvo/base/object/ObjectBase.h"

namespace zarvo::base::cache {

/// Decoded content by key. When full, it drops the least recently used fifth.
/// Used on the engine thread only.
class CacheTable final : public object::ObjectBase<object::IObject> {
public:
    /// Reaching the capacity evicts, so one entry fewer can stay. 0 means no limit.
    explicit CacheTable(std::uint32_t capacity) : _capacity(capacity) {}

    /// A key that is present keeps its first object, but now takes up two places.
    void addItem(const std::string& key, std::shared_ptr<object::IObject> item);
    /// Does not count as a use.
    [[nodiscard]] bool existItem(const std::string& key) const { return _byKey.contains(key); }
    /// Counts as a use. Null when the key is absent.
    std::shared_ptr<object::IObject> acquireItem(const std::string& key);

    void reset();

private:
    struct CacheItem {
        std::string key;
        std::shared_ptr<object::IObject> item;
        std::uint64_t lastUse;
    };

    void _evict();

    const std::uint32_t _capacity;
    std::uint64_t _useCounter = 0;
    std::vector<std::unique_ptr<CacheItem>> _items;
    std::unordered_map<std::string, CacheItem*> _byKey;
};

}  // namespace zarvo::base::cache
