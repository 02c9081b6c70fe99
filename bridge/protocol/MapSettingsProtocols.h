/*
 * Declares three abstract interfaces that hold no settings themselves: each call names the view it
 * is meant for through viewName. The setters return nothing, so a caller learns of no failure from
 * them, and the building scale is the one setting here that can be read back.
 */
#pragma once

// The three small managers of a map view's settings.

#include <string>

#include "bridge/protocol/EngineInterfaceProtocol.h"
#include "zarvo/openapi/view/ViewTypes.h"

namespace zarvo::bridge {

class MapGlobalAttributeManagerProtocol : public APIManagerProtocol {
public:
    static constexpr std::string_view kName = "MapGlobalAttributeManagerProtocol";

    /// The scale is raised to at least 0.01.
    virtual void setBuildingScale(float scale, const std::string& viewName) = 0;
    // Need not equal the value passed to the setter: 0 or -1 is raised to 0.01, while 0.5 is
    // already above that floor.
    virtual float getBuildingScale(const std::string& viewName) const = 0;
};

/// The labels that come with the map itself, as opposed to the host's.
class MapSystemLayerManagerProtocol : public APIManagerProtocol {
public:
    static constexpr std::string_view kName = "MapSystemLayerManagerProtocol";

    virtual void showTileLabelLayers(const std::string& viewName) = 0;
    virtual void hideTileLabelLayers(const std::string& viewName) = 0;
    virtual void setLabelLayersClickable(bool clickable, const std::string& viewName) = 0;
    virtual void setLabelLanguage(openapi::LangType language, const std::string& viewName) = 0;
    virtual void setLabelScale(openapi::PoiScaleType scale, const std::string& viewName) = 0;
};

class MapMultitouchNavigationManagerProtocol : public APIManagerProtocol {
public:
    static constexpr std::string_view kName = "MapMultitouchNavigationManagerProtocol";

    virtual void setGestureEnable(bool enable, openapi::GestureType gesture,
                                  const std::string& viewName) = 0;
    // Takes no point, so the caller chooses only the gesture. Each call covers one gesture type,
    // so fixing the centre for two gestures takes two calls.
    virtual void enableFixedCenterPoint(openapi::GestureType gesture,
                                        const std::string& viewName) = 0;
    virtual void disableFixedCenterPoint(openapi::GestureType gesture,
                                         const std::string& viewName) = 0;
};

}  // namespace zarvo::bridge
