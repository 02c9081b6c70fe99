#pragma once
#pragma GCC visibility push(default)

#include <memory>
#include <string>

#include "zarvo/openapi/label/LabelLink.h"
#include "zarvo/platform/Visibility.h"

namespace zarvo::openapi {

class Label;
class Poi;

/// Keeps the camera of a map view on one POI, and may turn the map with it. The map view owns it;
/// once the view is gone it does nothing. The user's pans and turns let go of the POI until the
/// fingers lift. ViewBase gives the rules on threads and timing. Once the controller has removed
/// the view, its calls are refused with a warning and it tracks nothing.
class TrackingManager final {
public:
    TrackingManager(const TrackingManager&) = delete;
    TrackingManager& operator=(const TrackingManager&) = delete;

    /// Does nothing while it tracks. A POI that has been removed, or is of another map, is refused
    /// with a warning.
    void startTrackingPoi(const Poi& poi);
    void stopTracking();
    /// False again once the POI has been removed: the tracking ends with it.
    [[nodiscard]] bool isTracking() const;

    /// Whether the map turns so that the POI keeps its angle on the screen. It may be set at any
    /// time and holds for every tracking.
    [[nodiscard]] bool isTrackingRoll() const { return _isTrackingRoll; }
    void setTrackingRoll(bool roll);

private:
    friend class ZarvoMap;

    explicit TrackingManager(std::weak_ptr<ViewBase> view) : _link(std::move(view)) {}

    void dispose() { _link.cut(); }
    /// Whether the view has been removed; if so, it has warned that the call is refused.
    [[nodiscard]] ZARVO_LIBRARY_ONLY bool _isRefused(const char* operation) const;

    LabelLink _link;
    bool _isTrackingRoll = false;
    bool _isTracking = false;
    /// The POI that is tracked, which ends the tracking when it is removed.
    std::weak_ptr<const Label> _tracked;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
