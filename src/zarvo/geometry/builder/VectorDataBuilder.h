#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zarvo/geometry/buffer/DFBuffer.h"
#include "zarvo/geometry/builder/BatchPacker.h"
#include "zarvo/geometry/builder/FillResult.h"
#include "zarvo/geometry/builder/OutlineRange.h"
#include "zarvo/geometry/serialization/xgm/VectorShapeData.h"
#include "zarvo/graphics/buffer/VertexComponentPreset.h"
#include "zarvo/scene/TileKey.h"

namespace zarvo::geometry::style {
class IStyle;
class IStylesSet;
}  // namespace zarvo::geometry::style

namespace zarvo::geometry::builder {

/// Which ends of a polyline are true ends, and so get a cap. Any other value means neither.
enum class CapEnds : std::uint16_t { Neither = 0, Start = 1, End = 2, Both = 3 };

template <class T>
struct PolylineDataT {
    std::vector<math::algebra::Vector2T<T, T>> points{};
    std::shared_ptr<style::IStyle> style{};
    T width = T(0.5);
    /// World units per coordinate unit.
    T distanceScale = 1;
    CapEnds capEnds = CapEnds::Neither;
    double startDistance = 0;
};

template <class T>
struct PolygonDataT {
    /// The outer ring, then the holes.
    std::vector<math::algebra::Vector2T<T, T>> points{};
    std::vector<std::uint16_t> ringSizes{};
    std::vector<OutlineRange> outlineRanges{};
    std::shared_ptr<style::IStyle> style{};
    /// World units per coordinate unit.
    T distanceScale = 1;
};

/// Collects the lines and areas of one tile or one shape until they are packed.
template <class T>
struct VectorDataT {
    /// By style collection, each list in drawing order.
    std::map<std::string, std::vector<buffer::DFBufferT<T>>> buffers{};
    /// By style collection, what was packed while it was built. A collection is built either here
    /// or in `buffers`; these batches come first.
    std::map<std::string, BatchPackerT<T>> packed{};
    serialization::xgm::LabelTable labels{};
    std::shared_ptr<style::IStylesSet> stylesSet{};
    std::shared_ptr<const graphics::buffer::VertexComponent> vertexComponent =
        graphics::buffer::VertexComponentPreset::GetDFVertex();
    scene::TileKey tileKey{};
};

/// Turns lines and areas into vertex and index bytes. Whatever is too large for one draw call is
/// spread over several buffers. It keeps no state and never touches the device.
template <class T>
class VectorDataBuilder {
public:
    using Buffers = std::vector<buffer::DFBufferT<T>>;
    using Packer = BatchPackerT<T>;

    /// Line bodies waiting to be packed behind all casings: where a body's casing was packed, or,
    /// for a line without casing, the body itself.
    struct PendingBody {
        std::optional<typename Packer::Placement> casing{};
        buffer::DFBufferT<T> body{};
    };
    using PendingBodies = std::vector<PendingBody>;

    /// Appends the line to `bodyBuffers` and its casing, if it has one, to `strokeBuffers`. Callers
    /// draw all casings first, so that lines merge where they meet; see `AppendBodies`. Returns
    /// false for fewer than two points.
    static bool FillPolyline(Buffers& strokeBuffers, Buffers& bodyBuffers,
                             const PolylineDataT<T>& polyline);

    /// Moves the bodies behind the strokes.
    static void AppendBodies(Buffers& strokeBuffers, Buffers bodyBuffers);

    /// Packs the same vertices and indices as the other `FillPolyline` would, without keeping a
    /// copy of the casing: it packs the casing at once and notes its place in `bodies`, for
    /// `AppendBodies` to pack the body from it later. `piece` is working storage. Returns the bytes
    /// that the other form would have appended, 0 for fewer than two points.
    static std::size_t FillPolyline(Packer& packer, PendingBodies& bodies,
                                    buffer::DFBufferT<T>& piece, const PolylineDataT<T>& polyline);

    /// Packs the bodies behind the casings.
    static void AppendBodies(Packer& packer, PendingBodies& bodies);

    /// Appends the fill and then the outlines, or nothing if the rings enclose no area or are too
    /// tangled to triangulate. Throws `std::out_of_range` for a ring or outline past the points.
    static FillResult FillPolygon(Buffers& buffers, const PolygonDataT<T>& polygon);

    /// Packs the buffers, which it takes out of `data`, into as few batches as their order allows.
    [[nodiscard]] static std::shared_ptr<serialization::xgm::VectorShapeData> BuildVectorData(
        VectorDataT<T>& data);

    /// The most bytes that `FillPolygon` can append for the outlines.
    [[nodiscard]] static std::size_t GetMaxOutlineBytes(const PolygonDataT<T>& polygon);
};

extern template class VectorDataBuilder<float>;

}  // namespace zarvo::geometry::builder
