#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "zarvo/app/input/touch/ITouchEventManager.h"
#include "zarvo/physics/pick/IPicker.h"

namespace zarvo::app {
class IAppEngine;
}
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::app::api {

/// The working part of a selection manager, which owns it: once per frame it looks for taps on a
/// view's board and has each one picked. A hit makes its layer send the pick event.
class TapSelector : public std::enable_shared_from_this<TapSelector> {
public:
    using GestureType = input::touch::GestureType;
    /// Picks for one tap, and tells whether that ends the frame's selection.
    using Select = std::function<bool(GestureType gesture, const Vector2d& point)>;

    explicit TapSelector(Select select) : _select(std::move(select)) {}

    /// The gestures to look for, in the order in which they are picked.
    void setGestureOrder(std::vector<GestureType> order) { _order = std::move(order); }
    void start(IAppEngine& engine, view::IRenderView& view);
    /// May be called from within a pick; no further tap is then selected.
    void stop();

    /// Selects in the first of the layers that has an object under the point; false if none has.
    bool pick(GestureType gesture, const Vector2d& point, const std::vector<std::string>& layers);

private:
    void _onUpdate();

    const Select _select;
    std::shared_ptr<input::touch::ITouchEventManager> _board;
    std::shared_ptr<physics::pick::IPicker> _picker;
    std::vector<GestureType> _order;
    /// Null while stopped.
    view::IRenderView* _view = nullptr;
    base::event::Subscription _updates;
};

}  // namespace zarvo::app::api
