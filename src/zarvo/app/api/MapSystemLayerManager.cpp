/*
 * The label settings of a map view are passed on from here to the styles, policies and layers that
 * are loaded at the time. Visibility, language and clickability are also remembered, and
 * updateSystemLabelLayerStates applies them again when a new label style arrives, since its
 * objects know nothing of them. The scale is not stored here but handed to the label style manager
 * and the view manager.
 */
#include "zarvo/app/api/MapSystemLayerManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/config/MapConfig.h"
#include "zarvo/app/config/MapViewManager.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/label/policy/ILabelPolicy.h"
#include "zarvo/geometry/label/policy/PolicyData.h"
#include "zarvo/geometry/style/ILabelStyleManager.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api {
namespace {

struct ScaleVariant {
    /// Chooses the style file of a label layer.
    const char* suffix;
    /// Scales the labels in the style files of shape layers, which have no variants.
    float factor;
};

// Indexed by the value of LabelScale, so both must keep the same order: Large is 2 and gives
// "@2.5x" and 1.25.
constexpr std::array<ScaleVariant, 4> kScaleVariants{
    {{"@1.5x", 0.8F}, {"@2x", 1.0F}, {"@2.5x", 1.25F}, {"@3x", 1.5F}}};
// Indexed by LanguageType in the same way: Japanese is 2 and gives "jp".
constexpr std::array kLanguageCodes{"kr", "en", "jp", "cn"};

void setClickable(geometry::label::policy::ILabelPolicy& policy, bool clickable) {
    auto data = policy.getPolicyData();
    data.clickable = clickable;
    policy.setPolicyData(data);
}

}  // namespace

void MapSystemLayerManager::setLabelScale(LabelScale scale) {
    const auto index = static_cast<std::size_t>(scale);
    if (index >= kScaleVariants.size()) return;

    // The factor is set even when the view has no MapViewManager. Only the suffix needs one.
    _view->getGeometryManager()->getLabelStyleManager()->setScale(kScaleVariants[index].factor);
    if (const auto manager = _mapViewManager()) {
        manager->changeLabelScale(kScaleVariants[index].suffix);
        _engine->needDrawing();
    }
}

void MapSystemLayerManager::setLabelLanguage(LanguageType language) {
    const auto index = static_cast<std::size_t>(language);
    if (index >= kLanguageCodes.size()) return;
    // Stored before the configuration is looked up, so a language other than Korean that finds no
    // base map now is applied by the next updateSystemLabelLayerStates().
    _language = language;

    const auto baseMap = std::dynamic_pointer_cast<config::MapConfigBase>(
        _engine->getViewManager(*_view)->getConfig());
    if (baseMap) baseMap->setLabelLanguage(kLanguageCodes[index]);

    if (const auto layer = getLayer(System_Label_Layer)) {
        layer->reset();
        _engine->needDrawing();
    }
}

void MapSystemLayerManager::setClickableLabelLayers(bool clickable) {
    _clickable = clickable;
    if (clickable) {
        _enableClickableLabels();
    } else {
        _disableClickableLabels();
    }
    _engine->needDrawing();
}

void MapSystemLayerManager::setVisibleLabelLayers(bool visible) {
    _visible = visible;
    _updateVisibleLabelLayersStates();
}

void MapSystemLayerManager::updateSystemLabelLayerStates() {
    _updateVisibleLabelLayersStates();
    // Korean counts as the state a new style arrives in, so it is skipped, which spares the layer
    // a reset.
    if (_language != LanguageType::Korean) setLabelLanguage(_language);
    // Only the switched-off state has to be applied, since new policies come with the flag their
    // style gave them.
    if (!_clickable) _disableClickableLabels();
    _engine->needDrawing();
}

std::shared_ptr<scene::layer::ILayer> MapSystemLayerManager::getLayer(
    const std::string& name) const {
    return _view->getSceneManager()->getLayer(name);
}

void MapSystemLayerManager::_updateVisibleLabelLayersStates() {
    const auto layer = getLayer(System_Label_Layer);
    if (!layer) return;
    // While its style is being loaded again the layer would load tiles that it cannot read, and
    // keep them; the style switches it on when it comes.
    const bool shown = _visible && _hasLabelStyle();
    layer->setEnable(shown);
    layer->setVisible(shown);
    _engine->needDrawing();
}

// One configuration with the style is enough. A view without a MapViewManager counts as having
// none.
bool MapSystemLayerManager::_hasLabelStyle() const {
    const auto manager = _mapViewManager();
    return manager && std::ranges::any_of(manager->getMapConfigs(), [](const auto& config) {
               return config->hasLabelStyle(System_Label_Layer);
           });
}

// Notes only the policies it really changes. A second call therefore adds none twice, and labels
// that were unclickable from the start are not switched on later.
void MapSystemLayerManager::_disableClickableLabels() {
    const auto manager = _mapViewManager();
    if (!manager) return;
    // Policies of replaced styles expire. Left in, they would pile up with each new style while
    // clicking is off.
    std::erase_if(_madeUnclickable, [](const auto& policy) { return policy.expired(); });
    for (const auto& config : manager->getMapConfigs()) {
        for (const auto& policy : config->getLabelPolicies()) {
            if (!policy->getPolicyData().clickable) continue;
            setClickable(*policy, false);
            _madeUnclickable.push_back(policy);
        }
    }
}

void MapSystemLayerManager::_enableClickableLabels() {
    // The list is emptied as it is read, so each policy is restored once, and those that have died
    // since are passed over.
    for (const auto& remembered : std::exchange(_madeUnclickable, {})) {
        if (const auto policy = remembered.lock()) setClickable(*policy, true);
    }
}

std::shared_ptr<config::MapViewManager> MapSystemLayerManager::_mapViewManager() const {
    // Null when the view has another kind of manager, which is why the callers check it.
    return std::dynamic_pointer_cast<config::MapViewManager>(_engine->getViewManager(*_view));
}

}  // namespace zarvo::app::api
