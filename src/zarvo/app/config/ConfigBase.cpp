/*
 * Guards the life cycle of a configuration with two flags, so that a repeated call of the same
 * step does nothing, and leaves the work of each step to the hooks of the derived class.
 * `_makeLayers` turns each entry of a layer description into a scene layer, connects it to a
 * reader for its content and returns it with the name of its effect passes. Layers and readers are
 * also kept here until `release` takes them out of the view.
 */
#include "zarvo/app/config/ConfigBase.h"

#include <algorithm>
#include <utility>

#include "zarvo/app/config/builder/SceneInfoMaker.h"
#include "zarvo/app/config/uri/TileUri.h"
#include "zarvo/content/IContentManager.h"
#include "zarvo/content/Json.h"
#include "zarvo/content/reader/ITypeReader.h"
#include "zarvo/graphics/effect/IEffectPass.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/layer/ContentOption.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::config {
namespace {

using base::cache::DiskCacheType;
using builder::SceneInfoMaker;
using scene::layer::ILayer;

constexpr int kFirstLayerOrder = 100;
// Leaves nine free orders between two neighbours.
constexpr int kLayerOrderStep = 10;

// The type "map" with the suffix "night" gives "map_night". A missing suffix reads as an empty one
// and leaves the type alone.
std::string styleKeyOf(const LayerData& data, const Json::Value& entry) {
    const auto suffix = entry["suffix_name"].asString();
    return suffix.empty() ? data.type : data.type + "_" + suffix;
}

}  // namespace

void ConfigBase::initialize(const ConfigData& data) {
    if (_initialized) return;
    // Set before the hook runs, so that `getName` already answers there.
    _name = data.name;
    _doInitialize(data);
    _initialized = true;
}

void ConfigBase::release() {
    if (!_initialized) return;
    // Both hooks run while the layers and readers are still in place, so they may use them.
    disable();
    _doRelease();
    _removeLayers();
    _initialized = false;
}

void ConfigBase::enable() {
    if (_enabled) return;
    _doEnable();
    _enabled = true;
}

void ConfigBase::disable() {
    if (!_enabled) return;
    _doDisable();
    _enabled = false;
}

std::vector<ConfigBase::SceneLayer> ConfigBase::_makeLayers(const LayerData& data,
                                                            const uri::ITileUri& addresses) {
    auto& scene = *_view->getSceneManager();
    const auto tiles = scene.getTerrain()->getTileSystem();

    std::vector<SceneLayer> made;
    const Json::Value description = SceneInfoMaker::ReadLayerDescription(data.configName);
    for (const Json::Value& entry : content::InDocumentOrder(description)) {
        // Kept from the start, so that `_removeLayers` also finds layers that end up without a
        // reader.
        const auto layer = _layers.emplace_back(_makeLayer(data, entry));
        _connectContent(layer, data, entry);
        scene.addLayer(layer, false);
        layer->setContentUriFunc(tiles->getTileUriFunc(addresses.getTileUriFuncData()));
        made.push_back({layer, styleKeyOf(data, entry)});
    }
    return made;
}

void ConfigBase::_connectContent(const std::shared_ptr<ILayer>& layer, const LayerData& data,
                                 const Json::Value& entry) {
    const auto& content = entry["content"];
    const auto reader = _makeReader(content["reader"].asString(), data, layer);
    // The layer still joins the scene, but without a content option, level range or policy.
    if (!reader) return;

    // Priority and caching come from the layer's own entry, while the levels come from `data` and
    // are the same for all layers of the description. Each layer queues its loads under its own
    // id.
    const auto priority = SceneInfoMaker::GetLoadingPriority(content["priority"].asString());
    layer->setContentOption({
        .contentType = reader->getContentType(),
        .priority = static_cast<std::uint32_t>(priority),
        .queueName = layer->getId(),
        .diskCacheType =
            content["disk_cache"].asBool() ? DiskCacheType::Normal : DiskCacheType::None,
        .useMemoryCache = content["memory_cache"].asBool(),
    });
    layer->setMinLevel(data.minLevel);
    layer->setMaxLevel(data.maxLevel);

    _view->getContentManager()->addTypeReader(reader);
    _readers.push_back(reader);
    layer->setLayerPolicy(SceneInfoMaker::MakeLayerPolicy(*_view, entry["policy"], true));
}

void ConfigBase::_removeLayers() {
    // The exchange empties the member before the loop starts, so that a later `initialize` begins
    // with no readers. Each one is taken from the content manager before it is released.
    for (const auto& reader : std::exchange(_readers, {})) {
        _view->getContentManager()->removeTypeReader(reader->getContentType());
        reader->release();
    }
    for (const auto& layer : std::exchange(_layers, {})) {
        layer->release();
        _view->getSceneManager()->removeLayer(layer);
    }
}

// With two passes, the first ending at order 130 and the second empty, the layer gets 140 in both,
// since the order carries over from pass to pass. If it is already in the first at 120, it keeps
// that and enters the empty one at 120. Without any passes the result is 100. The order returned
// is that of the last pass.
int ConfigBase::_appendToPasses(const std::string& passName, const std::string& layerId) const {
    int order = kFirstLayerOrder;
    for (const auto& pass : _view->getEffectTechnique()->getPasses(passName)) {
        const auto& entries = pass->getLayerInfos();
        if (const auto own = std::find(entries.begin(), entries.end(), layerId);
            own != entries.end()) {
            order = own->order;
            continue;
        }
        // Takes the last entry as the topmost one.
        if (!entries.empty()) order = entries.back().order + kLayerOrderStep;
        pass->addLayerInfo({.name = layerId, .order = order});
    }
    return order;
}

}  // namespace zarvo::app::config
