#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "zarvo/base/object/IObject.h"

namespace zarvo::content::reader {

/// The results that a reader made of damaged content: shown for what they keep, but never cached,
/// so that the content is asked for again. A reader holds one; any thread may mark, and the
/// entries go as their results do.
class DamagedResults {
public:
    void mark(const std::shared_ptr<base::object::IObject>& result);
    [[nodiscard]] bool contains(const std::shared_ptr<base::object::IObject>& result) const;

private:
    mutable std::mutex _mutex;
    mutable std::vector<std::weak_ptr<base::object::IObject>> _results;
};

}  // namespace zarvo::content::reader
