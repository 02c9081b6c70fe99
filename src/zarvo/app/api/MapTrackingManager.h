#pragma once

#include <memory>
#include <vector>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/app/input/touch/GestureType.h"

namespace zarvo::app::api {

namespace label {
class IPointLabel;
}

/// Keeps a point label in the middle of the virtual viewport, at the camera's height and tilt. It
/// lets go while the user pans or rotates the map, and sends no camera events of its own.
class MapTrackingManager final : public ApiManager<MapTrackingManager> {
public:
    static constexpr char _Name[] = "map_tracking_object_manager";

    MapTrackingManager(IAppEngine* engine, view::IRenderView* view) : ApiManager(engine, view) {}

    /// Replaces the label that is being tracked. Tracking ends when the label is removed.
    void start(std::shared_ptr<label::IPointLabel> label);
    void stop();

    /// Whether the map also turns with the label.
    bool trackingRoll = false;

    /// A pan or rotation of the user's pauses tracking until the camera's motion ends.
    void onBeginCamera(const base::event::Event& event);
    void onEndCamera(const base::event::Event& event);

private:
    void _doEnable() override;
    void _doDisable() override;
    void _doRelease() override;

    void _addEvent();
    void _removeEvent();
    void _enableFixedCenter();
    void _disableFixedCenter();
    void _doTrackingLabel();

    /// Null unless it is tracking.
    std::shared_ptr<label::IPointLabel> _label;
    bool _gestureMoving = false;
    /// The gestures that pivot about the centre only for the sake of tracking.
    std::vector<input::touch::GestureType> _centeredGestures;

    base::event::Subscription _onUpdate;
    base::event::Subscription _onMoveStarted;
    base::event::Subscription _onMoveEnded;
};

}  // namespace zarvo::app::api
