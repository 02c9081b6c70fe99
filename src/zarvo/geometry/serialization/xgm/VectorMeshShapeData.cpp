/*
 * Adds two scene meshes to the shape for each batch of buildings, the triangles first and the edge
 * lines right after them. Both get chunks for picking and the same mesh scale, which is worked out
 * once per call.
 */
#include "zarvo/geometry/serialization/xgm/VectorMeshShapeData.h"

#include "zarvo/geometry/serialization/xgm/VectorMesh.h"
#include "zarvo/scene/node/shape/IShape.h"

namespace zarvo::geometry::serialization::xgm {

void VectorMeshShapeData::_addMeshes(scene::node::shape::IShape& shape,
                                     view::IRenderView& view) const {
    using graphics::PrimitiveType;

    const double meshScale = _getMeshScale(view);
    for (const auto& [name, batches] : meshes) {
        // A collection named "houses" gives line meshes named "houses_outline"; all its batches
        // share these two names.
        const std::string outlineName = name + std::string(kOutlineSuffix);
        for (const auto& batch : batches) {
            shape.addMesh(MakeVectorMesh(view, batch->mesh, name, PrimitiveType::Triangles,
                                         meshScale, MeshPicking::Chunks));
            // Also for buildings without edges: its draw range is then empty.
            shape.addMesh(MakeVectorMesh(view, batch->outline, outlineName, PrimitiveType::Lines,
                                         meshScale, MeshPicking::Chunks));
        }
    }
}

}  // namespace zarvo::geometry::serialization::xgm
