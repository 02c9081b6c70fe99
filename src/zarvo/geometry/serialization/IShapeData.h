#pragma once

#include <memory>

#include "zarvo/base/object/IObject.h"
#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/math/Forward.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::geometry {
class IGeometryManager;
}

namespace zarvo::geometry::serialization {

/// Geometry that has been decoded but not yet given to the device. A worker thread fills and places
/// it; after that it is only read.
class IShapeData : public virtual base::object::IObject {
public:
    /// Builds a scene shape with buffers of its own, anew on every call. Engine thread only.
    [[nodiscard]] virtual std::shared_ptr<scene::node::shape::IShape> toShape(
        scene::ISceneManager* sceneManager, graphics::device::IGraphicsDevice* device,
        IGeometryManager* geometryManager) const = 0;

    virtual void setPosition(const Vector3d& position) = 0;
    virtual void setScale(const Vector3d& scale) = 0;
    virtual void setOrientation(const Quaterniond& orientation) = 0;
};

}  // namespace zarvo::geometry::serialization
