#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "zarvo/graphics/renderable/IndexRange.h"
#include "zarvo/math/Forward.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/math/primitive/Frustum.h"

namespace zarvo::graphics::renderable {

/// How a batch's vertex shader moves its vertices away from where they are stored.
enum class VertexReach : std::uint8_t {
    /// They are drawn where they are stored.
    AsStored,
    /// Buildings: z plus w, times the view's height scale, is the height.
    ScaledHeight,
    /// Lines: pushed across on the ground, by their style's width and a fringe.
    Sideways,
};

/// Consecutive whole primitives of a batch, and a box that holds their vertices in the mesh's
/// coordinates (for `ScaledHeight`, z is the unscaled height).
struct IndexChunk {
    IndexRange indices{};
    Vector3f boundsMin{};
    Vector3f boundsMax{};
    /// For `Sideways`: the furthest that a vertex is pushed, in widths of the widest line and in
    /// the largest fringes.
    float widthReach = 0;
    float fringeReach = 0;
};

/// The chunks of one draw range, adjacent and in index order. Built with the batch on the worker
/// thread and shared, unchanged, by the renderables that draw it.
struct IndexChunks {
    VertexReach reach = VertexReach::AsStored;
    /// May be empty when the range is one chunk, which `all` then is.
    std::vector<IndexChunk> chunks{};
    /// Their box and reach together, and all their indices.
    IndexChunk all{};
    /// For `Sideways`: by whole level, the widest line of the batch's styles in style pixels; the
    /// last entry holds for every level from there on. Shared by every batch of the palette; none
    /// is as good as empty.
    std::shared_ptr<const std::vector<float>> widestLines{};
};

/// What a pass knows of the frame to find where a chunk's vertices end up.
struct ChunkView {
    /// The clip volume, relative to `referenceCenter`.
    Frustumd frustum{};
    Vector3d referenceCenter = Vector3d::Zero();
    /// The third component of "u_view_scale".
    double heightScale = 1;
    /// The whole level of "u_view_level", at least 0.
    std::size_t level = 0;
    /// The ground that one style pixel covers at the display scale, and the widest fringe, as
    /// the vector shaders take them from "u_view_info".
    double groundPerStylePixel = 0;
    double groundPerFringe = 0;
};

/// Sets `runs` to the parts of `range` that may reach the view: each run of adjacent chunks that
/// may as one, so `range` itself when every chunk may, and none when no chunk may. A chunk outside
/// `range` is left out; what of `range` no chunk covers is kept.
void CollectVisibleRuns(const IndexChunks& chunks, IndexRange range, const Matrix4d& model,
                        const ChunkView& view, std::vector<IndexRange>& runs);

}  // namespace zarvo::graphics::renderable
