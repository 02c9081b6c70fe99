/*
 * Builds the scene layers of a map from its configuration data and styles them from files that
 * arrive later. Initialising registers the style reader and makes the layers. Enabling only starts
 * one style load per layer, and the load's callback fills an AppliedStyle and switches the layer
 * on. Disabling cancels pending loads and removes applied styles, so a change of style or label
 * scale is a disable followed by an enable. The maps of shape and label layers are shared by all
 * these steps, and callbacks hold references into them.
 */
#include "zarvo/app/config/MapConfig.h"

#include <string_view>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/MapSystemLayerManager.h"
#include "zarvo/app/config/AppliedStyle.h"
#include "zarvo/app/config/builder/MapSceneInfoMaker.h"
#include "zarvo/app/config/builder/StyleResult.h"
#include "zarvo/app/config/builder/StyleResultMakers.h"
#include "zarvo/app/config/uri/TileUri.h"
#include "zarvo/common/Log.h"
#include "zarvo/content/IContentManager.h"
#include "zarvo/content/LoadingOption.h"
#include "zarvo/content/factory/MapReaderFactory.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/label/ILabelManager.h"
#include "zarvo/graphics/effect/IEffectPass.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::config {
namespace {

using builder::StyleResult;
using scene::layer::ILayer;

constexpr std::uint32_t kStyleTimeoutMilliseconds = 5000;
// Used both for the label collectors in the passes and for the label layers themselves, so the two
// stay on the same level.
constexpr int kLabelOrder = 100;
constexpr const char* kDefaultStyleId = "default";
/// Names no server, so its load ends with the empty style.
constexpr const char* kNullAddress = "nullAddress";
/// The one shape layer whose server wants to know who asks.
constexpr const char* kIdentifiedLayerId = "ctt";

// Raster layers take their look from the pass alone: they get no fonts, style sets or sub-layers.
bool isRaster(const std::string& styleKey) {
    return styleKey == "raster" || styleKey == "raster-normal";
}

/// Also restarts a layer that was on, so that it loads its tiles with the new style.
void switchOn(ILayer& layer) {
    layer.setVisible(true);
    layer.setEnable(false);
    layer.setEnable(true);
}

}  // namespace

std::string InsertLabelScale(std::string address, const std::string& scale) {
    const auto withoutQuery = std::string_view(address).substr(0, address.find_first_of("?#"));
    const auto scheme = withoutQuery.find("://");
    const auto path = scheme == std::string::npos ? 0 : withoutQuery.find('/', scheme + 3);

    // Searching for either character finds a slash first when only a directory has a dot:
    // "a.b/style" stays as it is.
    const auto last = withoutQuery.find_last_of("./");
    if (last != std::string::npos && last >= path && address[last] == '.') {
        address.insert(last, scale);
    }
    return address;
}

MapConfigBase::MapConfigBase(IAppEngine* engine, view::IRenderView* view, std::string styleId,
                             std::string passSuffix)
    : ConfigBase(engine, view), _styleId(std::move(styleId)), _passSuffix(std::move(passSuffix)) {}

// Defined here because the layers own their AppliedStyle through unique_ptr, whose deleter needs
// the complete type.
MapConfigBase::~MapConfigBase() = default;

void MapConfigBase::_doInitialize(const ConfigData& data) {
    _styleReader = content::factory::MapReaderFactory::CreateJsonTypeReaderToStyleResult(
        *_view, "styleReader", builder::GetStyleResultMakers());
    _view->getContentManager()->addTypeReader(_styleReader);

    for (const auto& layer : data.layers) {
        if (layer.isLabel) {
            _makeLabelInfo(layer);
        } else {
            _makeShapeInfo(layer);
        }
    }
    _bindLabelPasses();
}

// Only shape layers add to the style ids, so a style that just a label layer offers cannot be
// chosen through changeStyle.
void MapConfigBase::_makeShapeInfo(const LayerData& data) {
    for (const auto& [styleId, address] : data.styles) {
        _styleIds.insert(styleId);
    }

    uri::TileUri addresses;
    if (data.id == kIdentifiedLayerId) addresses.setAppInfo(getAppInfo());
    addresses.setData(data.uriData);

    for (const auto& made : _makeLayers(data, addresses)) {
        if (data.isTerrain) _view->getSceneManager()->getTerrain()->setTerrainLayer(made.layer);
        // Of several layers with one id, the scene knows the last.
        _shapeLayers[data.id] = {made, data.styles};
    }
}

