#pragma once

#include <memory>
#include <string>

#include "zarvo/app/input/touch/TouchPoint.h"
#include "zarvo/base/event/IEventDispatcher.h"

namespace zarvo::app::api {
class ITouchEventListeningUi;
}
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::app::input::touch {

/// Where touches enter the engine, which owns it. It binds each finger to the view that it came
/// down in and hands its events to that view's listeners. Call it from input commands.
///
/// Positions come in as pixels of the surface, time stamps in the platform's unit.
class ITouchEventReceiver : public virtual base::event::IEventDispatcher {
public:
    /// The factor from the platform's time stamps to milliseconds.
    [[nodiscard]] virtual double getTimeStampToMS() const = 0;

    /// One finger came down, lifted or was cancelled.
    virtual void eventOccured(TouchEventPhase phase, int id, float x, float y,
                              double timeStamp) = 0;
    /// Notes where a finger is now. Nothing is delivered until `moveEventOccured`.
    virtual void pointMoved(int id, float x, float y, double timeStamp) = 0;
    /// Delivers one move event to every view with moved fingers.
    virtual void moveEventOccured() = 0;
    /// In the pixels of the finger's view; kNoPosition when no view holds it.
    [[nodiscard]] virtual Vector2f getTouchPoint(int id) const = 0;

    virtual void addRenderView(const std::shared_ptr<view::IRenderView>& view) = 0;
    virtual void removeReceiverInfo(const std::string& viewName) = 0;
    /// Listeners are held weakly and asked in the order they were added.
    virtual void addListeningUi(const std::string& viewName,
                                const std::shared_ptr<api::ITouchEventListeningUi>& listener) = 0;

    /// Forgets every finger. Their later moves and lifts are ignored.
    virtual void resetAll() = 0;
};

}  // namespace zarvo::app::input::touch
