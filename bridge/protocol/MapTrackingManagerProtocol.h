#pragma once

#include <string>

#include "bridge/protocol/EngineInterfaceProtocol.h"

namespace zarvo::bridge {

/// Keeps the camera of a map view on one POI of a label layer.
class MapTrackingManagerProtocol : public APIManagerProtocol {
public:
    static constexpr std::string_view kName = "MapTrackingManagerProtocol";

    /// Switches to the POI. An unknown POI changes nothing.
    virtual void startTrackingPoi(const std::string& poiID, const std::string& layerID,
                                  const std::string& viewName) = 0;
    /// Whether the map also turns with the POI; it stays across stops and starts.
    virtual void setTrackingRoll(bool roll, const std::string& viewName) = 0;
    virtual void stopTracking(const std::string& viewName) = 0;
};

}  // namespace zarvo::bridge
