#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/app/api/ITouchEventListeningUi.h"
#include "zarvo/app/api/InteractionOptions.h"
#include "zarvo/physics/pick/IPicker.h"

namespace zarvo::app::api {

/// Lets the objects of registered layers be pressed, dragged and released. It hears of a view's
/// touches before the gestures manager does, and tells the layer that was hit. A press that is
/// lifted off its object, and was not cancelled by the move that left it, is cancelled then.
class TouchInteractionManager final : public ApiManager<TouchInteractionManager>,
                                      public ITouchEventListeningUi {
public:
    static constexpr char _Name[] = "touch_interaction";

    /// With `byLayerOrder` a press goes to the first layer that is hit, not to the nearest object.
    TouchInteractionManager(IAppEngine* engine, view::IRenderView* view, bool byLayerOrder);

    /// A layer that is registered already keeps its options.
    void addInteractionLayer(const std::string& name, const InteractionOptions& options);
    void removeInteractionLayer(const std::string& name);

    bool onTouchEvent(input::touch::TouchEventPhase phase, int id,
                      const input::touch::TouchPoints& points) override;
    void resetTouchEvents() override;

private:
    using Hit = std::shared_ptr<physics::pick::ICollisions>;

    struct InteractionLayer {
        std::string name{};
        InteractionOptions options{};
    };

    void _doInitialize() override;
    void _doRelease() override;
    void _doDisable() override { resetTouchEvents(); }

    // Each tells whether the touch is consumed.
    bool _onPress(const input::touch::TouchPoint& point, bool alone);
    bool _onMove(const input::touch::TouchPoint& point);
    bool _onLift(const input::touch::TouchPoint& point);

    [[nodiscard]] std::optional<InteractionOptions> _optionsOf(const Hit& hit) const;
    /// The fresh hit if the finger is still on the pressed object, and null otherwise.
    Hit _pickAgain(const Hit& pressed, const input::touch::TouchPoint& point, TouchAction action);
    Hit _takePressed(int id);
    void _send(TouchAction action, const Hit& hit, const Vector2d& drag = {});
    void _blockSelection(bool block);

    const bool _byLayerOrder;
    std::shared_ptr<physics::pick::IPicker> _picker;
    std::vector<InteractionLayer> _layers;
    /// What each finger pressed, by touch id.
    std::map<int, Hit> _pressed;
    /// The fingers whose last move was off what they pressed, which that move has cancelled.
    std::set<int> _cancelledByMove;
    /// Outlasts the lift, because the tap is reported later; the next press ends it.
    bool _selectionBlocked = false;
};

}  // namespace zarvo::app::api
