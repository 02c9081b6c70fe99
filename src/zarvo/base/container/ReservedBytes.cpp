#include "zarvo/base/container/ReservedBytes.h"

#include <cstdlib>
#include <limits>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace zarvo::base::container {
namespace {

#if defined(__linux__) && defined(MADV_HUGEPAGE)
/// The size of a transparent huge page with 4 KiB base pages, as on x86-64 and most arm64 kernels.
constexpr std::uintptr_t kHugePageSize = std::uintptr_t{2} << 20;

/// Large room asks for huge pages, so that the kernel hands it out in a few large pieces rather
/// than with a fault for every page. One huge page more than asked for makes sure that every huge
/// page that the room's bytes reach into, except one that began before the room, lies wholly in it
/// and so can be marked. The mark is advice: where the kernel declines, or part of a huge page was
/// in use before, the room has ordinary pages.
void* allocateRoom(std::size_t capacity) {
    if (capacity < kHugePageSize) return std::malloc(capacity);
    if (capacity > std::numeric_limits<std::size_t>::max() - kHugePageSize) return nullptr;
    void* room = std::malloc(capacity + kHugePageSize);
    if (!room) return nullptr;
    const auto first = reinterpret_cast<std::uintptr_t>(room);
    const std::uintptr_t hugeBegin = (first + kHugePageSize - 1) & ~(kHugePageSize - 1);
    const std::uintptr_t hugeEnd = (first + capacity + kHugePageSize) & ~(kHugePageSize - 1);
    madvise(reinterpret_cast<void*>(hugeBegin), hugeEnd - hugeBegin, MADV_HUGEPAGE);
    return room;
}
#else
void* allocateRoom(std::size_t capacity) {
    return std::malloc(capacity);
}
#endif

void freeBytes(std::uint8_t* bytes) {
    std::free(bytes);
}

}  // namespace

void ReservedBytes::Free::operator()(std::uint8_t* bytes) const {
    freeBytes(bytes);
}

ReservedBytes::ReservedBytes(std::size_t capacity) : _capacity(capacity) {
    if (capacity == 0) return;
    _storage.reset(static_cast<std::uint8_t*>(allocateRoom(capacity)));
    if (!_storage) throw std::bad_alloc();
}

void ReservedBytes::shrinkTo(std::size_t size) {
    if (size >= _capacity) return;
    if (size == 0) {
        _storage.reset();
    } else if (void* shrunk = std::realloc(_storage.get(), size)) {
        // realloc has freed the old block if it moved it.
        [[maybe_unused]] std::uint8_t* const old = _storage.release();
        _storage.reset(static_cast<std::uint8_t*>(shrunk));
    } else {
        // The block keeps its size, and its bytes are still valid.
        return;
    }
    _capacity = size;
}

ByteArray::Storage ReservedBytes::release() {
    _capacity = 0;
    return {_storage.release(), &freeBytes};
}

}  // namespace zarvo::base::container
