#include "zarvo/base/cache/CacheTable.h"

#include <algorithm>

namespace zarvo::base::cache {
namespace {

constexpr float kEvictionRatio = 0.2f;

}  // namespace

void CacheTable::addItem(const std::string& key, std::shared_ptr<object::IObject> item) {
    _items.push_back(std::make_unique<CacheItem>(CacheItem{key, std::move(item), _useCounter++}));
    _byKey.try_emplace(key, _items.back().get());
    if (_items.size() == _capacity) _evict();
}

std::shared_ptr<object::IObject> CacheTable::acquireItem(const std::string& key) {
    const auto found = _byKey.find(key);
    if (found == _byKey.end()) return nullptr;
    found->second->lastUse = _useCounter++;
    return found->second->item;
}

void CacheTable::reset() {
    _byKey.clear();
    _items.clear();
}

void CacheTable::_evict() {
    std::ranges::sort(_items, std::greater{}, [](const auto& item) { return item->lastUse; });
    const auto fifth = static_cast<std::uint32_t>(kEvictionRatio * static_cast<float>(_capacity));
    for (std::uint32_t count = std::max(fifth, 1u); count > 0; --count) {
        _byKey.erase(_items.back()->key);
        _items.pop_back();
    }
}

}  // namespace zarvo::base::cache
