#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "bridge/protocol/EngineInterfaceProtocol.h"
#include "bridge/protocol/MapCameraManagerProtocol.h"
#include "tests/support/CallLog.h"

namespace zarvo::openapi {
class Vialook;
class ZarvoMap;
}

namespace zarvo::test {

/// Stands between a map view and the bridge's managers of the view itself and records what reaches
/// them, one row per operation in the order of the calls: the camera, view-info, global-attribute,
/// system-layer, navigation, tracking and widget managers, and the two of a panorama view, none of
/// which passes anything on. Queries are recorded too; the camera answers from `camera`, the others
/// with empty values. The other managers are those of an engine that is not there. Main thread
/// only.
///
///     auto managers = std::make_shared<RecordingMapManagers>();
///     auto map = LanInterface::createMapviewWithName("map", rect, managers);
///     map->setPoiClickable(true);
///     EXPECT_EQ(managers->calls().take(), Rows{"setLabelLayersClickable(true, map)"});
class RecordingMapManagers final : public bridge::EngineInterfaceProtocol {
public:
    /// What the camera manager answers.
    struct Camera {
        bridge::Vector3 position{};
        bridge::EulerAngle orientation{};
        bridge::Vector3 target{};
        /// The height of a level is this times the level.
        double heightPerLevel = 100;
    };

    RecordingMapManagers();
    ~RecordingMapManagers() override;

    std::shared_ptr<bridge::APIManagerProtocol> getManagerProtocol(std::string_view name) override;

    [[nodiscard]] CallLog& calls() { return _calls; }
    Camera camera;

private:
    std::shared_ptr<bridge::EngineInterfaceProtocol> _next;
    CallLog _calls;
    std::map<std::string, std::shared_ptr<bridge::APIManagerProtocol>, std::less<>> _recorders;
};

/// A map view named "map", of that size in points, whose calls `managers` record.
std::shared_ptr<openapi::ZarvoMap> MakeRecordedMap(
    const std::shared_ptr<RecordingMapManagers>& managers, platform::CGSize size = {256, 128});
/// A panorama view named "pano" in the same way.
std::shared_ptr<openapi::Vialook> MakeRecordedVialook(
    const std::shared_ptr<RecordingMapManagers>& managers, platform::CGSize size = {300, 200});

}  // namespace zarvo::test
