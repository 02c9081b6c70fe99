#pragma once

// Replaces the global allocator with one that counts, so only one file of a program may include it.

#include <cstdlib>
#include <new>

/// How often this thread has allocated.
inline thread_local std::size_t allocationCount = 0;

// Out of line, so that the compiler does not take malloc and free for a mismatch with new and
// delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
