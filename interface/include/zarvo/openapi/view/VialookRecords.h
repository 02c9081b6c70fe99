#pragma once
#pragma GCC visibility push(default)

// The values that a panorama view takes: its description, where it looks and the pins it shows.

#include <optional>
#include <string>
#include <utility>

#include "zarvo/openapi/geo/MapPoint.h"
#include "zarvo/openapi/view/ViewInfo.h"

namespace zarvo::openapi {

/// Describes a street-level panorama view for ZVController::addView.
struct VialookInfo : ViewInfo {
    /// `name` becomes `viewName` and `configuration` `viewInfoName`. Its `appName` is "vialook",
    /// but a panorama view's configuration is always asked for as one of "zarvomap".
    VialookInfo(std::string name, std::string configuration = "zarvo_vialook", bool enabled = true)
        : ViewInfo{.viewName = std::move(name),
                   .appName = "vialook",
                   .viewInfoName = std::move(configuration),
                   .viewInfoType = ViewInfoType::vialook,
                   .enabledInitially = enabled} {}
};

enum class VialookLookAtType { none = 0, position = 1, panTilt = 2 };

/// Where a panorama view looks once the requested panorama is shown. Pan and tilt are in radians:
/// the pan clockwise from north, the tilt positive below the horizon.
class VialookLookAt {
public:
    VialookLookAt(double pan, double tilt)
        : _pan(pan), _tilt(tilt), _lookAtType(VialookLookAtType::panTilt) {}
    /// Towards a place, level.
    explicit VialookLookAt(const MapPoint& position)
        : _position(position), _lookAtType(VialookLookAtType::position) {}

    [[nodiscard]] double pan() const { return _pan; }
    [[nodiscard]] double tilt() const { return _tilt; }
    [[nodiscard]] const std::optional<MapPoint>& position() const { return _position; }
    [[nodiscard]] VialookLookAtType lookAtType() const { return _lookAtType; }

private:
    double _pan = 0;
    double _tilt = 0;
    std::optional<MapPoint> _position;
    VialookLookAtType _lookAtType;
};

enum class PanoramaMarkerType { panTilt = 0, position = 1 };

/// A pin to stand in the panorama, in a direction or at a place; angles as for VialookLookAt. A pin
/// in a direction stands 100 metres out from the panorama that the request shows, one at a place
/// shows while the panorama shown lies within 100 metres of it. The pins of a request stay until
/// the next request and let taps through to the view.
class PanoramaMarker {
public:
    PanoramaMarker(double pan, double tilt)
        : _markerType(PanoramaMarkerType::panTilt), _pan(pan), _tilt(tilt) {}
    explicit PanoramaMarker(const MapPoint& position)
        : _markerType(PanoramaMarkerType::position), _position(position) {}

    [[nodiscard]] PanoramaMarkerType markerType() const { return _markerType; }
    [[nodiscard]] double pan() const { return _pan; }
    [[nodiscard]] double tilt() const { return _tilt; }
    [[nodiscard]] const std::optional<MapPoint>& position() const { return _position; }

private:
    PanoramaMarkerType _markerType;
    double _pan = 0;
    double _tilt = 0;
    std::optional<MapPoint> _position;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
