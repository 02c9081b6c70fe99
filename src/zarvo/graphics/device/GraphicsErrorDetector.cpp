/*
 * Logs a binding whose object is recorded as deleted, and lets the caller carry on.
 */
#include "zarvo/graphics/device/GraphicsErrorDetector.h"

#include "zarvo/common/Log.h"

namespace zarvo::graphics::device {

void GraphicsErrorDetector::bindHandle(std::uint32_t kind, std::uint32_t handle) const {
    // `find` adds no entry, so unknown handles stay unknown.
    const auto found = _alive.find({kind, handle});
    if (found == _alive.end() || found->second) return;
    common::log2Error(common::kCoreTag, "invalid handle binding[type: %x, handle: %d]", kind,
                      static_cast<int>(handle));
}

}  // namespace zarvo::graphics::device
