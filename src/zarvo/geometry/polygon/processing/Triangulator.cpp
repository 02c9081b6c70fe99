/*
 * Runs a new Earcut for each polygon and counts one without points or rings as done.
 */
#include "zarvo/geometry/polygon/processing/Triangulator.h"

#include "zarvo/geometry/polygon/processing/detail/Earcut.h"

namespace zarvo::geometry::polygon::processing {

template <class T>
bool TriangulatorT<T>::EarCut(std::vector<std::uint16_t>& indices,
                              std::span<const math::algebra::Vector2T<T, T>> points,
                              std::span<const std::uint16_t> ringSizes) {
    // Earcut appends its triangles and judges its pace by the list's size, so the list must start
    // empty.
    indices.clear();
    if (points.empty() || ringSizes.empty()) return true;
    return detail::EarcutT<T, std::uint16_t>(indices, points).triangulate(ringSizes);
}

template class TriangulatorT<float>;

}  // namespace zarvo::geometry::polygon::processing
