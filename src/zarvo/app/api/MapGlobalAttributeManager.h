#pragma once

#include <cstdint>

#include "zarvo/app/api/ApiManagerBase.h"

namespace zarvo::app::api {

/// Dispatched on the MapGlobalAttributeManager, with it as the sender.
enum class MapAttributeEvent : std::uint32_t { HeightScaleChanged = 1, SaveDataModeChanged = 2 };

/// Settings of a whole map view: how far its camera tilts, and how tall its buildings are drawn.
class MapGlobalAttributeManager final : public ApiManager<MapGlobalAttributeManager> {
public:
    static constexpr char _Name[] = "map_global_attribute_manager";

    MapGlobalAttributeManager(IAppEngine* engine, view::IRenderView* view)
        : ApiManager(engine, view) {}

    /// In radians from straight down: 0 to 54 degrees at first. They bind the camera's next moves.
    [[nodiscard]] double getMinTilt() const { return _minTilt; }
    void setMinTilt(double tilt) { _minTilt = static_cast<float>(tilt); }
    [[nodiscard]] double getMaxTilt() const { return _maxTilt; }
    void setMaxTilt(double tilt) { _maxTilt = static_cast<float>(tilt); }

    [[nodiscard]] float getMapHeightScale() const { return _heightScale; }
    void setMapHeightScale(float scale);

    [[nodiscard]] bool getSaveDataMode() const { return _saveDataMode; }
    void setSaveDataMode(bool save);

private:
    float _minTilt = 0.0F;
    float _maxTilt = 0.9424778F;
    float _heightScale = 1.0F;
    bool _saveDataMode = false;
};

}  // namespace zarvo::app::api
