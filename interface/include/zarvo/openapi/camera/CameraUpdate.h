#pragma once
#pragma GCC visibility push(default)

#include <cstdint>
#include <optional>

#include "zarvo/openapi/camera/AreaRect.h"
#include "zarvo/openapi/geo/MapPoint.h"

namespace zarvo::openapi {

class ZarvoMap;

/// Where the camera is and how it points. A value, copied at the call.
struct CameraPosition {
    /// The point on the ground that the camera looks at.
    MapPoint targetPoint{};

    /// Above the ground, in metres. ZarvoMap::heightAtLevel gives the height of a zoom level.
    double height = 0;

    /// In radians; 0 has north at the top.
    double rotation = 0;

    /// In radians; 0 looks straight down.
    double tilt = 0;
};

/// A move of the target, in degrees of longitude and latitude.
struct CameraTransformDelta {
    double deltaLon = 0;
    double deltaLat = 0;
};

/// What to add to each value of the current CameraPosition, in the same units. Nothing by default.
struct CameraTransform {
    CameraTransformDelta deltaPos{};

    /// In metres.
    double deltaHeight = 0;

    /// In radians.
    double deltaRotation = 0;

    /// In radians.
    double deltaTilt = 0;
};

/// How ZarvoMap::animateCamera moves. A value, copied at the call.
struct CameraAnimationOptions {
    /// Lets a long move rise on its way.
    bool autoElevation = false;

    /// Waits for a running animation instead of stopping it.
    bool queued = false;

    /// In milliseconds; 0 lets the distance and the turn decide. The engine keeps 32 bits: a longer
    /// duration stands at the longest they hold, 4294967295, and animateCamera says so.
    std::uint64_t durationMs = 0;
};

enum class CameraUpdateType { position = 0, orientation = 1, area = 2, transform = 3 };

/// Where to take the camera, for ZarvoMap::moveCamera and ZarvoMap::animateCamera. The factories
/// that take a map fill in the rest from its camera as it is at that moment, and so belong to the
/// main thread like the map; a removed map gives a position without a place, at height 0, which
/// a map refuses. A value, copied at the call.
///
/// A zoom level stands for the height that ZarvoMap::heightAtLevel gives; rotation and tilt are
/// radians, as in CameraPosition.
class CameraUpdate {
public:
    /// Lets the camera come as close as the area needs.
    static constexpr std::int64_t kNoLevelLimit = -1;

    explicit CameraUpdate(const CameraPosition& position, bool orientationOnly = false);
    explicit CameraUpdate(const CameraTransform& transform);
    CameraUpdate(const AreaRect& area, std::int64_t levelLimit);

    static CameraUpdate makeWithCameraPosition(const CameraPosition& position);
    static CameraUpdate makeWithTransform(const CameraTransform& transform);

    /// Fits the area into the view's margins, but comes no closer than the level `levelLimit`.
    static CameraUpdate makeWithArea(const AreaRect& area, std::int64_t levelLimit = kNoLevelLimit);

    static CameraUpdate makeWithMapView(const ZarvoMap& mapView);
    static CameraUpdate makeWithTarget(const MapPoint& target, const ZarvoMap& mapView);
    static CameraUpdate makeWithTarget(const MapPoint& target, std::int64_t zoomLevel,
                                       const ZarvoMap& mapView);
    static CameraUpdate makeWithTarget(const MapPoint& target, std::int64_t zoomLevel,
                                       double rotation, double tilt, const ZarvoMap& mapView);
    static CameraUpdate makeWithRotation(double rotation, double tilt, const ZarvoMap& mapView);
    static CameraUpdate makeWithZoomLevel(std::int64_t zoomLevel, const ZarvoMap& mapView);

    [[nodiscard]] CameraUpdateType type() const { return _type; }

    /// Of these three, the one that belongs to the type is present.
    [[nodiscard]] const std::optional<CameraPosition>& cameraPosition() const { return _position; }
    [[nodiscard]] const std::optional<CameraTransform>& cameraTransform() const {
        return _transform;
    }
    [[nodiscard]] const std::optional<AreaRect>& area() const { return _area; }

    [[nodiscard]] std::int64_t levelLimit() const { return _levelLimit; }

private:
    CameraUpdateType _type;
    std::optional<CameraPosition> _position;
    std::optional<CameraTransform> _transform;
    std::optional<AreaRect> _area;
    std::int64_t _levelLimit = kNoLevelLimit;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
