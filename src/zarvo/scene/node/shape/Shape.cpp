/*
 * Owns its meshes jointly with others and passes visibility, drawing and transform updates on to
 * them.
 */
#include "zarvo/scene/node/shape/Shape.h"

#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/traverser/IShapeCollector.h"

namespace zarvo::scene::node::shape {

Shape::~Shape() {
    for (const auto& mesh : _meshes) {
        // A mesh added to another shape since then points there, and that link must survive.
        if (mesh->getShape() == this) mesh->setShape(nullptr);
    }
}

bool Shape::extractScene(traverser::IShapeCollector& collector) {
    if (!getVisible()) return false;

    bool entered = false;
    for (const auto& mesh : _meshes) {
        if (!collector.enterMesh(*mesh)) continue;
        mesh->extractRenderable(collector);
        entered = true;
    }
    // A visible shape whose meshes were all turned down by the collector reports false, as does
    // one without meshes.
    return entered;
}

void Shape::addMesh(const std::shared_ptr<mesh::IMesh>& mesh) {
    _meshes.push_back(mesh);
    mesh->setShape(this);
}

void Shape::_doUpdateTransform() {
    for (const auto& mesh : _meshes) {
        mesh->updateTransform();
    }
}

}  // namespace zarvo::scene::node::shape
