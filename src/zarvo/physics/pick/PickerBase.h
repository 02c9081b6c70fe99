#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "zarvo/base/event/EventDispatcherBase.h"
#include "zarvo/math/intersection/Ray.h"
#include "zarvo/physics/pick/IPicker.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::physics::pick {

/// Searches layers in order and keeps the nearest hit; of equally near ones, the first. Subclasses
/// say when the search ends. The view turns screen points into rays and the scene holds the
/// layers; it must not outlive its view.
class PickerBase : public base::event::EventDispatcherBase<IPicker> {
public:
    PickerBase(const view::IRenderView* view, std::shared_ptr<const IPickScene> scene);

    void setFireEvent(bool fire) override { _fireEvent = fire; }
    void setComareLayer(bool compare) override { _compareLayer = compare; }

    const std::shared_ptr<ICollisions>& pickScreenPoint(const Vector2d& point,
                                                        const std::string& layer,
                                                        std::int32_t parameter) override;
    const std::shared_ptr<ICollisions>& pickScreenPoint(const Vector2d& point,
                                                        const std::vector<std::string>& layers,
                                                        std::int32_t parameter) override;
    const std::shared_ptr<ICollisions>& pickRay(const Rayd& ray, const std::string& layer,
                                                std::int32_t parameter) override;
    const std::shared_ptr<ICollisions>& pickRay(const Rayd& ray,
                                                const std::vector<std::string>& layers,
                                                std::int32_t parameter) override;

    const Rayd& getRay() const override { return _ray; }

protected:
    /// Searches the layers, in their order, as far as the kind of picker goes.
    virtual void _doPickRay(const Rayd& ray, std::span<const std::string> layers) = 0;

    /// Keeps the layer's hit if it is nearer than the best so far. Returns whether anything in
    /// the layer was hit, nearer or not.
    bool _searchLayer(const Rayd& ray, const std::string& name);
    [[nodiscard]] bool _hasHit() const { return _hits->getCollisionCount() > 0; }
    [[nodiscard]] bool _getCompareLayer() const { return _compareLayer; }

private:
    const Rayd& _updateRay(const Vector2d& point);
    const std::shared_ptr<ICollisions>& _pick(const Rayd& ray, std::span<const std::string> layers,
                                              std::int32_t parameter);
    void _fireEvents(std::int32_t parameter);

    const view::IRenderView* _view;
    std::shared_ptr<const IPickScene> _scene;
    std::shared_ptr<ICollisions> _hits;
    /// The models of the layer being searched.
    std::vector<const IPhysicsModel*> _models;
    Rayd _ray;
    bool _fireEvent = true;
    bool _compareLayer = true;
};

}  // namespace zarvo::physics::pick
