/*
 * Carries panorama requests, minimap binding, gestures and view settings to the engine. Host
 * records are converted to engine types before a request is posted, so the command holds no
 * reference to the caller's data; what depends on the screen scale is computed inside the command
 * or query instead. Numbers that the host passes as 64 bits are brought into the engine's 32-bit
 * range here, each in its own way: an index is clamped, a gesture type is cut and then checked.
 */
#include "bridge/manager/PanoramaManagers.h"

#include <algorithm>
#include <limits>
#include <numbers>
#include <utility>

#include "bridge/convert/Conversions.h"
#include "bridge/convert/ZVCoordConverter.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/IAppPlatformInterface.h"
#include "zarvo/app/api/MapCameraManager.h"
#include "zarvo/app/input/touch/GestureType.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
#include "zarvo/openapi/view/VialookRecords.h"
#include "zarvo/panorama/app/api/PanoramaNavigationManagers.h"
#include "zarvo/panorama/app/api/PanoramaViewInfoManager.h"
#include "zarvo/panorama/app/api/VialookMinimapCameraSyncManager.h"
#include "zarvo/panorama/app/api/VialookSceneManager.h"
#include "zarvo/panorama/app/api/controller/CommonSphereNodeControlFunc.h"
#include "zarvo/panorama/scene/PanoramaInfo.h"

