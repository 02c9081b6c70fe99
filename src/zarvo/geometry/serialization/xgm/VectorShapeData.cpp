/*
 * Adds one mesh to the shape for each batch, going through the style collections in order of name.
 * Lines are drawn as triangles just as fills are, and `pickable` decides for all meshes alike
 * whether they get chunks.
 */
#include "zarvo/geometry/serialization/xgm/VectorShapeData.h"

#include "zarvo/geometry/serialization/xgm/VectorMesh.h"
#include "zarvo/scene/node/shape/IShape.h"

namespace zarvo::geometry::serialization::xgm {

void VectorShapeData::_addMeshes(scene::node::shape::IShape& shape, view::IRenderView& view) const {
    const double meshScale = _getMeshScale(view);
    for (const auto& [name, batches] : vectorData) {
        for (const auto& batch : batches) {
            shape.addMesh(MakeVectorMesh(view, batch->bufferSet, name,
                                         graphics::PrimitiveType::Triangles, meshScale,
                                         pickable ? MeshPicking::Chunks : MeshPicking::None));
        }
    }
}

}  // namespace zarvo::geometry::serialization::xgm