void MapConfigBase::_makeLabelInfo(const LayerData& data) {
    // Kept as a member, unlike the addresses of shape layers, so that setLabelLanguage can still
    // change it after the layer is made.
    auto& addresses = *_labelTileUris.emplace_back(std::make_shared<uri::LabelTileUri>());
    addresses.setAppInfo(getAppInfo());
    addresses.setData(data.uriData);

    for (const auto& made : _makeLayers(data, addresses)) {
        _labelLayers[data.id] = {made, data.styles};
    }
}

void MapConfigBase::_bindLabelPasses() const {
    const auto bind = [this](const std::string& passName, const std::string& collector) {
        for (const auto& pass : _view->getEffectTechnique()->getPasses(passName)) {
            // Another configuration of the view may have bound it already.
            pass->removeLayerInfo(collector);
            pass->addLayerInfo({.name = collector, .order = kLabelOrder});
        }
    };
    const auto& labels = _view->getGeometryManager()->getLabelManager()->getId();
    bind("label", labels);
    bind("label_bg", labels + "_bg");
}

std::shared_ptr<ILayer> MapConfigBase::_makeLayer(const LayerData& data,
                                                  const Json::Value& entry) const {
    return builder::MapSceneInfoMaker::MakeLayer(*_view, data.id, entry);
}

std::shared_ptr<content::reader::ITypeReader> MapConfigBase::_makeReader(
    const std::string& name, const LayerData& data, const std::shared_ptr<ILayer>& layer) const {
    return builder::MapSceneInfoMaker::MakeReader(*_view, name, data, layer);
}

// Relies on the configuration being disabled already: clearing the maps destroys the entries that
// callbacks of pending loads refer to.
void MapConfigBase::_doRelease() {
    for (const auto& [id, labelLayer] : _labelLayers) {
        _view->getGeometryManager()->getLabelManager()->removeLabelLayer(id);
    }
    _labelLayers.clear();
    _shapeLayers.clear();
    _labelTileUris.clear();
    _styleIds.clear();

    // The content type is asked of the reader itself, so this must come before the reader is
    // released.
    _view->getContentManager()->removeTypeReader(_styleReader->getContentType());
    std::exchange(_styleReader, nullptr)->release();
}

void MapConfigBase::_doEnable() {
    for (auto& [id, target] : _shapeLayers) {
        _loadStyle(target, _getUri(target.styleUris), &MapConfigBase::_onLoadingCompleteShapeStyle);
    }
    for (auto& [id, target] : _labelLayers) {
        _loadStyle(target, InsertLabelScale(_getUri(target.styleUris), _labelScale),
                   &MapConfigBase::_onLoadingCompleteLabelStyle);
    }
}

void MapConfigBase::_doDisable() {
    for (auto& [id, target] : _shapeLayers) {
        target.layer->setVisible(false);
    }
    for (auto* layers : {&_shapeLayers, &_labelLayers}) {
        for (auto& [id, target] : *layers) {
            // The pointer is emptied before the cancel, so the entry no longer shows a pending
            // load while the command winds up.
            if (const auto load = std::exchange(target.styleLoad, nullptr)) load->cancel();
            target.layer->setEnable(false);
            // The layer is switched off first, so that its style is not taken away while it is
            // still enabled.
            if (const auto style = std::exchange(target.style, nullptr)) style->remove();
        }
    }
}

// If a layer offers "default" and "night", the style "night" gives its own address and "day" gives
// that of "default". A layer with neither gets the null address.
std::string MapConfigBase::_getUri(const LayerData::Styles& styles) const {
    auto found = styles.find(_styleId);
    if (found == styles.end()) found = styles.find(kDefaultStyleId);
    return found != styles.end() ? found->second : kNullAddress;
}

