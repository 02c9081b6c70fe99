#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "bridge/module/ViewContext.h"
#include "bridge/protocol/MapCameraManagerProtocol.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::app {
class AppShareBoard;
}

namespace zarvo::app::api {
class MapCameraManager;
class MapGlobalAttributeManager;
class MapViewInfoManager;
}  // namespace zarvo::app::api

namespace zarvo::bridge {

/// Works out the host's view of one map's camera, from its snapshot and its managers. It lives for
/// one bridge operation. Positions are in EPSG:3857 metres.
class CameraReader {
public:
    /// Nothing for a view that is no map or has no snapshot.
    static std::optional<CameraReader> of(const ViewContext& context,
                                          std::shared_ptr<app::AppShareBoard> snapshot);

    [[nodiscard]] Vector3d position() const;
    [[nodiscard]] EulerAngle orientation() const;
    [[nodiscard]] int level() const;

    /// The ground under the centre of the virtual viewport, with the camera's height as z.
    [[nodiscard]] Vector3d target() const;

    /// The ground under a point of the view, in points.
    [[nodiscard]] openapi::MapPoint mapPointAt(int x, int y) const;

    /// Midway through the level, or through the nearest one that the camera takes, and no
    /// higher or lower than the camera goes.
    [[nodiscard]] double heightAtLevel(std::int64_t level) const;

    /// The heights that the camera takes over flat ground, lowest first.
    [[nodiscard]] std::pair<double, double> heightRange() const;

    /// The tilts that the camera takes, in radians, lowest first.
    [[nodiscard]] std::pair<double, double> tiltRange() const;

    /// The size is in points.
    [[nodiscard]] bool canShow(const openapi::AreaRect& area, platform::CGSize size,
                               std::int64_t level, float weight) const;

    /// Where an update would take the camera from where it is now.
    [[nodiscard]] openapi::CameraPosition resolve(const openapi::CameraUpdate& update) const;

private:
    CameraReader() = default;

    /// Above the horizon, the ground under the camera.
    Vector3d _unproject(const Vector2d& pixel) const;

    /// The area's centre, at `factor` times the height at which it fills the viewport.
    Vector3d _fit(const openapi::AreaRect& area, double factor) const;

    /// How many times the viewport is wider or higher than that many pixels.
    double _viewportRatio(double width, double height) const;

    openapi::CameraPosition _positionWithArea(const openapi::AreaRect& area,
                                              std::int64_t levelLimit) const;
    openapi::CameraPosition _positionWithTransform(const openapi::CameraTransform& delta) const;

    const view::IRenderView* _view = nullptr;
    std::shared_ptr<app::AppShareBoard> _snapshot;
    std::shared_ptr<app::api::MapCameraManager> _camera;
    std::shared_ptr<app::api::MapViewInfoManager> _viewInfo;
    std::shared_ptr<app::api::MapGlobalAttributeManager> _attributes;
    float _screenScale = 1;
};

}  // namespace zarvo::bridge
