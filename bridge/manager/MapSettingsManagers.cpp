/*
 * Turns the host's settings calls into work on the engine manager of the view that viewName names.
 * A setter captures its arguments by value and posts a lambda, since the command can outlive the
 * call and its references; the one getter goes through query and returns the engine's answer.
 * Values are adapted on the way: the building scale gets a lower bound, and enumerators are cast
 * to the engine's own types.
 */
#include "bridge/manager/MapSettingsManagers.h"

#include <algorithm>

#include "zarvo/app/api/MapGlobalAttributeManager.h"
#include "zarvo/app/api/MapMultitouchNavigationManager.h"
#include "zarvo/app/api/MapSystemLayerManager.h"

// The host's enumerations have the engine's numbers, and the engine managers check their range.

namespace zarvo::bridge {
namespace {

using Attributes = app::api::MapGlobalAttributeManager;
using Layers = app::api::MapSystemLayerManager;
using Navigation = app::api::MapMultitouchNavigationManager;
using EngineGesture = app::input::touch::GestureType;

constexpr float kMinBuildingScale = 0.01F;

}  // namespace

void MapGlobalAttributeManager::setBuildingScale(float scale, const std::string& viewName) {
    // The bound is applied here, before the command is posted: 0 and -3 both become 0.01, while 2
    // stays 2. The order of the arguments matters for NaN: std::max returns its first argument
    // when the comparison is false, so NaN also becomes 0.01.
    post<Attributes>(viewName, [scale = std::max(kMinBuildingScale, scale)](auto& attributes) {
        attributes.setMapHeightScale(scale);
    });
}

float MapGlobalAttributeManager::getBuildingScale(const std::string& viewName) const {
    return query<Attributes>(viewName, &Attributes::getMapHeightScale);
}

void MapSystemLayerManager::showTileLabelLayers(const std::string& viewName) {
    post<Layers>(viewName, [](auto& layers) { layers.setVisibleLabelLayers(true); });
}

void MapSystemLayerManager::hideTileLabelLayers(const std::string& viewName) {
    post<Layers>(viewName, [](auto& layers) { layers.setVisibleLabelLayers(false); });
}

void MapSystemLayerManager::setLabelLayersClickable(bool clickable, const std::string& viewName) {
    post<Layers>(viewName,
                 [clickable](auto& layers) { layers.setClickableLabelLayers(clickable); });
}

void MapSystemLayerManager::setLabelLanguage(openapi::LangType language,
                                             const std::string& viewName) {
    post<Layers>(viewName, [language](auto& layers) {
        // The cast carries the bare number across, so a language added to one enumeration needs
        // the same number in the other, or another language is chosen.
        layers.setLabelLanguage(static_cast<Layers::LanguageType>(language));
    });
}

void MapSystemLayerManager::setLabelScale(openapi::PoiScaleType scale,
                                          const std::string& viewName) {
    post<Layers>(viewName, [scale](auto& layers) {
        layers.setLabelScale(static_cast<Layers::LabelScale>(scale));
    });
}

void MapMultitouchNavigationManager::setGestureEnable(bool enable, openapi::GestureType gesture,
                                                      const std::string& viewName) {
    // Picks the member function once, at the call, so that the command needs to carry only a
    // pointer and the gesture. The two engine functions must keep the same signature, or this
    // expression has no common type.
    const auto change = enable ? &Navigation::enableGesture : &Navigation::disableGesture;
    post<Navigation>(viewName, [change, gesture](auto& navigation) {
        (navigation.*change)(static_cast<EngineGesture>(gesture));
    });
}

void MapMultitouchNavigationManager::enableFixedCenterPoint(openapi::GestureType gesture,
                                                            const std::string& viewName) {
    post<Navigation>(viewName, [gesture](auto& navigation) {
        navigation.enableFixedCenterPoint(static_cast<EngineGesture>(gesture));
    });
}

void MapMultitouchNavigationManager::disableFixedCenterPoint(openapi::GestureType gesture,
                                                             const std::string& viewName) {
    post<Navigation>(viewName, [gesture](auto& navigation) {
        navigation.disableFixedCenterPoint(static_cast<EngineGesture>(gesture));
    });
}

}  // namespace zarvo::bridge
