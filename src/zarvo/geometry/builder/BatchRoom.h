#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/base/container/ReservedBytes.h"
#include "zarvo/geometry/serialization/xgm/BufferSet.h"

namespace zarvo::geometry::builder {

/// The vertices or indices of an open batch, in room for a whole batch. The storage becomes the
/// batch's own when it closes, so that its bytes are written once.
template <class Element>
class BatchRoom {
public:
    [[nodiscard]] Element* data() { return reinterpret_cast<Element*>(_room.data()); }
    [[nodiscard]] std::size_t size() const { return _size; }

    /// Takes room for `capacity` elements, of which none is written yet. Only what is written is
    /// ever touched, and the rest is given back at the close.
    void open(std::size_t capacity) {
        _room = base::container::ReservedBytes(capacity * sizeof(Element));
        _size = 0;
    }

    /// Makes room for `count` more elements, which must fit, and returns the first of them.
    Element* extend(std::size_t count) {
        assert(count <= _room.capacity() / sizeof(Element) - _size);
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
    base::container::ReservedBytes _room;
    std::size_t _size = 0;
};

}  // namespace zarvo::geometry::builder