// The callback keeps a reference to the map entry. That holds because std::map does not move its
// elements, but the entry must not be erased while a load is pending.
void MapConfigBase::_loadStyle(StyledLayer& target, const std::string& address,
                               StyleHandler onLoaded) {
    const content::LoadingOption option{.uri = address,
                                        .contentType = _styleReader->getContentType(),
                                        .timeout = kStyleTimeoutMilliseconds,
                                        .diskCacheType = base::cache::DiskCacheType::LongTerm};
    // The load is cancelled before the configuration or the layer goes.
    target.styleLoad =
        _view->getContentManager()->load(option, [this, &target, onLoaded](const auto& result) {
            // The load is over, so a later disable must find nothing to cancel.
            target.styleLoad.reset();
            // When the conversion gives null, the entry keeps no style, and hasLabelStyle and
            // getLabelPolicies treat the layer as unstyled.
            const auto file = StyleResult::ToStyleResult(result);
            if (!file) return;
            // Must exist before the handler runs, as both handlers write into it.
            target.style = std::make_unique<AppliedStyle>(*_engine, *_view, target.layer);
            (this->*onLoaded)(target, *file);
            _engine->needDrawing();
        });
}

void MapConfigBase::_onLoadingCompleteShapeStyle(StyledLayer& target, const StyleResult& file) {
    // The cast is needed for the binding: StyledLayer adds members to those of its base, and a
    // structured binding cannot span both classes.
    const auto& [layer, styleKey] = static_cast<const SceneLayer&>(target);
    if (isRaster(styleKey)) {
        // The pass entries outlast the style, so that a change of style keeps the layers' order.
        layer->setZOrder(_appendToPasses(styleKey, layer->getId()));
    } else {
        target.style->loadFonts(file);
        target.style->addStylesSets(file);
        target.style->addSubLayers(file, styleKey, _passSuffix);
        // The terrain takes its heights from the sub-layers, which are new.
        auto& terrain = *_view->getSceneManager()->getTerrain();
        if (terrain.getTerrainLayer() == layer) terrain.setTerrainLayer(layer);
    }
    // Comes after the sub-layers are added, so that the restart loads tiles with the complete
    // style.
    switchOn(*layer);
    target.style->followTilt(file);
    if (!isRaster(styleKey))
        common::log2Debug(common::kCoreTag, "Finish onLoadingCompleteShapeStyle");
}

void MapConfigBase::_onLoadingCompleteLabelStyle(StyledLayer& target, const StyleResult& file) {
    target.style->addStylesSets(file);
    target.style->loadFonts(file);
    target.style->addLabelPolicies(file);

    target.layer->setVisible(true);
    target.layer->setEnable(true);
    target.layer->setZOrder(kLabelOrder);
    target.style->followTilt(file);

    // The view may have no such manager. By now the target holds its style, so hasLabelStyle
    // already answers true for this layer if the manager asks.
    if (const auto settings = api::MapSystemLayerManager::Get(_engine, _view)) {
        settings->updateSystemLabelLayerStates();
    }
    common::log2Debug(common::kCoreTag, "Finish onLoadingCompleteLabelStyle");
}

// The choice is stored even while the configuration is disabled and then takes effect at the next
// enable.
void MapConfigBase::changeStyle(const std::string& styleId) {
    if (!_styleIds.contains(styleId)) return;
    _styleId = styleId;
    _reloadStyles();
}

// Before `initialize` this only stores the scale, as nothing is enabled yet. It doesn't compare
// with the old value, so an enabled configuration reloads on each call.
void MapConfigBase::changeLabelScale(const std::string& labelScale) {
    _labelScale = labelScale;
    _reloadStyles();
}

void MapConfigBase::_reloadStyles() {
    if (!isEnable()) return;
    // Drops pending loads and applied styles, and `enable` then works out the addresses anew from
    // the current style id and scale.
    disable();
    enable();
}

void MapConfigBase::setLabelLanguage(const std::string& language) {
    for (const auto& addresses : _labelTileUris) {
        addresses->setLanguage(language);
    }
}

std::vector<std::shared_ptr<geometry::label::policy::ILabelPolicy>>
MapConfigBase::getLabelPolicies() const {
    // Policies of shape layers come first, then those of label layers, each group in the order of
    // the layer ids.
    std::vector<std::shared_ptr<geometry::label::policy::ILabelPolicy>> policies;
    for (const auto* layers : {&_shapeLayers, &_labelLayers}) {
        for (const auto& [id, target] : *layers) {
            if (!target.style) continue;
            const auto& own = target.style->getLabelPolicies();
            policies.insert(policies.end(), own.begin(), own.end());
        }
    }
    return policies;
}

bool MapConfigBase::hasLabelStyle(const std::string& layerId) const {
    const auto found = _labelLayers.find(layerId);
    // A layer whose load is still pending is in the map but has no style yet, hence the second
    // test.
    return found != _labelLayers.end() && found->second.style != nullptr;
}

}  // namespace zarvo::app::config
