#pragma once

#include <vector>

#include "zarvo/geometry/serialization/xgm/BufferSet.h"
#include "zarvo/geometry/serialization/xgm/TileShapeData.h"

namespace zarvo::geometry::serialization::xgm {

/// One batch of lines and fills.
struct VectorData {
    VectorData(BufferSet::Layout layout, std::uint32_t vertexCount, std::uint32_t indexCount)
        : bufferSet(std::move(layout), vertexCount, indexCount) {}
    explicit VectorData(BufferSet packed) : bufferSet(std::move(packed)) {}

    std::shared_ptr<style::IStyles> styles;
    BufferSet bufferSet;
};

/// The lines, areas and labels of a vector tile or of a host's shape. Each batch becomes a mesh
/// named after its style collection.
class VectorShapeData final : public TileShapeData {
public:
    std::map<std::string, std::vector<std::shared_ptr<VectorData>>> vectorData;
    /// False for a host's shape, whose layer neither picks nor culls by meshes: its meshes then
    /// get no chunks and no physics model.
    bool pickable = true;

private:
    void _addMeshes(scene::node::shape::IShape& shape, view::IRenderView& view) const override;
};

}  // namespace zarvo::geometry::serialization::xgm
