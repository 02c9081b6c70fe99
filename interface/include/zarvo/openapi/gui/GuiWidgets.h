#pragma once
#pragma GCC visibility push(default)

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "zarvo/openapi/event/EventParams.h"
#include "zarvo/openapi/event/ZVEvent.h"
#include "zarvo/openapi/geo/MapPoint.h"
#include "zarvo/openapi/gui/GuiComponents.h"
#include "zarvo/platform/Visibility.h"

namespace zarvo::bridge {
class MapGuiManagerProtocol;
}

namespace zarvo::openapi {

class ViewBase;

/// Hears what happens to a widget, after the widget's own event handlers. Held weakly by the
/// widget; called on the main thread.
class GuiEventDelegate {
public:
    virtual ~GuiEventDelegate() = default;
    virtual void guiDidTapped(GuiBase& /*gui*/, const std::string& /*componentName*/) {}
    virtual void guiAnimationStateDidChanged(GuiBase& /*gui*/, const std::string& /*componentName*/,
                                             AnimationState /*state*/) {}
    virtual void guiMoveDidStopped(GuiBase& /*gui*/, const MapPoint& /*position*/) {}
};

/// A panel of components that the engine draws over the map. Made by the host, it talks to the
/// engine while a layer of the GuiManager holds it (it is attached). Placement and visibility go
/// at once; content changes go with `updateGui`. Main thread only.
///
/// The host and the layer share it; it knows its view and the bridge only weakly. While detached
/// it only stores what it is given, and the engine widget is built from what it holds when the
/// layer's add is carried out, in a later frame; a new engine widget is shown. Queries answer from
/// what the engine has carried out so far. Z-order 0 by default; higher is drawn over lower.
class GuiBase : public std::enable_shared_from_this<GuiBase> {
public:
    GuiBase(const GuiBase&) = delete;
    GuiBase& operator=(const GuiBase&) = delete;
    virtual ~GuiBase();

    [[nodiscard]] const std::string& name() const { return _name; }

    [[nodiscard]] std::int64_t zOrder() const { return _zOrder; }
    void setZOrder(std::int64_t zOrder);

    [[nodiscard]] std::shared_ptr<GuiEventDelegate> delegate() const {
        return _eventDelegate.lock();
    }
    void setDelegate(const std::shared_ptr<GuiEventDelegate>& delegate) {
        _eventDelegate = delegate;
    }

    /// False while detached.
    [[nodiscard]] bool isShow() const;
    void show();
    void hide();
    /// Rebuilds the engine widget from the components and settings.
    void updateGui();

    [[nodiscard]] virtual std::shared_ptr<GuiComponentBase> getChild(
        const std::string& name) const = 0;

    EventHandle addTapEventHandler(const auto& target, auto handler) {
        return _guiTappedEvent.addHandler(target, std::move(handler));
    }
    EventHandle addAnimationEventHandler(const auto& target, auto handler) {
        return _guiAnimationEvent.addHandler(target, std::move(handler));
    }
    EventHandle addMoveEndEventHandler(const auto& target, auto handler) {
        return _guiMoveEvent.addHandler(target, std::move(handler));
    }

    // For the layers and the map view.
    void onGuiClicked(const std::string& componentName);
    void onGuiAnimationStateChanged(const std::string& componentName, AnimationState state);
    void onGuiMoveEvent(const MapPoint& position);
    void attach(const std::shared_ptr<ViewBase>& view,
                const std::shared_ptr<bridge::MapGuiManagerProtocol>& manager);
    void detach();
    [[nodiscard]] const std::optional<std::string>& viewName() const { return _viewName; }
    /// None while the widget is on no view, or on one that has been removed.
    [[nodiscard]] std::shared_ptr<bridge::MapGuiManagerProtocol> manager() const;
    [[nodiscard]] std::shared_ptr<ViewBase> view() const { return _view.lock(); }

protected:
    explicit GuiBase(std::string name) : _name(std::move(name)) {}

    virtual void doShow(bridge::MapGuiManagerProtocol& manager) = 0;
    virtual void doHide(bridge::MapGuiManagerProtocol& manager) = 0;
    virtual void update(bridge::MapGuiManagerProtocol& manager) = 0;
    [[nodiscard]] virtual bool _isShow(const bridge::MapGuiManagerProtocol& manager) const = 0;
    virtual void _sendZOrder(bridge::MapGuiManagerProtocol& manager) = 0;

private:
    std::weak_ptr<bridge::MapGuiManagerProtocol> _manager;
    std::optional<std::string> _viewName;
    std::string _name;
    std::int64_t _zOrder = 0;
    std::weak_ptr<ViewBase> _view;
    std::weak_ptr<GuiEventDelegate> _eventDelegate;
    ZVEvent<GuiInteractionEventParam> _guiTappedEvent;
    ZVEvent<GuiAnimationEventParam> _guiAnimationEvent;
    ZVEvent<GuiMoveEventParam> _guiMoveEvent;
};

/// A widget fixed on the screen: a main layout placed at an alignment point of the view, offset
/// inward from it by `position` points and turned by `orientation` radians. The main layout is
/// vertical, and its origin, the bottom right corner by default, is the point it turns about.
class SpriteGui final : public GuiBase {
public:
    static std::shared_ptr<SpriteGui> create(std::string name);

