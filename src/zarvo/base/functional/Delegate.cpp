/*
 * Numbers each delegate from one process-wide atomic counter, starting at 1.
 */
#include "zarvo/base/functional/Delegate.h"

namespace zarvo::base::functional {

std::atomic<std::uint64_t> DelegateHandle::_Handle{0};

DelegateHandle::DelegateHandle() : _handle(++_Handle) {}

}  // namespace zarvo::base::functional
