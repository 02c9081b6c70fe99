/*
 * Each class implements one host protocol and hands its calls to the engine through APIManager's
 * post and query, keeping no data of its own. A view is named anew in every call, so one object
 * can serve several views.
 */
#pragma once

// The three small managers of a map view's settings. They ignore a value that names no enumerator.

#include "bridge/module/APIManager.h"
#include "bridge/protocol/MapSettingsProtocols.h"

namespace zarvo::bridge {

// APIManager is a private base, so a holder of this object reaches the settings but not post or
// query.
class MapGlobalAttributeManager final : public MapGlobalAttributeManagerProtocol,
                                        private APIManager {
public:
    using APIManager::APIManager;

    // A scale below 0.01 is raised to 0.01; there is no upper bound here.
    void setBuildingScale(float scale, const std::string& viewName) override;
    // Reads the engine's value, not the last one passed in: after setting 0 it gives 0.01, once
    // that command has run.
    float getBuildingScale(const std::string& viewName) const override;
};

class MapSystemLayerManager final : public MapSystemLayerManagerProtocol, private APIManager {
public:
    using APIManager::APIManager;

    void showTileLabelLayers(const std::string& viewName) override;
    void hideTileLabelLayers(const std::string& viewName) override;
    void setLabelLayersClickable(bool clickable, const std::string& viewName) override;
    void setLabelLanguage(openapi::LangType language, const std::string& viewName) override;
    void setLabelScale(openapi::PoiScaleType scale, const std::string& viewName) override;
};

class MapMultitouchNavigationManager final : public MapMultitouchNavigationManagerProtocol,
                                             private APIManager {
public:
    using APIManager::APIManager;

    // One call covers both directions: enable chooses between the engine's enableGesture and
    // disableGesture.
    void setGestureEnable(bool enable, openapi::GestureType gesture,
                          const std::string& viewName) override;
    void enableFixedCenterPoint(openapi::GestureType gesture, const std::string& viewName) override;
    void disableFixedCenterPoint(openapi::GestureType gesture,
                                 const std::string& viewName) override;
};

}  // namespace zarvo::bridge
