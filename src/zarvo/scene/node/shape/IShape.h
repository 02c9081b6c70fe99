#pragma once

#include <cstdint>
#include <memory>

#include "zarvo/graphics/SmallVector.h"
#include "zarvo/scene/Forward.h"
#include "zarvo/scene/node/INode.h"

namespace zarvo::scene::node::shape {

/// What a layer holds and draws: a node made of meshes. It may be built on a worker thread; once
/// handed over it is used on the engine thread only.
class IShape : public INode {
public:
    /// Most shapes have one mesh, which the list holds inline.
    using Meshes = graphics::SmallVector<std::shared_ptr<mesh::IMesh>, 1>;

    /// Offers the meshes to the collector and returns whether the shape has anything to show.
    virtual bool extractScene(traverser::IShapeCollector& collector) = 0;

    [[nodiscard]] virtual const Meshes& getMeshes() const = 0;
    virtual void addMesh(const std::shared_ptr<mesh::IMesh>& mesh) = 0;

    [[nodiscard]] virtual std::int32_t getZOrder() const = 0;
    virtual void setZOrder(std::int32_t zOrder) = 0;
    [[nodiscard]] virtual bool getCollisionable() const = 0;
    virtual void setCollisionable(bool collisionable) = 0;
    [[nodiscard]] virtual bool getVisible() const = 0;
    virtual void setVisible(bool visible) = 0;
};

}  // namespace zarvo::scene::node::shape
