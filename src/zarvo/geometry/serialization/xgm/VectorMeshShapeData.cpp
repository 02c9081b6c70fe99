#include "zarvo/geometry/serialization/xgm/VectorMeshShapeData.h"

#include "zarvo/geometry/serialization/xgm/VectorMesh.h"
#include "zarvo/scene/node/shape/IShape.h"

namespace zarvo::geometry::serialization::xgm {

void VectorMeshShapeData::_addMeshes(scene::node::shape::IShape& shape,
                                     view::IRenderView& view) const {
    using graphics::PrimitiveType;

    const double meshScale = _getMeshScale(view);
    const auto add = [&](const BufferSet& bufferSet, const std::string& name, PrimitiveType type) {
        if (bufferSet.indexCount == 0) return;
        shape.addMesh(MakeVectorMesh(view, bufferSet, name, type, meshScale));
    };
    for (const auto& [name, batches] : meshes) {
        for (const auto& batch : batches) {
            add(batch->mesh, name, PrimitiveType::Triangles);
            add(batch->outline, name + std::string(kOutlineSuffix), PrimitiveType::Lines);
        }
    }
}

}  // namespace zarvo::geometry::serialization::xgm
