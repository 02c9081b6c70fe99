#pragma once

#include <memory>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/app/api/ITouchEventListeningUi.h"
#include "zarvo/app/input/touch/GestureType.h"

namespace zarvo::app::input::touch {
class GestureRecognizerManager;
class TouchEventManager;
}  // namespace zarvo::app::input::touch

namespace zarvo::app::api {

/// Turns a view's touches into gestures on its board. It never consumes a touch. While it is
/// disabled no time passes for the recognisers, so single and long taps do not fire.
class GesturesManager final : public ApiManager<GesturesManager>, public ITouchEventListeningUi {
public:
    static constexpr char _Name[] = "gestures";

    /// Without a board it recognises nothing.
    GesturesManager(IAppEngine* engine, view::IRenderView* view,
                    std::shared_ptr<input::touch::TouchEventManager> board);

    bool onTouchEvent(input::touch::TouchEventPhase phase, int id,
                      const input::touch::TouchPoints& points) override;
    void resetTouchEvents() override;
    void updateTimer();

    // Rotate, Zoom and Tilt are switched together.
    void enableGesture(input::touch::GestureType type);
    void disableGesture(input::touch::GestureType type);
    [[nodiscard]] bool isEnabled(input::touch::GestureType type) const;

private:
    void _doInitialize() override;
    void _doRelease() override;
    void _doEnable() override;
    void _doDisable() override;

    std::shared_ptr<input::touch::TouchEventManager> _board;
    std::shared_ptr<input::touch::GestureRecognizerManager> _recognizers;
    base::event::Subscription _onInputUpdate;
};

}  // namespace zarvo::app::api
