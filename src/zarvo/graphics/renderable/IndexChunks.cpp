#include "zarvo/graphics/renderable/IndexChunks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "zarvo/math/algebra/Matrix4.h"

namespace zarvo::graphics::renderable {
namespace {

/// The frustum's planes are top, bottom, left, right, near and far.
constexpr std::size_t kPlanesButFar = 5;

struct Box {
    Vector3d center;
    Vector3d halfSize;
};

/// The chunk's box where the shader puts its vertices, in the mesh's coordinates.
Box placedInMesh(const IndexChunk& chunk, const IndexChunks& chunks, const ChunkView& view) {
    Vector3d low{chunk.boundsMin.x, chunk.boundsMin.y, chunk.boundsMin.z};
    Vector3d high{chunk.boundsMax.x, chunk.boundsMax.y, chunk.boundsMax.z};
    if (chunks.reach == VertexReach::ScaledHeight) {
        const double bottom = low.z * view.heightScale;
        const double top = high.z * view.heightScale;
        low.z = std::min(bottom, top);
        high.z = std::max(bottom, top);
    }
    return {(low + high) * 0.5, (high - low) * 0.5};
}

/// The box around the transformed box, relative to the reference centre.
Box placedInView(const Box& box, const Matrix4d& model, const Vector3d& referenceCenter) {
    const auto& m = model;
    const Vector3d& c = box.center;
    const Vector3d& h = box.halfSize;
    const Vector3d center{m[0] * c.x + m[4] * c.y + m[8] * c.z + m[12] - referenceCenter.x,
                          m[1] * c.x + m[5] * c.y + m[9] * c.z + m[13] - referenceCenter.y,
                          m[2] * c.x + m[6] * c.y + m[10] * c.z + m[14] - referenceCenter.z};
    const auto across = [&](int row) {
        return std::abs(m[row]) * h.x + std::abs(m[4 + row]) * h.y + std::abs(m[8 + row]) * h.z;
    };
    return {center, {across(0), across(1), across(2)}};
}

/// The widest line at the view's level; without a table, nothing is known of the widths.
double widestLineAt(const IndexChunks& chunks, std::size_t level) {
    if (!chunks.widestLines || chunks.widestLines->empty()) {
        return std::numeric_limits<double>::infinity();
    }
    const std::vector<float>& widest = *chunks.widestLines;
    return widest[std::min(level, widest.size() - 1)];
}

enum class Sight { Outside, Partly, Inside };

Sight sightOf(const IndexChunk& chunk, const IndexChunks& chunks, double widestLine,
              const Matrix4d& model, const ChunkView& view) {
    Box box = placedInView(placedInMesh(chunk, chunks, view), model, view.referenceCenter);
    if (chunks.reach == VertexReach::Sideways) {
        // The push runs along the ground, and does not follow the model's scale.
        const double push = chunk.widthReach * widestLine * view.groundPerStylePixel +
                            chunk.fringeReach * view.groundPerFringe;
        // With no widths known, the chunk may reach anywhere.
        if (!std::isfinite(push)) return Sight::Partly;
        box.halfSize.x += push;
        box.halfSize.y += push;
    }
    // Not the far plane: building outlines are drawn a little nearer than they lie, which may
    // bring them in from beyond it.
    using math::primitive::PlaneSide;
    Sight sight = Sight::Inside;
    for (const Planed& plane : std::span(view.frustum.planes).first(kPlanesButFar)) {
        const PlaneSide side = plane.checkSide(box.center, box.halfSize);
        if (side == PlaneSide::Negative) return Sight::Outside;
        if (side != PlaneSide::Positive) sight = Sight::Partly;
    }
    return sight;
}

}  // namespace

void CollectVisibleRuns(const IndexChunks& chunks, IndexRange range, const Matrix4d& model,
                        const ChunkView& view, std::vector<IndexRange>& runs) {
    runs.clear();
    const auto add = [&runs](std::uint32_t from, std::uint32_t to) {
        if (to <= from) return;
        if (!runs.empty() && runs.back().offset + runs.back().length == from) {
            runs.back().length += to - from;
        } else {
            runs.push_back({from, to - from});
        }
    };

    const double widestLine =
        chunks.reach == VertexReach::Sideways ? widestLineAt(chunks, view.level) : 0.0;
    // Most batches lie wholly in view, and need no test of their chunks.
    if (sightOf(chunks.all, chunks, widestLine, model, view) == Sight::Inside) {
        add(range.offset, range.offset + range.length);
        return;
    }
    const std::uint32_t end = range.offset + range.length;
    std::uint32_t covered = range.offset;
    const auto parts = chunks.chunks.empty() ? std::span(&chunks.all, 1) : std::span(chunks.chunks);
    for (const IndexChunk& chunk : parts) {
        const std::uint32_t from = std::max(chunk.indices.offset, covered);
        const std::uint32_t to = std::min(chunk.indices.offset + chunk.indices.length, end);
        if (to <= from) continue;
        // Indices that no chunk vouches for are drawn.
        add(covered, from);
        if (sightOf(chunk, chunks, widestLine, model, view) != Sight::Outside) add(from, to);
        covered = to;
    }
    add(covered, end);
}

}  // namespace zarvo::graphics::renderable
