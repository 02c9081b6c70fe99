/*
 * Gathers a frame's shapes and renderables in the order they arrive and tests meshes against the
 * camera's frustum.
 */
#include "zarvo/scene/traverser/ShapeCollector.h"

#include <algorithm>
#include <utility>

#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/camera/ICamera.h"

namespace zarvo::scene::traverser {

ShapeCollector::ShapeCollector(int sizeHint) {
    // A negative hint counts as 0, since as an unsigned size it would be huge.
    _renderables.reserve(std::max(sizeHint, 0));
}

bool ShapeCollector::enterMesh(const mesh::IMesh& mesh) const {
    // With the check off, the camera is not touched and may be null.
    return !_checkFrustum || mesh.isInFrustum(_camera->getFrustum());
}

void ShapeCollector::addRenderable(
    std::shared_ptr<const graphics::renderable::IRenderable> renderable) {
    _renderables.push_back(std::move(renderable));
}

void ShapeCollector::addShapes(const std::shared_ptr<node::shape::IShape>& shape) {
    _shapes.push_back(shape);
}

void ShapeCollector::reset() {
    _renderables.clear();
    _shapes.clear();
}

}  // namespace zarvo::scene::traverser
