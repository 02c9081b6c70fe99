#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/geometry/buffer/VectorMeshBuffer.h"
#include "zarvo/geometry/builder/FillResult.h"
#include "zarvo/geometry/builder/MeshBatchPacker.h"
#include "zarvo/geometry/builder/OutlineRange.h"
#include "zarvo/geometry/serialization/xgm/VectorMeshShapeData.h"
#include "zarvo/graphics/buffer/VertexComponentPreset.h"
#include "zarvo/scene/TileKey.h"

namespace zarvo::geometry::style {
class IStyle;
class IStylesSet;
}  // namespace zarvo::geometry::style

namespace zarvo::geometry::builder {

/// A building's footprint. Its walls follow the outline ranges and face out of the building,
/// whichever way the tile gave its rings.
template <class T>
struct ExtrudedPolygonDataT {
    /// The outer ring, then the courtyards.
    std::vector<math::algebra::Vector2T<T, T>> points{};
    std::vector<std::uint16_t> ringSizes{};
    std::vector<OutlineRange> outlineRanges{};
    std::shared_ptr<style::IStyle> style{};
    /// The height of the bottom, and of the roof above it, in world units.
    T base = 0;
    T height = 10;
};

/// A ready-made building. Its triangles are drawn from the side their normals face.
template <class T>
struct PolygonMeshDataT {
    std::vector<math::algebra::Vector4T<T, T>> vertices{};
    /// One per vertex: the unit normal times 127.
    std::vector<Vector3c> normals{};
    std::vector<std::uint16_t> indices{};
    std::vector<math::algebra::Vector4T<T, T>> outlineVertices{};
    std::vector<std::uint16_t> outlineIndices{};
    std::shared_ptr<style::IStyle> style{};
};

/// Collects the buildings of one tile until they are packed.
template <class T>
struct VectorMeshDataT {
    /// By style collection: packed as they are read, or kept to be packed at the end.
    std::map<std::string, MeshBatchPackerT<T>> packed{};
    std::map<std::string, std::vector<buffer::VectorMeshBufferT<T>>> buffers{};
    serialization::xgm::LabelTable labels{};
    std::shared_ptr<style::IStylesSet> stylesSet{};
    std::shared_ptr<const graphics::buffer::VertexComponent> meshComponent =
        graphics::buffer::VertexComponentPreset::GetVMVertex();
    std::shared_ptr<const graphics::buffer::VertexComponent> outlineComponent =
        graphics::buffer::VertexComponentPreset::GetVMOVertex();
    scene::TileKey tileKey{};
};

/// Turns buildings into vertex and index bytes. One that is too large for a draw call is spread
/// over several buffers. It keeps no state and never touches the device.
template <class T>
class VectorMeshDataBuilder {
public:
    using Buffers = std::vector<buffer::VectorMeshBufferT<T>>;
    using Packer = MeshBatchPackerT<T>;

    /// Appends roof, walls and outline, or nothing if the footprint has no area or is too tangled
    /// to triangulate. Throws `std::out_of_range` for a ring or outline past the points.
    static FillResult FillExtrudedPolygon(Buffers& out, const ExtrudedPolygonDataT<T>& data);

    /// Returns false, having appended nothing, for a mesh without a triangle. Throws
    /// `std::out_of_range` for a missing normal or an index that names no vertex.
    static bool FillPolygonMesh(Buffers& out, const PolygonMeshDataT<T>& data);

    /// Hands over what `data` has packed and packs the buffers, which it takes out of `data`, into
    /// as few batches as their order allows.
    [[nodiscard]] static std::shared_ptr<serialization::xgm::VectorMeshShapeData>
    BuildVectorMeshData(VectorMeshDataT<T>& data);

    /// The most bytes that `FillExtrudedPolygon` can append for the walls and their lines.
    [[nodiscard]] static std::size_t GetMaxOutlineBytes(const ExtrudedPolygonDataT<T>& data);
};

extern template class VectorMeshDataBuilder<float>;

}  // namespace zarvo::geometry::builder
