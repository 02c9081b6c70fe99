#include "zarvo/base/functional/Delegate.h"

#include <atomic>

namespace zarvo::base::functional {
namespace {

std::atomic<std::uint64_t> lastHandle{0};

}  // namespace

DelegateHandle::DelegateHandle() : _handle(++lastHandle) {}

}  // namespace zarvo::base::functional
