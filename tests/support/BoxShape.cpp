/*
 * Builds small geometry for culling and picking tests, together with a ray to pick it with. The
 * shape wraps the mesh, whose one chunk goes both into the mesh and under its bounding box.
 */
#include "tests/support/BoxShape.h"

#include "zarvo/physics/factory/BoundFactory.h"
#include "zarvo/physics/factory/PhysicsFactory.h"
#include "zarvo/scene/factory/ShapeFactory.h"

namespace zarvo::test {

using physics::BoundType;
using physics::factory::BoundFactory;
using physics::factory::PhysicsFactory;
using scene::factory::ShapeFactory;

std::shared_ptr<scene::mesh::IMesh> makeBoxMesh(const Box3d& box, const std::string& id) {
    physics::chunk::IChunk::Vertices top;
    for (const Vector2d& corner : Box2d(box.min.xy(), box.max.xy()).corners()) {
        top.emplace_back(ToVector3f(Vector3d(corner, box.max.z)), 0.0f);
    }
    const auto bound = BoundFactory::CreateBoundingVolume(BoundType::AxisAlignedBox);
    bound->fromExtremes(box.min, box.max);
    // The triangles share the diagonal from corner 0 to corner 2, so they cover the face only
    // while the corners go round it in order.
    const auto chunk = ShapeFactory::CreateChunk(top, {0, 1, 2, 0, 2, 3}, bound);
    chunk->setId(id);

    const auto model = PhysicsFactory::CreateTrianglesModel(BoundType::AxisAlignedBox);
    model->setRoot(PhysicsFactory::CreateDefaultBVH(BoundType::AxisAlignedBox));

    auto mesh = ShapeFactory::CreateMesh();
    mesh->addRenderable(ShapeFactory::CreateRenderable());
    mesh->addChunk(chunk);
    mesh->setPhysicsModel(model);
    return mesh;
}

std::shared_ptr<scene::node::shape::IShape> makeBoxShape(const Box3d& box, const std::string& id) {
    auto shape = ShapeFactory::CreateShape();
    shape->addMesh(makeBoxMesh(box, id));
    // Comes after the mesh is added, so that the update takes it into account.
    shape->updateTransform();
    return shape;
}

Rayd rayDownFrom(const Vector3d& origin) {
    Rayd ray(origin, Vector3d::NegativeUnitZ());
    // Brings the values the ray derives from its origin and direction up to date.
    ray.updateRayProperties();
    return ray;
}

}  // namespace zarvo::test
