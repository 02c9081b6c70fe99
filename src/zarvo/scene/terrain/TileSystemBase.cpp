/*
 * Tells the traverser and the listeners what an update did to the tiles. Nodes fill four lists
 * while a scheme walks its tree; _announceChanges then dispatches an event for each list that
 * holds something, and empties them.
 */
#include "zarvo/scene/terrain/TileSystemBase.h"

#include "zarvo/base/io/Uri.h"
#include "zarvo/scene/TileKey.h"
#include "zarvo/scene/traverser/ITileTraverser.h"

namespace zarvo::scene::terrain {

void TileSystemBase::release() {
    _terrain = nullptr;
    _forgetChanges();
}

std::string TileSystemBase::toString(const TileKey& key) const {
    return std::to_string(key.level) + ", " + std::to_string(key.row) + ", " +
           std::to_string(key.column);
}

std::shared_ptr<TileUriFunc> TileSystemBase::getTileUriFunc(
    const std::shared_ptr<TileUriFuncData>&) const {
    return std::make_shared<TileUriFunc>(
        [](const TileKey&, const std::string&) { return base::io::Uri(); });
}

void TileSystemBase::_announceChanges(traverser::ITileTraverser& traverser) {
    const auto announce = [this](TileSystemEvent type) { dispatch({this, type}); };

    if (!_created.empty() || !_removed.empty() || !_in.empty() || !_out.empty()) {
        announce(TileSystemEvent::Changed);
    }
    if (!_created.empty()) {
        traverser.setCreatedNodes(_created);
        announce(TileSystemEvent::Created);
    }
    if (!_removed.empty()) announce(TileSystemEvent::Removed);
    if (!_in.empty()) announce(TileSystemEvent::CameraIn);
    if (!_out.empty()) announce(TileSystemEvent::CameraOut);
    // Unlike the events before it, this one also goes out after an update that changed nothing.
    announce(TileSystemEvent::Updated);
    // Listeners can read the lists through the getters during a dispatch, so they are emptied only
    // after the last event.
    _forgetChanges();
}

void TileSystemBase::_forgetChanges() {
    _created.clear();
    _removed.clear();
    _in.clear();
    _out.clear();
}

}  // namespace zarvo::scene::terrain
