#pragma once

#include <array>
#include <bitset>
#include <memory>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/app/input/touch/GestureType.h"

namespace zarvo::app::input::touch {
class ITouchEventManager;
}

namespace zarvo::app::api {

namespace controller {
class INodeController;
}

/// Turns the gestures of a map view into camera motion. It owns a controller for each kind of
/// gesture, and decides in every frame which one runs, which one flings and which one stops.
/// Gesture types that are out of range are ignored.
class MapMultitouchNavigationManager final : public ApiManager<MapMultitouchNavigationManager> {
public:
    using GestureType = input::touch::GestureType;

    static constexpr char _Name[] = "map_camera_navigation_manager";

    MapMultitouchNavigationManager(IAppEngine* engine, view::IRenderView* view)
        : ApiManager(engine, view) {}

    /// Null for a gesture that does not move the camera.
    [[nodiscard]] std::shared_ptr<controller::INodeController> getGestureController(
        GestureType type) const;

    // A fling outlasts the switching off of its gesture.
    void enableGesture(GestureType type) { _setGestureEnabled(type, true); }
    void disableGesture(GestureType type) { _setGestureEnabled(type, false); }
    void enableAllGestures() { _enabledGestures.set(); }
    void disableAllGestures() { _enabledGestures.reset(); }

    // Whether the gesture pivots about the middle of the virtual viewport instead of the fingers.
    void enableFixedCenterPoint(GestureType type) { _setFixedCenterPoint(type, true); }
    void disableFixedCenterPoint(GestureType type) { _setFixedCenterPoint(type, false); }
    [[nodiscard]] bool getEnableFixedCenterPoint(GestureType type) const;

    /// Ends the running fling, unless it is a tap's zoom.
    void stopAccelation();

private:
    using Gestures = std::bitset<input::touch::kGestureTypeCount>;
    template <class Value>
    using PerGesture = std::array<Value, input::touch::kGestureTypeCount>;

    void _doInitialize() override;
    void _doEnable() override;
    void _doDisable() override;
    void _doRelease() override;

    template <class Controller>
    void _addController(GestureType type);
    void _setGestureEnabled(GestureType type, bool enabled);
    void _setFixedCenterPoint(GestureType type, bool fixed);

    void _onUpdate();
    [[nodiscard]] Gestures _readActiveGestures();
    /// Which one of its kind the gesture now on the board is, for those that can end and begin
    /// again between two frames; 0 for the others.
    [[nodiscard]] std::uint32_t _sequenceOf(GestureType type) const;
    void _beginGesture(GestureType type);
    void _endGesture();

    std::shared_ptr<input::touch::ITouchEventManager> _board;
    PerGesture<std::shared_ptr<controller::INodeController>> _controllers;
    /// The controller whose gesture is in progress, and the one that may still be flinging.
    controller::INodeController* _pending = nullptr;
    controller::INodeController* _current = nullptr;

    Gestures _enabledGestures;
    Gestures _previouslyActive;
    /// Of the gesture that each controller was last given.
    PerGesture<std::uint32_t> _sequences{};
    base::event::Subscription _onFrame;
};

}  // namespace zarvo::app::api
