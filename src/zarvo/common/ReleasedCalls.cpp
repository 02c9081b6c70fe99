/*
 * Tests and sets the mutable flag in one step before logging, so that later refusals on the object
 * stay silent.
 */
#include "zarvo/common/ReleasedCalls.h"

#include <utility>

#include "zarvo/common/Log.h"

namespace zarvo::common {

bool ReleasedCalls::refuse(const char* object, const char* call) const {
    if (!_released) return false;
    if (!std::exchange(_told, true)) {
        log2Warn(kCoreTag, "%s is released: %s answers nothing", object, call);
    }
    return true;
}

}  // namespace zarvo::common