namespace zarvo::bridge {
namespace {

using app::api::VialookLookAt;
using content::data::PanoramaMarkerData;
using EngineScene = app::api::VialookSceneManager;
using EngineView = app::api::PanoramaViewInfoManager;

// The height is set to 0: a host point becomes a place on the ground plane of EPSG:3857.
Vector3d placeOf(const openapi::MapPoint& point) {
    return {ZVCoordConverter::to3857(point), 0};
}

// Any type but position is taken as pan and tilt. All the fields are copied whatever the type, and
// a marker without a position carries the zero vector.
PanoramaMarkerData toMarker(const openapi::PanoramaMarker& marker) {
    return {.type = marker.markerType() == openapi::PanoramaMarkerType::position
                        ? PanoramaMarkerData::Type::Position
                        : PanoramaMarkerData::Type::PanTilt,
            .pan = marker.pan(),
            .tilt = marker.tilt(),
            .position = marker.position() ? placeOf(*marker.position()) : Vector3d()};
}

}  // namespace

// Every path that does not yield a direction ends in the default VialookLookAt, the same value
// that a request without a look direction sends.
VialookLookAt PanoramaManager::getLookAt(const openapi::VialookLookAt& lookAt) {
    switch (lookAt.lookAtType()) {
        case openapi::VialookLookAtType::position:
            // A position type without a position is treated like none, since there is no place to
            // convert.
            if (!lookAt.position()) break;
            return {.type = VialookLookAt::Type::Position, .position = placeOf(*lookAt.position())};
        case openapi::VialookLookAtType::panTilt:
            // The host's angles are narrowed to float, with no change of unit or range.
            return {.type = VialookLookAt::Type::PanTilt,
                    .pan = static_cast<float>(lookAt.pan()),
                    .tilt = static_cast<float>(lookAt.tilt())};
        case openapi::VialookLookAtType::none: break;
    }
    return {};
}

void PanoramaManager::requestVialookWithPanoViewName(
    const std::string& viewName, const std::optional<std::string>& panoID,
    const openapi::MapPoint& position, const std::vector<openapi::PanoramaMarker>& markers,
    const std::optional<openapi::VialookLookAt>& lookAt) {
    std::vector<PanoramaMarkerData> engineMarkers;
    engineMarkers.reserve(markers.size());
    for (const auto& marker : markers) {
        engineMarkers.push_back(toMarker(marker));
    }
    // An absent ID becomes INVALID_PANOID, and the place is sent in either case. The lambda is
    // mutable because it moves its markers into the engine, so it can deliver them just once.
    postRequest<EngineScene>(
        viewName,
        [id = panoID.value_or(INVALID_PANOID), place = placeOf(position),
         engineMarkers = std::move(engineMarkers),
         look = lookAt ? getLookAt(*lookAt) : VialookLookAt()](EngineScene& scene) mutable {
            scene.requestVialook(id, place, std::move(engineMarkers), look);
        });
}

void PanoramaManager::requestPrevVialookWithPanoViewName(const std::string& viewName,
                                                         std::int64_t index) {
    // Narrowed to the engine's 32 bits, 2^32 would be 0, the panorama of the last result; no
    // result has that many earlier panoramas.
    constexpr auto kPastEvery = std::numeric_limits<std::uint32_t>::max();
    // The clamp works on 64 bits, before the cast: -1 becomes 0, where a bare cast would make it
    // 4294967295, and 2^32 becomes 4294967295, where a bare cast would make it 0.
    const auto entry = static_cast<std::uint32_t>(std::clamp<std::int64_t>(index, 0, kPastEvery));
    postRequest<EngineScene>(viewName, [entry](EngineScene& scene) { scene.moveTo(entry); });
}

void PanoramaManager::reportInvalidVialookRequest(const std::string& viewName) {
    // The scene is not used; the command goes this way to report the failure through the request
    // path instead of calling the host back from within its own call.
    postRequest<EngineScene>(viewName, [viewName](EngineScene&, const ViewContext& context) {
        // The outcome is told to the platform interface with an empty ID and empty data. An engine
        // that has no such interface reports nothing.
        if (const auto platform = context.engine.getAppPlatformInterface()) {
            platform->onVialookRequestResultReceived(
                viewName, app::IAppPlatformInterface::RequestOutcome::InvalidRequest, "", {}, {},
                {});
        }
    });
}

bool PanoramaManager::bindMinimapWithMapViewName(const std::string& mapViewName,
                                                 const std::string& panoViewName) {
    // Having a camera manager is what marks a view as a map here. The lambda just answers true, so
    // a name that does not lead to one leaves the answer false.
    const bool isMap = query<app::api::MapCameraManager>(mapViewName, [](auto&) { return true; });
    if (!isMap) return false;
    post<app::api::VialookMinimapCameraSyncManager>(
        panoViewName, [mapViewName](auto& sync, const ViewContext& context) {
            // The map is looked up again when the command runs, because it may have gone since the
            // check above. True from this method thus means that the name was a map's at the call,
            // not that the binding has been made.
            if (const auto map = context.engine.getRenderView(mapViewName)) {
                sync.bindMinimap(map.get());
            }
        });
    return true;
}

void PanoramaManager::unbindMinimap(const std::string& panoViewName) {
    post<app::api::VialookMinimapCameraSyncManager>(panoViewName,
                                                    [](auto& sync) { sync.unbindMinimap(); });
}

void PanoramaManager::setGestureEnable(bool enable, std::int64_t gestureType,
                                       const std::string& viewName) {
    using app::input::touch::GestureType;
    // Stands before the range check, so that the state is checked even for a gesture type that is
    // then ignored.
    checkInitialized();
    // The engine takes the type's low 32 bits, and indexes its table of gestures by them.
    const auto type = static_cast<std::uint32_t>(gestureType);
    // Cutting to 32 bits comes first: 2^32 + 1 is taken as type 1, while -1 becomes 4294967295 and
    // is dropped here. The check must stay ahead of the cast to GestureType.
    if (type >= app::input::touch::kGestureTypeCount) return;
    post<app::api::PanoramaMultitouchNavigationManager>(
        viewName, [enable, type = static_cast<GestureType>(type)](auto& navigation) {
            if (enable) {
                navigation.enableGesture(type);
            } else {
                navigation.disableGesture(type);
            }
        });
}

EulerAngle PanoramaManager::getPanoramaCameraOrientation(platform::CGPoint point,
                                                         const std::string& viewName) const {
    checkInitialized();
    return query<EngineView>(viewName, [point](EngineView&, const ViewContext& context) {
        // The point comes in points and the engine measures in pixels: at a scale of 2, (100, 50)
        // is asked about as (200, 100).
        const double scale = context.screenScale();
        const auto angles =
            app::api::controller::CommonSphereNodeControlFunc::GetScreenPointPanTiltAngle(
                context.view, {point.x * scale, point.y * scale});
        // The host's yaw runs the opposite way and its tilt has the opposite sign. In radians, an
        // engine yaw of pi/2 becomes 3*pi/2; a yaw of 0 becomes 2*pi, not 0, as the result is not
        // wrapped.
        return EulerAngle{.yaw = 2 * std::numbers::pi - angles.yaw, .tilt = -angles.pitch};
    });
}

void PanoramaViewInfoManager::setVisible(bool visible, const std::string& viewName) {
    post<EngineView>(viewName, [visible](EngineView& view) { view.setVisible(visible); });
}

bool PanoramaViewInfoManager::isVisible(const std::string& viewName) const {
    return query<EngineView>(viewName, &EngineView::isVisible);
}

void PanoramaViewInfoManager::forceRefresh(const std::string& viewName) {
    post<EngineView>(viewName, &EngineView::resetAllLayers);
}

void PanoramaViewInfoManager::setViewport(const std::string& viewName, platform::CGRect rect,
                                          std::shared_ptr<openapi::NativeEventDelegate> view) {
    post<EngineView>(viewName, [viewName, rect, view = std::move(view)](
                                   EngineView& engineView, const ViewContext& context) {
        const auto pixels = toPixelRect(rect, context.screenScale());
        common::log2Info(common::kApiTag, "Resize[%s] : (%d, %d)",
                         common::LogText(viewName).c_str(), pixels.width, pixels.height);
        engineView.setViewport(pixels);
        // The delegate may be null here: the viewport is set all the same and just the notice is
        // left out.
        if (view) view->resizeCallback();
    });
}

}  // namespace zarvo::bridge
