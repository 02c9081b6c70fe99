/*
 * For each gesture this keeps a list of targets sorted by priority, and the TapSelector tries them
 * when the gesture arrives. The selector calls back into _select, which has _layersOf turn the
 * targets into layer names and hands these to pick(). To select something a gesture needs both a
 * target and a place in the gesture order. The selector is started and stopped with the manager,
 * while targets and order stay until they are cleared or released.
 */
#include "zarvo/app/api/MapObjectSelectionManager.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "zarvo/app/api/TapSelector.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/label/ILabelManager.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api {

namespace {

using Kind = MapObjectSelectionManager::SelectionTarget::Kind;

// Must stay above the ground's priority, or a tap on a label would try the ground beneath it
// first.
constexpr std::uint32_t kLabelPriority = 9000;
constexpr std::uint32_t kGroundPriority = 8000;

}  // namespace

// The callback holds a bare `this`, so the selector may call it only while the manager lives.
MapObjectSelectionManager::MapObjectSelectionManager(IAppEngine* engine, view::IRenderView* view)
    : ApiManager(engine, view),
      _selector(std::make_shared<TapSelector>(
          std::bind_front(&MapObjectSelectionManager::_select, this))) {}

void MapObjectSelectionManager::_doInitialize() {
    const auto& labelLayer = _view->getGeometryManager()->getLabelManager()->getId();
    const SelectionTarget ground{Kind::Ground, "terrain", kGroundPriority};
    addSelectionTarget(GestureType::OneFingerSingleTap, {Kind::Labels, labelLayer, kLabelPriority});
    addSelectionTarget(GestureType::OneFingerSingleTap, ground);
    addSelectionTarget(GestureType::LongTap, ground);
    setGestureOrders({GestureType::OneFingerSingleTap, GestureType::LongTap});
}

void MapObjectSelectionManager::_doRelease() {
    _targets.clear();
    _selector->setGestureOrder({});
}

void MapObjectSelectionManager::_doEnable() {
    _selector->start(*_engine, *_view);
}

void MapObjectSelectionManager::_doDisable() {
    _selector->stop();
}

void MapObjectSelectionManager::addSelectionTarget(GestureType gesture,
                                                   const SelectionTarget& target) {
    auto& targets = _targets[gesture];
    targets.push_back(target);
    // A stable sort keeps equal priorities in the order they were added: 8000, 9000, 8000 becomes
    // 9000, the first 8000, the second 8000.
    std::ranges::stable_sort(targets, std::greater(), &SelectionTarget::priority);
}

void MapObjectSelectionManager::setGestureOrders(std::vector<GestureType> order) {
    _selector->setGestureOrder(std::move(order));
}

void MapObjectSelectionManager::clear() {
    ApiManager::clear();
    _targets.clear();
    setGestureOrders({});
}

bool MapObjectSelectionManager::_select(GestureType gesture, const Vector2d& point) {
    return _selector->pick(gesture, point, _layersOf(gesture));
}

std::vector<std::string> MapObjectSelectionManager::_layersOf(GestureType gesture) const {
    const auto found = _targets.find(gesture);
    if (found == _targets.end()) return {};

    // Without a terrain, or without a layer in it, ground targets drop out of the list and the
    // others are still tried.
    const auto& terrain = _view->getSceneManager()->getTerrain();
    const auto ground = terrain ? terrain->getTerrainLayer() : nullptr;
    std::vector<std::string> layers;
    for (const auto& target : found->second) {
        if (target.kind == Kind::Labels || target.kind == Kind::Layer) {
            layers.push_back(target.layerName);
        } else if (target.kind == Kind::Ground && ground) {
            layers.push_back(ground->getId());
        }
    }
    return layers;
}

}  // namespace zarvo::app::api
