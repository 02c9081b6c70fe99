#pragma once
#pragma GCC visibility push(default)

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "zarvo/openapi/Platform.h"
#include "zarvo/openapi/view/NativeEventDelegate.h"
#include "zarvo/openapi/view/ViewTypes.h"

namespace zarvo::bridge {
class EngineInterfaceProtocol;
class ViewDirectory;
}

namespace zarvo::openapi {

/// What a map view and a panorama view have in common. The controller makes views and shares them
/// with the host.
///
/// Views, and everything reached through them, belong to the main thread. A call that changes the
/// map takes effect in a later turn of the run loop, in the order of the calls; until then, getters
/// that ask the engine give the old value. Once the engine has stopped, calls that would reach it
/// throw ZVInitializeException.
class ViewBase : public NativeEventDelegate, public std::enable_shared_from_this<ViewBase> {
public:
    ViewBase(const ViewBase&) = delete;
    ViewBase& operator=(const ViewBase&) = delete;

    [[nodiscard]] const std::string& viewName() const { return _viewName; }
    [[nodiscard]] MapType mapType() const { return _mapType; }

    /// The view's place in its container, in points.
    [[nodiscard]] CGRect viewRect() const { return _viewRect; }

    /// A width or height from 0 to 1 point becomes one point. A rectangle that the view cannot
    /// draw in (not finite, negative, or more pixels a side than the device draws) is refused with
    /// a warning, as addView refuses its size, and the view stays where it is.
    void setViewRect(CGRect rect) {
        if (rect == _viewRect || !_takesViewRect(rect)) return;
        _viewRect = {rect.origin,
                     {std::max(1.0, rect.size.width), std::max(1.0, rect.size.height)}};
        _setViewport(_viewRect);
    }

    /// Every gesture starts out enabled.
    virtual void setGestureEnable(GestureType type, bool enable) = 0;

    /// The bridge's notice that the view's size has changed goes to the view's resize listener.
    void resizeCallback() final { onViewResized(); }
    /// The resize listener: the map and panorama views raise their view-resized event.
    virtual void onViewResized() {}

    /// The library's own way down to the engine; of no use to hosts.
    [[nodiscard]] const std::shared_ptr<bridge::EngineInterfaceProtocol>& engineInterface() const {
        return _engineInterface;
    }

    /// Whether the controller has removed the view. A new view may take its name, so from then on
    /// the view and its managers refuse their setters, commands and adds, each with a warning, and
    /// their getters answer as a view without a map.
    [[nodiscard]] bool isRemoved() const { return _removed; }

protected:
    ViewBase(MapType type, std::string viewName, CGRect viewRect,
             std::shared_ptr<bridge::EngineInterfaceProtocol> engineInterface)
        : _mapType(type),
          _viewName(std::move(viewName)),
          _viewRect(viewRect),
          _engineInterface(std::move(engineInterface)) {}

    /// Sends a new view rectangle to the engine.
    virtual void _setViewport(CGRect rect) = 0;
    /// Whether the view can draw in the rectangle; if not, it has warned.
    [[nodiscard]] virtual bool _takesViewRect(CGRect rect) const = 0;

    /// The most pixels a side that the device draws, or 0 when that is not known.
    [[nodiscard]] int _largestDrawableSide() const { return _largestSide; }

private:
    friend class bridge::ViewDirectory;

    MapType _mapType;
    std::string _viewName;
    CGRect _viewRect;
    std::shared_ptr<bridge::EngineInterfaceProtocol> _engineInterface;
    bool _removed = false;
    int _largestSide = 0;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
