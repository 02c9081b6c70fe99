#pragma once

#include <memory>

#include "zarvo/base/event/EventDispatcherBase.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::physics::pick {
class ICollisions;
}
namespace zarvo::view {
class IRenderView;
}

// The dispatchers of a view's event categories. The view's IAppEventManager owns them.
namespace zarvo::app::event {

// These only pass on what the view's managers dispatch through them.
class GuiEventDispatcher final : public base::event::EventDispatcherBase<> {};
class CameraEventDispatcher final : public base::event::EventDispatcherBase<> {};
class ShapeEventDispatcher final : public base::event::EventDispatcherBase<> {};
class PanoramaEventDispatcher final : public base::event::EventDispatcherBase<> {};

/// Turns the pick results of a scene layer into one PickEventType::Picked event with all its hits.
class PickEventDispatcher : public base::event::EventDispatcherBase<> {
public:
    /// Follows the picks of `layer` from now on, in place of those of any other.
    void listenTo(scene::layer::ILayer* layer);
    /// Ignores a payload that is no pick result, or one without hits.
    void onPicked(const base::event::Event& event, const std::shared_ptr<IObject>& payload);
    /// Also stops following the layer.
    void clear() override;

protected:
    virtual void _dispatchHits(const physics::pick::ICollisions& hits, int tapKind) = 0;

private:
    base::event::Subscription _onPicked;
};

/// Sends a MapLabelAppEvent for each pick of the layer that the view's labels are drawn in.
class MapLabelEventDispatcher final : public PickEventDispatcher {
public:
    explicit MapLabelEventDispatcher(const view::IRenderView& view);

private:
    void _dispatchHits(const physics::pick::ICollisions& hits, int tapKind) override;
};

/// Sends a MapTerrainAppEvent for each pick of the terrain layer that the view has now.
class MapTerrainEventDispatcher final : public PickEventDispatcher {
public:
    explicit MapTerrainEventDispatcher(const view::IRenderView& view);

private:
    void _dispatchHits(const physics::pick::ICollisions& hits, int tapKind) override;
};

/// Sends a MapObjectAppEvent for each pick that it is told of. It follows no layer by itself.
class MapObjectEventDispatcher final : public PickEventDispatcher {
private:
    void _dispatchHits(const physics::pick::ICollisions& hits, int tapKind) override;
};

}  // namespace zarvo::app::event