    [[nodiscard]] const std::shared_ptr<GuiLayout>& main() const { return _main; }
    void addChild(const std::shared_ptr<GuiComponentBase>& component) {
        _main->addChild(component);
    }
    [[nodiscard]] std::shared_ptr<GuiComponentBase> getChild(
        const std::string& name) const override {
        return _main->getChild(name);
    }

    /// Middle and centre at first.
    [[nodiscard]] GuiAlignment origin() const { return _origin; }
    void setOrigin(GuiAlignment origin);
    /// In points, inward from the aligned edges (added from a middle); (0, 0) at first.
    [[nodiscard]] CGPoint position() const { return _position; }
    void setPosition(CGPoint position);
    /// Radians in the screen's plane; 0 at first.
    [[nodiscard]] double orientation() const { return _orientation; }
    void setOrientation(double radians);

    // The main layout's settings.
    [[nodiscard]] LayoutArrangement arrangement() const { return _main->arrangement(); }
    void setArrangement(LayoutArrangement value) { _main->setArrangement(value); }
    [[nodiscard]] bool showSplitLine() const { return _main->showSplitLine(); }
    void setShowSplitLine(bool value) { _main->setShowSplitLine(value); }
    [[nodiscard]] UIColor splitLineColor() const { return _main->splitLineColor(); }
    void setSplitLineColor(UIColor value) { _main->setSplitLineColor(value); }
    [[nodiscard]] std::int64_t splitLineWidth() const { return _main->splitLineWidth(); }
    void setSplitLineWidth(std::int64_t value) { _main->setSplitLineWidth(value); }
    [[nodiscard]] UIColor bgColor() const { return _main->bgColor(); }
    void setBgColor(UIColor value) { _main->setBgColor(value); }

private:
    ZARVO_LIBRARY_ONLY explicit SpriteGui(std::string name);

    ZARVO_LIBRARY_ONLY void doShow(bridge::MapGuiManagerProtocol& manager) override;
    ZARVO_LIBRARY_ONLY void doHide(bridge::MapGuiManagerProtocol& manager) override;
    ZARVO_LIBRARY_ONLY void update(bridge::MapGuiManagerProtocol& manager) override;
    ZARVO_LIBRARY_ONLY [[nodiscard]] bool _isShow(
        const bridge::MapGuiManagerProtocol& manager) const override;
    ZARVO_LIBRARY_ONLY void _sendZOrder(bridge::MapGuiManagerProtocol& manager) override;

    std::shared_ptr<GuiLayout> _main;
    GuiAlignment _origin{VerticalAlign::middle, HorizontalAlign::center};
    CGPoint _position{0, 0};
    double _orientation = 0;
};

/// A widget standing on a map point: a body above an optional tail, centred over the point. It
/// keeps its size through pans, zooms and tilts. The engine takes the body only when it is
/// stretchable (has stretch insets) or a button; another body draws nothing.
class InfoWindow final : public GuiBase {
public:
    static std::shared_ptr<InfoWindow> create(std::string name);

    [[nodiscard]] const std::shared_ptr<GuiImage>& body() const { return _body; }
    void setBody(std::shared_ptr<GuiImage> body);
    [[nodiscard]] const std::shared_ptr<GuiImage>& tail() const { return _tail; }
    void setTail(std::shared_ptr<GuiImage> tail);
    /// Of the body from the tail, in pixels at 2 pixels a point.
    [[nodiscard]] CGPoint bodyOffset() const { return _bodyOffset; }
    void setBodyOffset(CGPoint offset);
    [[nodiscard]] const std::optional<MapPoint>& position() const { return _position; }
    /// None keeps the old point.
    void setPosition(std::optional<MapPoint> position);

    /// Brings the window into view over 300 ms and shows it; the callback runs once, when the
    /// camera is there, or at once when it already was. While detached, or once its view has been
    /// removed, it does nothing but call back at once.
    void showWithAutoMove(std::function<void()> callback = {});
    /// Glides there over `duration` milliseconds and raises the move-end event there; `position`
    /// stays the last one set.
    void moveAt(const MapPoint& target, std::uint64_t duration);

    [[nodiscard]] std::shared_ptr<GuiComponentBase> getChild(
        const std::string& name) const override;

private:
    explicit InfoWindow(std::string name) : GuiBase(std::move(name)) {}

    ZARVO_LIBRARY_ONLY void doShow(bridge::MapGuiManagerProtocol& manager) override;
    ZARVO_LIBRARY_ONLY void doHide(bridge::MapGuiManagerProtocol& manager) override;
    ZARVO_LIBRARY_ONLY void update(bridge::MapGuiManagerProtocol& manager) override;
    ZARVO_LIBRARY_ONLY [[nodiscard]] bool _isShow(
        const bridge::MapGuiManagerProtocol& manager) const override;
    ZARVO_LIBRARY_ONLY void _sendZOrder(bridge::MapGuiManagerProtocol& manager) override;

    std::shared_ptr<GuiImage> _body;
    std::shared_ptr<GuiImage> _tail;
    std::optional<MapPoint> _position;
    CGPoint _bodyOffset{0, 0};
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
