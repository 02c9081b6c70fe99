#include "zarvo/panorama/scene/layer/policy/PanoramaLayerPolicies.h"

#include <utility>

#include "zarvo/content/IContentManager.h"
#include "zarvo/content/LoadingOption.h"
#include "zarvo/content/reader/ITypeReader.h"
#include "zarvo/panorama/scene/layer/PanoramaLayers.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTerrain.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTileSystem.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/scene/terrain/ITileNode.h"
#include "zarvo/scene/traverser/ITileTraverser.h"

namespace zarvo::scene::layer::policy {
namespace {

using base::event::Subscription;
using terrain::TileSystemEvent;

/// The masking images cover the rows up to the horizon.
constexpr int kLastMaskedRow = 1;

/// How often an image is asked for while its loads fail. The tiles stay as they are, so without
/// asking again a server that was too slow once would leave a tile blank for the whole visit.
constexpr int kMostAttempts = 3;

}  // namespace

void PanoramaLayerPolicyBase::enable() {
    auto* ground = dynamic_cast<terrain::PanoramaSphereTerrain*>(_layer->getTerrain().get());
    const auto tiles = ground ? ground->getTileSystem() : nullptr;
    if (!tiles) return;

    _terrain = ground;
    _nodesCreated = _watch(*tiles);
    _panoramaChanged = ground->subscribe(terrain::PanoramaTerrainEvent::PanoramaChanged, [this] {
        // Asking for the same panorama again leaves its tree standing.
        const auto& treeId = _terrain->getSphereTileSystem()->getPanoramaId();
        if (treeId != _terrain->getPanoramaId()) _onPanoramaChanged();
    });
    // Not at once: the layers are also reset just before a move, when the nodes are about to go.
    _firstUpdate = tiles->subscribe(TileSystemEvent::Updated, [this] { _catchUp(); });
    ground->needUpdate();
}

void PanoramaLayerPolicyBase::disable() {
    _nodesCreated.reset();
    _panoramaChanged.reset();
    _firstUpdate.reset();
    _cancelLoads();
    _terrain = nullptr;
}

Subscription PanoramaLayerPolicyBase::_watch(terrain::ITileSystem& tiles) {
    return tiles.subscribe(TileSystemEvent::Created,
                           [this, &tiles] { _onNodes(tiles.getCreatedNode()); });
}

void PanoramaLayerPolicyBase::_catchUp() {
    _onNodes(_terrain->getSphereTileSystem()->getLiveNodes());
    _firstUpdate.reset();
}

void PanoramaLayerPolicyBase::_load(const TileKey& key, const TileKey& addressKey,
                                    Priority priority) {
    if (_loads.contains(key)) return;

    auto option = _layer->makeLoadingOption(addressKey);
    option.priority = priority;
    // The load is cancelled before the policy or its layer goes.
    _loads[key] = _layer->getContentManager()->loadTile(
        option, [this, key, addressKey, priority, type = option.contentType](const auto& result) {
            _loads.erase(key);
            const auto shape = std::dynamic_pointer_cast<IShape>(result);
            const bool isImage = _isImage(type, result);
            // Meanwhile the reader's stand-in shows.
            if (shape) _take(key, shape, isImage && _failures.contains(key));
            if (isImage) {
                _failures.erase(key);
            } else if (++_failures[key] < kMostAttempts) {
                _load(key, addressKey, priority);
            }
        });
}

void PanoramaLayerPolicyBase::_take(const TileKey& key, const std::shared_ptr<IShape>& shape,
                                    bool /*replacesStandIn*/) {
    // The layers other than the masks' let a newer shape replace the one they hold.
    _layer->addShape(key, shape);
}

bool PanoramaLayerPolicyBase::_isImage(const content::ContentType& type,
                                       const std::shared_ptr<base::object::IObject>& result) const {
    // For an image that failed, the reader gives a tile with the default texture, which it does
    // not cache.
    return result && _layer->getContentManager()->isCacheable(type, result);
}

void PanoramaLayerPolicyBase::_cancelLoads() {
    _failures.clear();
    for (const auto& [key, load] : std::exchange(_loads, {})) {
        load->cancel();
    }
}

Subscription PanoramaPreviewLayerPolicy::_watch(terrain::ITileSystem& tiles) {
    return tiles.subscribe(terrain::PanoramaTileSystemEvent::PreviewNodeCreated,
                           [this](const auto&, const auto&) { _loadPreview(); });
}

void PanoramaPreviewLayerPolicy::_loadPreview() {
    constexpr TileKey kPreview;
    const std::string& id = _terrain->getPanoramaId();
    if (id == INVALID_PANOID) return;

    const auto& held = _layer->getContentTiles();
    const auto preview = held.find(kPreview);
    if (preview == held.end() || preview->second->getName() != id) {
        _load(kPreview, kPreview, Priority::High);
    }
}

void PanoramaTileLayerPolicy::_onNodes(const NodeList& nodes) {
    const int level = _terrain->getTileSystem()->getCurrentLevel();
    const auto& traverser = *_terrain->getTraverser();

    // Downloads wait in one queue for each priority: once every downloader is busy, those in view
    // go out first.
    for (const auto& node : nodes) {
        const bool isShown = node->getLevel() == level && traverser.isVisibleNode(node);
        const TileKey& key = node->getKey();
        if (!_layer->getContentTiles().contains(key)) {
            _load(key, key, isShown ? Priority::High : Priority::Normal);
        }
    }
}

void PanoramaTileLayerPolicy::extractVisibleShape(traverser::IShapeCollector& collector) {
    if (!_terrain || !_layer->getVisible()) return;

    const int level = _terrain->getTileSystem()->getCurrentLevel();
    const auto offer = [&](const ContentTiles& tiles) {
        for (const auto& [key, shape] : tiles) {
            if (key.level == level) _Offer(shape, collector);
        }
    };
    if (const auto* layer = dynamic_cast<const PanoramaLayer*>(_layer)) {
        offer(layer->getPrevContentTiles());
    }
    offer(_layer->getContentTiles());
}

void PanoramaMaskingLayerPolicy::_take(const TileKey& key, const std::shared_ptr<IShape>& shape,
                                       bool replacesStandIn) {
    // The layer keeps the first shape for a key, which would keep the stand-in for good.
    if (replacesStandIn) _layer->removeShape(key);
    _layer->addShape(key, shape);
}

void PanoramaMaskingLayerPolicy::_onNodes(const NodeList& nodes) {
    const auto& info = _terrain->getCurrentPanoramaInfo();
    if (!info || !info->getShotTool()) return;

    for (const auto& node : nodes) {
        const TileKey& key = node->getKey();
        if (key.level != terrain::sphere::kRootLevel || key.row > kLastMaskedRow) continue;
        if (_layer->getContentTiles().contains(key)) continue;
        _load(key, {terrain::sphere::kMaskLevel, key.row, key.column}, Priority::Low);
    }
}

}  // namespace zarvo::scene::layer::policy
