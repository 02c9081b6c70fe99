#pragma once

#include <memory>
#include <string>

#include "zarvo/math/intersection/Ray.h"
#include "zarvo/math/primitive/AxisAlignedBox.h"
#include "zarvo/scene/node/shape/IShape.h"

namespace zarvo::test {

/// A mesh with one renderable, no buffers and a triangles model. Its one chunk, `id`, is bounded by
/// the box and holds the box's top face.
[[nodiscard]] std::shared_ptr<scene::mesh::IMesh> makeBoxMesh(const Box3d& box,
                                                              const std::string& id = {});

/// A shape at the origin with one such mesh, ready to be culled and picked.
[[nodiscard]] std::shared_ptr<scene::node::shape::IShape> makeBoxShape(const Box3d& box,
                                                                       const std::string& id = {});

/// A ray that looks straight down.
[[nodiscard]] Rayd rayDownFrom(const Vector3d& origin);

}  // namespace zarvo::test
