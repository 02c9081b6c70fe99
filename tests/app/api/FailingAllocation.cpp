#include "tests/app/api/FailingAllocation.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long gAllocationsBeforeFailure = -1;

}  // namespace

namespace zarvo::test {

void FailAllocationAfter(long count) {
    gAllocationsBeforeFailure = count;
}

}  // namespace zarvo::test

void* operator new(std::size_t size) {
    if (gAllocationsBeforeFailure == 0) {
        gAllocationsBeforeFailure = -1;
        throw std::bad_alloc();
    }
    if (gAllocationsBeforeFailure > 0) --gAllocationsBeforeFailure;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
