#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "zarvo/base/container/ByteArray.h"

namespace zarvo::base::container {

/// Room for the most that a buffer may come to, taken from the C heap and left unwritten, so that
/// only the part that is filled is ever touched. Once the buffer is complete, its storage gives the
/// unused tail back in place and passes to a `ByteArray`, so that its bytes are never copied. On
/// Linux, room of 2 MiB or more asks the kernel for huge pages. Owned by one thread at a time.
class ReservedBytes {
public:
    ReservedBytes() = default;
    /// Throws `std::bad_alloc` if there is no room.
    explicit ReservedBytes(std::size_t capacity);

    [[nodiscard]] std::uint8_t* data() { return _storage.get(); }
    [[nodiscard]] const std::uint8_t* data() const { return _storage.get(); }
    [[nodiscard]] std::size_t capacity() const { return _capacity; }

    /// Keeps the first `size` bytes, which must be at most the capacity, and frees the rest. The
    /// allocator shrinks a block where it lies, so the bytes stay where they are.
    void shrinkTo(std::size_t size);

    /// Hands the storage over, leaving this empty.
    [[nodiscard]] ByteArray::Storage release();

private:
    struct Free {
        void operator()(std::uint8_t* bytes) const;
    };

    std::unique_ptr<std::uint8_t, Free> _storage;
    std::size_t _capacity = 0;
};

}  // namespace zarvo::base::container
