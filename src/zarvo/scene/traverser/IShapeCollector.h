#pragma once

#include <memory>
#include <vector>

#include "zarvo/base/object/IObject.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::graphics::renderable {
class IRenderable;
}

namespace zarvo::scene::traverser {

/// What one layer offers for drawing in one frame, in drawing order. Engine thread only.
class IShapeCollector : public virtual base::object::IObject {
public:
    using Shapes = std::vector<std::shared_ptr<node::shape::IShape>>;
    using Renderables = std::vector<std::shared_ptr<const graphics::renderable::IRenderable>>;

    /// Whether the mesh is to be drawn: it is in the frustum, or the frustum check is off.
    [[nodiscard]] virtual bool enterMesh(const mesh::IMesh& mesh) const = 0;

    virtual void addRenderable(
        std::shared_ptr<const graphics::renderable::IRenderable> renderable) = 0;
    virtual void addShapes(const std::shared_ptr<node::shape::IShape>& shape) = 0;

    [[nodiscard]] virtual const Shapes& getShapes() const = 0;
    [[nodiscard]] virtual int getShapeCount() const = 0;
    [[nodiscard]] virtual const Renderables& getRenderables() const = 0;
    [[nodiscard]] virtual int getRenderableCount() const = 0;

    virtual void reset() = 0;
    virtual void setCamera(const std::shared_ptr<const node::camera::ICamera>& camera) = 0;
    virtual void checkFrustum(bool check) = 0;
};

}  // namespace zarvo::scene::traverser
