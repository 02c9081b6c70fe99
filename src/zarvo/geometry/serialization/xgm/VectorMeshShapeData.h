#pragma once

#include <string_view>
#include <vector>

#include "zarvo/geometry/serialization/xgm/BufferSet.h"
#include "zarvo/geometry/serialization/xgm/TileShapeData.h"

namespace zarvo::geometry::serialization::xgm {

/// Follows a style collection's name in the name of its outline meshes, and of their sub-layer.
inline constexpr std::string_view kOutlineSuffix = "_outline";

/// One batch of buildings: their triangles and the lines along their edges.
struct VectorMeshData {
    VectorMeshData(BufferSet::Layout meshLayout, std::uint32_t vertexCount,
                   std::uint32_t indexCount, BufferSet::Layout outlineLayout,
                   std::uint32_t outlineVertexCount, std::uint32_t outlineIndexCount)
        : mesh(std::move(meshLayout), vertexCount, indexCount),
          outline(std::move(outlineLayout), outlineVertexCount, outlineIndexCount) {}
    VectorMeshData(BufferSet mesh, BufferSet outline)
        : mesh(std::move(mesh)), outline(std::move(outline)) {}

    std::shared_ptr<style::IStyles> styles;
    BufferSet mesh;
    BufferSet outline;
};

/// The buildings and labels of a tile. Each batch becomes a triangle mesh named after its style
/// collection and a line mesh of its edges, named with `kOutlineSuffix`.
class VectorMeshShapeData final : public TileShapeData {
public:
    std::map<std::string, std::vector<std::shared_ptr<VectorMeshData>>> meshes;

private:
    void _addMeshes(scene::node::shape::IShape& shape, view::IRenderView& view) const override;
};

}  // namespace zarvo::geometry::serialization::xgm
