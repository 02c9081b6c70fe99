#pragma once

#include <memory>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/scene/traverser/IShapeCollector.h"

namespace zarvo::scene::traverser {

/// The collector of a layer, a view or the label manager, refilled every frame. With the frustum
/// check on, as it is at first, it needs a camera.
class ShapeCollector final : public base::object::ObjectBase<IShapeCollector> {
public:
    /// Makes room for `sizeHint` renderables; that is no limit.
    explicit ShapeCollector(int sizeHint);

    bool enterMesh(const mesh::IMesh& mesh) const override;
    void addRenderable(
        std::shared_ptr<const graphics::renderable::IRenderable> renderable) override;
    void addShapes(const std::shared_ptr<node::shape::IShape>& shape) override;

    const Shapes& getShapes() const override { return _shapes; }
    int getShapeCount() const override { return static_cast<int>(_shapes.size()); }
    const Renderables& getRenderables() const override { return _renderables; }
    int getRenderableCount() const override { return static_cast<int>(_renderables.size()); }

    void reset() override;
    void setCamera(const std::shared_ptr<const node::camera::ICamera>& camera) override {
        _camera = camera;
    }
    void checkFrustum(bool check) override { _checkFrustum = check; }

private:
    Shapes _shapes;
    Renderables _renderables;
    std::shared_ptr<const node::camera::ICamera> _camera;
    bool _checkFrustum = true;
};

}  // namespace zarvo::scene::traverser
