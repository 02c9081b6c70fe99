/*
 * Connects a policy to the tile system and the content manager. `enable` lets the subclass
 * subscribe, its handlers call `_request`, and a finished load comes back through `_complete` to
 * `_onLoaded`. An entry leaves `_loads` before its command is cancelled or its result is passed
 * on, so a late completion finds nothing and is ignored. Loads started directly with `_load` are
 * not in that map, and the caller has to track and cancel them.
 */
#include "zarvo/scene/layer/policy/TileLoadingPolicy.h"

#include <utility>

#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/layer/policy/animation/IShapeAnimator.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/scene/terrain/ITerrain.h"

namespace zarvo::scene::layer::policy {

namespace {

using terrain::ITileSystem;
using terrain::TileSystemEvent;

const ITileSystem::NodeList& nodesOf(TileSystemEvent event, const ITileSystem& tiles) {
    switch (event) {
        case TileSystemEvent::Removed: return tiles.getRemovedNode();
        case TileSystemEvent::CameraIn: return tiles.getCameraInNode();
        case TileSystemEvent::CameraOut: return tiles.getCameraOutNode();
        default: return tiles.getCreatedNode();
    }
}

}  // namespace

TileLoadingPolicy::~TileLoadingPolicy() {
    // The completions hold a plain pointer to this policy, so none may arrive after it is gone.
    _cancelAll();
}

void TileLoadingPolicy::enable() {
    // Old subscriptions go first, so enabling twice does not make each handler run twice.
    _subscriptions.clear();
    // A released terrain has no tiles to follow.
    const auto& terrain = _layer->getTerrain();
    if (!terrain || !terrain->getTraverser()) return;
    _doEnable();
    if (_usesAnimator()) getOption().animator->enable();
}

void TileLoadingPolicy::disable() {
    if (_usesAnimator()) getOption().animator->disable();
    _subscriptions.clear();
    _removeAllShapes();
    _cancelAll();
    _doDisable();
}

void TileLoadingPolicy::_listen(TileSystemEvent event, std::function<void()> handler) {
    _subscriptions.push_back(_getTileSystem().subscribe(event, std::move(handler)));
}

void TileLoadingPolicy::_listenToNodes(TileSystemEvent event,
                                       std::function<void(ITileNode&)> handler) {
    _listen(event, [this, event, handler = std::move(handler)] {
        // The level is read at each event, so a changed maximum applies from the next one. With
        // `keepMaxLevel` and a maximum of 12, a node of level 13 is skipped.
        const int maxLevel = _layer->getMaxLevel();
        for (const auto& node : nodesOf(event, _getTileSystem())) {
            if (!getOption().keepMaxLevel || node->getLevel() <= maxLevel) handler(*node);
        }
    });
}

void TileLoadingPolicy::_request(const TileKey& key, std::optional<Priority> priority) {
    // A repeated request leaves the running load as it is, even if it asks for another priority.
    if (_loads.contains(key) || _isShown(key)) return;
    _loads.emplace(key,
                   _load(key, priority, std::bind_front(&TileLoadingPolicy::_complete, this, key)));
}

std::shared_ptr<base::command::ICommand> TileLoadingPolicy::_load(
    const TileKey& key, std::optional<Priority> priority,
    std::function<void(const std::shared_ptr<base::object::IObject>&)> completion) const {
    auto option = _layer->makeLoadingOption(key);
    if (priority) option.priority = *priority;
    // An empty priority does not equal `Low`, so the cache setting from the layer's option then
    // stays, whatever priority that option has.
    if (priority == Priority::Low) option.useMemoryCache = false;
    // A tile that failed for a while is no empty tile: it comes for as long as it is wanted.
    option.retriesPassingFailures = true;
    return _layer->getContentManager()->loadTile(option, std::move(completion));
}

void TileLoadingPolicy::_complete(const TileKey& key,
                                  const std::shared_ptr<base::object::IObject>& result) {
    // The extracted entry keeps the command and the key alive until `_onLoaded` returns, and lets
    // that handler request the same tile again.
    const auto load = _loads.extract(key);
    if (!load) return;
    const bool fromNetwork = load.mapped()->getStatus() == base::command::CommandStatus::Executed;
    _onLoaded(load.key(), std::dynamic_pointer_cast<IShape>(result), fromNetwork);
}

bool TileLoadingPolicy::_cancel(const TileKey& key) {
    const auto load = _loads.extract(key);
    if (load) load.mapped()->cancel();
    return !load.empty();
}

void TileLoadingPolicy::_cancelAll() {
    for (const auto& [key, command] : std::exchange(_loads, {})) {
        command->cancel();
    }
}

bool TileLoadingPolicy::_isShown(const TileKey& key) const {
    return _layer->getContentTiles().contains(key);
}

bool TileLoadingPolicy::_isInLevelRange(const ITileNode& node) const {
    return _layer->getMinLevel() <= node.getLevel() && node.getLevel() <= _layer->getMaxLevel();
}

ITileSystem& TileLoadingPolicy::_getTileSystem() const {
    // The terrain is not checked here; `enable` does that before it calls `_doEnable`.
    return *_layer->getTerrain()->getTileSystem();
}

const traverser::ITileTraverser& TileLoadingPolicy::_getTraverser() const {
    return *_layer->getTerrain()->getTraverser();
}

}  // namespace zarvo::scene::layer::policy
