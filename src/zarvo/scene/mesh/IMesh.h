#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zarvo/base/object/IObject.h"
#include "zarvo/graphics/buffer/VertexSemantic.h"
#include "zarvo/graphics/renderable/IMeshBuffers.h"
#include "zarvo/math/Forward.h"
#include "zarvo/physics/Forward.h"
#include "zarvo/physics/IPhysicsMesh.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::graphics::buffer {
class IIndexBuffer;
class IVertexBuffer;
}  // namespace zarvo::graphics::buffer

namespace zarvo::scene::mesh {

/// One piece of a shape's geometry: buffers, the renderables that draw ranges of them, and the
/// chunks and physics model that pick them. Owned by its shape. Its buffers and its model
/// transform, which is the shape's, are what its mesh parts draw.
class IMesh : public virtual base::object::IObject,
              public graphics::renderable::IMeshBuffers,
              public physics::IPhysicsMesh {
public:
    using Chunks = physics::IPhysicsMesh::Chunks;
    using Renderables = physics::IPhysicsMesh::Renderables;

    /// Hands over every renderable, whatever getRenderableCount() says.
    virtual void extractRenderable(traverser::IShapeCollector& collector) const = 0;

    /// Makes the physics model's bound follow the shape.
    virtual void updateTransform() = 0;
    [[nodiscard]] virtual bool isInFrustum(const Frustumd& frustum) const = 0;

    [[nodiscard]] const Chunks& getChunks() const override = 0;
    virtual void setChunks(const Chunks& chunks) = 0;
    virtual void addChunk(const std::shared_ptr<physics::chunk::IChunk>& chunk) = 0;

    /// How many chunks are in use: all of them, unless limited since the list last changed.
    [[nodiscard]] int getChunkCount() const override = 0;
    virtual void setChunkMaxCount(int count) = 0;

    [[nodiscard]] const Renderables& getRenderables() const override = 0;
    virtual void setRenderables(const Renderables& renderables) = 0;
    virtual void addRenderable(
        const std::shared_ptr<graphics::renderable::IRenderable>& renderable) = 0;
    [[nodiscard]] virtual int getRenderableCount() const = 0;
    virtual void setRenderableMaxCount(int count) = 0;

    /// The buffer takes over every attribute of its layout.
    virtual void setVertices(const std::shared_ptr<graphics::buffer::IVertexBuffer>& vertices) = 0;

    virtual void setIndices(const std::shared_ptr<graphics::buffer::IIndexBuffer>& indices) = 0;

    [[nodiscard]] virtual node::shape::IShape* getShape() const = 0;
    virtual void setShape(node::shape::IShape* shape) = 0;

    /// The shape's absolute position, orientation and scale.
    [[nodiscard]] std::optional<physics::Placement> getPlacement() const override = 0;

    [[nodiscard]] const std::shared_ptr<physics::IPhysicsModel>& getPhysicsModel() const override =
        0;

    /// Builds the model's hierarchy over the chunks, so those come first.
    virtual void setPhysicsModel(const std::shared_ptr<physics::IPhysicsModel>& model) = 0;

    /// Drops the geometry.
    virtual void reset() = 0;

    /// In a tile, the id of the sub-layer that draws the mesh.
    [[nodiscard]] virtual const std::string& getName() const = 0;
    virtual void setName(const std::string& name) = 0;
};

}  // namespace zarvo::scene::mesh
