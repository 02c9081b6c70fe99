#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "zarvo/openapi/shape/Shape.h"

namespace zarvo::openapi {

/// The shapes of one ShapeRegistry by ID, which owns it. Each ID is kept once, in its shape: a
/// list owns the shapes, and an open-addressed index of their places in the list finds them.
/// Used on the host's thread only.
class ShapeTable {
public:
    /// Null when no shape has the ID.
    [[nodiscard]] const std::shared_ptr<Shape>* find(std::string_view shapeID) const;
    [[nodiscard]] bool contains(std::string_view shapeID) const { return find(shapeID) != nullptr; }
    /// Its ID must be new here.
    void insert(std::shared_ptr<Shape> shape);
    /// Nothing when no shape has the ID.
    void erase(std::string_view shapeID);
    /// Makes room for this many more shapes at once.
    void reserve(std::size_t more);

    [[nodiscard]] std::size_t size() const { return _shapes.size(); }
    /// In no particular order.
    [[nodiscard]] const std::vector<std::shared_ptr<Shape>>& shapes() const { return _shapes; }
    /// Lets go of every shape and hands them over.
    std::vector<std::shared_ptr<Shape>> takeAll();

private:
    static constexpr std::uint32_t kEmpty = std::numeric_limits<std::uint32_t>::max();

    /// A place in `_shapes`, or `kEmpty`, and the low bits of its shape's ID's hash, which say
    /// where its search starts and rule out most other IDs without reading them.
    struct Slot {
        std::uint32_t place = kEmpty;
        std::uint32_t hash = 0;
    };

    /// The slot of the ID, or the empty one where it would go.
    [[nodiscard]] std::size_t _slotOf(std::string_view shapeID, std::uint32_t hash) const;
    [[nodiscard]] std::size_t _next(std::size_t slot) const {
        return (slot + 1) & (_slots.size() - 1);
    }
    /// Empties the slot and moves up those after it that searches would no longer reach.
    void _vacate(std::size_t slot);
    /// Grows the index, if needed, so that it keeps room when it holds this many shapes.
    void _growFor(std::size_t count);

    std::vector<std::shared_ptr<Shape>> _shapes;
    /// A power of two of them, or none.
    std::vector<Slot> _slots;
};

}  // namespace zarvo::openapi
