#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/base/container/ReservedBytes.h"
#include "zarvo/geometry/serialization/xgm/BufferSet.h"

namespace zarvo::geometry::builder {

/// The vertices or indices of an open batch, in room for what the batch is expected to hold. The
/// room grows when that is passed, up to a whole batch. The storage becomes the batch's own when it
/// closes, so that its bytes are written once unless the room grew.
template <class Element>
class BatchRoom {
public:
    [[nodiscard]] Element* data() { return reinterpret_cast<Element*>(_room.data()); }
    [[nodiscard]] std::size_t size() const { return _size; }

    /// Takes room for `expected` elements of at most `capacity`, of which none is written yet. Only
    /// what is written is ever touched, and the rest is given back at the close.
    void open(std::size_t capacity, std::size_t expected) {
        _capacity = capacity;
        _room = base::container::ReservedBytes(std::min(expected, capacity) * sizeof(Element));
        _size = 0;
    }

    /// Makes room for `count` more elements, which must fit in the capacity. Growing the room moves
    /// what is written, so a pointer into it is good only from the last call on.
    void reserve(std::size_t count) {
        assert(count <= _capacity - _size);
        const std::size_t needed = _size + count;
        const std::size_t room = _room.capacity() / sizeof(Element);
        if (needed > room) _grow(std::min(_capacity, std::max(needed, 2 * room)));
    }

    /// Makes room for `count` more elements, which must fit in the capacity, and returns the first
    /// of them.
    Element* extend(std::size_t count) {
        reserve(count);
        _size += count;
        return data() + _size - count;
    }

    /// The bytes written so far, in their storage. This is then closed.
    [[nodiscard]] serialization::xgm::BufferSet::Bytes close() {
        const std::size_t byteCount = std::exchange(_size, 0) * sizeof(Element);
        _room.shrinkTo(byteCount);
        return std::make_shared<base::container::ByteArray>(_room.release(),
                                                            static_cast<std::uint32_t>(byteCount));
    }

private:
    void _grow(std::size_t elements) {
        base::container::ReservedBytes grown(elements * sizeof(Element));
        if (_size != 0) std::memcpy(grown.data(), _room.data(), _size * sizeof(Element));
        _room = std::move(grown);
    }

    base::container::ReservedBytes _room;
    std::size_t _capacity = 0;
    std::size_t _size = 0;
};

}  // namespace zarvo::geometry::builder
