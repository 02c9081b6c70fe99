#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::geometry::polygon::processing {

/// Triangulates polygons with holes. It keeps no state, so any thread may call it.
template <class T>
class TriangulatorT {
public:
    /// Replaces `indices` with counter-clockwise triangles, as positions in `points`.
    ///
    /// `points` holds the outer ring and then the holes, wound either way and closed or not. A
    /// polygon that crosses itself may come out incomplete. Returns false, leaving `indices` empty,
    /// for a polygon so tangled that it takes, or at its pace would take, more steps than a budget
    /// in proportion to its points: the same polygons on every machine. Throws `std::out_of_range`
    /// when the rings reach past the points or past what 16-bit indices can name.
    [[nodiscard]] static bool EarCut(std::vector<std::uint16_t>& indices,
                                     std::span<const math::algebra::Vector2T<T, T>> points,
                                     std::span<const std::uint16_t> ringSizes);
};

extern template class TriangulatorT<float>;

}  // namespace zarvo::geometry::polygon::processing
