/*
 * Connects a tap selector to a table of layer names per gesture. The selector runs while the
 * manager is enabled and calls back for each tap it finds; the callback looks up the gesture's
 * layers and has the same selector pick among them.
 */
#include "zarvo/app/api/ObjectSelectionManager.h"

#include <functional>
#include <utility>

#include "zarvo/app/api/TapSelector.h"

namespace zarvo::app::api {

// The selector calls back through a plain pointer to this manager, which does not extend the
// manager's life.
ObjectSelectionManager::ObjectSelectionManager(IAppEngine* engine, view::IRenderView* view)
    : ApiManager(engine, view),
      _selector(
          std::make_shared<TapSelector>(std::bind_front(&ObjectSelectionManager::_select, this))) {}

void ObjectSelectionManager::_doRelease() {
    _layers.clear();
    _selector->setGestureOrder({});
}

void ObjectSelectionManager::_doEnable() {
    _selector->start(*_engine, *_view);
}

void ObjectSelectionManager::_doDisable() {
    _selector->stop();
}

void ObjectSelectionManager::setGestureAndLayers(GestureType gesture,
                                                 std::vector<std::string> layers) {
    // Replaces an earlier list for the gesture; the lists are not merged.
    _layers[gesture] = std::move(layers);
}

void ObjectSelectionManager::setGestureOrder(std::vector<GestureType> order) {
    _selector->setGestureOrder(std::move(order));
}

bool ObjectSelectionManager::_select(GestureType gesture, const Vector2d& point) {
    const auto found = _layers.find(gesture);
    // A gesture that is in the order but has no layers is passed over without a pick.
    if (found != _layers.end()) _selector->pick(gesture, point, found->second);
    // Every gesture gets its pick, whatever the ones before it hit.
    return false;
}

}  // namespace zarvo::app::api
