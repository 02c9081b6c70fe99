#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/input/touch/ITouchEventReceiver.h"
#include "zarvo/base/event/EventDispatcherBase.h"

namespace zarvo::app {
class IAppEngine;
}

namespace zarvo::app::input::touch {

/// The engine's touch receiver. Where views overlap, a finger goes to the one drawn on top.
/// A listener may reset it or remove views while it is being called.
class TouchEventReceiver final : public base::event::EventDispatcherBase<ITouchEventReceiver> {
public:
    explicit TouchEventReceiver(IAppEngine& engine);
    ~TouchEventReceiver() override;

    std::string toString() const override { return "TouchEventReceiver"; }

    double getTimeStampToMS() const override { return _timeStampToMS; }
    void eventOccured(TouchEventPhase phase, int id, float x, float y, double timeStamp) override;
    void pointMoved(int id, float x, float y, double timeStamp) override;
    void moveEventOccured() override;
    Vector2f getTouchPoint(int id) const override;

    void addRenderView(const std::shared_ptr<view::IRenderView>& view) override;
    void removeReceiverInfo(const std::string& viewName) override;
    void addListeningUi(const std::string& viewName,
                        const std::shared_ptr<api::ITouchEventListeningUi>& listener) override;
    void resetAll() override;

private:
    struct ReceiverInfo;

    std::shared_ptr<ReceiverInfo> _findOrAdd(const std::string& viewName);
    [[nodiscard]] std::shared_ptr<ReceiverInfo> _findAt(const Vector2f& surfacePoint) const;
    /// Null unless the finger is down on a view that still exists.
    [[nodiscard]] std::shared_ptr<ReceiverInfo> _findHolder(int id) const;

    void _press(int id, const Vector2f& surfacePoint, double milliseconds);
    void _lift(TouchEventPhase phase, int id, const Vector2f& surfacePoint, double milliseconds);
    void _unfocusViews(const Vector2f& point);

    IAppEngine& _engine;
    const double _timeStampToMS;
    /// In the order of drawing.
    std::vector<std::shared_ptr<ReceiverInfo>> _receivers;
    /// The storage of the copy that moveEventOccured() walks.
    std::vector<std::shared_ptr<ReceiverInfo>> _spareReceivers;
    /// Every finger that is down, with its view if it has one.
    std::map<int, std::weak_ptr<ReceiverInfo>> _bindings;
};

}  // namespace zarvo::app::input::touch
