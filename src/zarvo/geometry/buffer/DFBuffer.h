#pragma once

#include "zarvo/geometry/buffer/DFVertex.h"
#include "zarvo/geometry/buffer/IndexedVertices.h"

namespace zarvo::geometry::buffer {

/// The triangles of one pass over a polyline, or of one polygon's fill or outline.
template <class T>
using DFBufferT = IndexedVertices<DFVertexT<T>>;

}  // namespace zarvo::geometry::buffer
