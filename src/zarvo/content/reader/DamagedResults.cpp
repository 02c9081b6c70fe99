/*
 * Remembers results through weak pointers, so marking one does not keep it alive; both methods
 * drop expired entries under the lock first.
 */
#include "zarvo/content/reader/DamagedResults.h"

#include <algorithm>

namespace zarvo::content::reader {

void DamagedResults::mark(const std::shared_ptr<base::object::IObject>& result) {
    const std::scoped_lock lock(_mutex);
    std::erase_if(_results, [](const auto& entry) { return entry.expired(); });
    _results.push_back(result);
}

bool DamagedResults::contains(const std::shared_ptr<base::object::IObject>& result) const {
    const std::scoped_lock lock(_mutex);
    std::erase_if(_results, [](const auto& entry) { return entry.expired(); });
    return std::ranges::any_of(_results, [&result](const auto& entry) {
        // Neither ordering before the other means both share one control block, whatever address
        // each pointer holds.
        return !entry.owner_before(result) && !result.owner_before(entry);
    });
}

}  // namespace zarvo::content::reader
