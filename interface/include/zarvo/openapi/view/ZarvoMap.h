#pragma once
#pragma GCC visibility push(default)

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zarvo/openapi/camera/CameraUpdate.h"
#include "zarvo/openapi/event/EventParams.h"
#include "zarvo/openapi/event/ZVEvent.h"
#include "zarvo/openapi/event/ZarvoMapEventDelegate.h"
#include "zarvo/openapi/gui/GuiTypes.h"
#include "zarvo/openapi/view/ViewBase.h"
#include "zarvo/platform/Visibility.h"

namespace zarvo::bridge {
class MapCameraManagerProtocol;
class MapGlobalAttributeManagerProtocol;
class MapMultitouchNavigationManagerProtocol;
class MapSystemLayerManagerProtocol;
class MapViewInfoManagerProtocol;
}  // namespace zarvo::bridge

namespace zarvo::openapi {

class DimScreen;
class GuiManager;
class LabelManager;
class RouteManager;
class ShapeManager;
class TrackingManager;

/// One map view: its camera, its settings, its events, and the managers of what the host puts on
/// it. ZVController::addView makes it and shares it with the host; the view owns its managers and
/// disposes of them when it goes. ViewBase gives the rules on threads and timing: main thread
/// only, and changes take effect in a later frame.
///
/// Once the controller has removed the view, a new view may take its name; this object then
/// reaches none. Its setters and commands are refused with a warning, and its getters answer as
/// a view without a map: no place, 0 and false (canShow too). What it remembers of its own
/// (margins, poiClickable, poiScale, cameraAnimationEnabled) reads as it was.
class ZarvoMap final : public ViewBase {
public:
    ~ZarvoMap() override;

    // The host's objects on the map. Each manager lives as long as the view.

    [[nodiscard]] const std::shared_ptr<LabelManager>& getLabelManager() const {
        return _labelManager;
    }
    [[nodiscard]] const std::shared_ptr<TrackingManager>& getTrackingManager() const {
        return _trackingManager;
    }

    [[nodiscard]] const std::shared_ptr<ShapeManager>& getShapeManager() const {
        return _shapeManager;
    }
    [[nodiscard]] const std::shared_ptr<DimScreen>& dimScreen() const { return _dimScreen; }

    [[nodiscard]] const std::shared_ptr<RouteManager>& getRouteManager() const {
        return _routeManager;
    }

    /// The host's sprites, info windows and info-window animators.
    [[nodiscard]] const std::shared_ptr<GuiManager>& getGuiManager() const { return _guiManager; }

    // The built-in widgets. Offsets are in points, inward from the aligned edge (added from a
    // middle). Both start hidden.

    /// A bar in a corner with a round length above it (such as 50m or 1.5km), as long on the
    /// screen as that length on the map; at the bottom right, 12.5 points in, until placed.
    void showScaleBar();
    void hideScaleBar();
    void setScaleBarPosition(GuiAlignment origin, CGPoint position);
    /// On by default: a shown bar is clear until a zoom gesture or a change of the camera's height,
    /// then fades in, stays while the height changes and `retentionTime` after, and fades out; a
    /// tilted camera fades it out too. Off, a shown bar stays in full.
    void setScaleBarAutoDisappear(bool autoDisappear);
    void setScaleBarFadeInOutOption(FadeInOutOptions options);
    /// Turns against the camera to point north; 40 points across, at the top right, 12.5 points
    /// in, until placed.
    /// A tap on it turns the map back to north and raises the compass event.
    void showCompass();
    void hideCompass();
    void setCompassPosition(GuiAlignment origin, CGPoint position);

    // The camera.

    /// Jumps. The callbacks of all camera moves run in the order the moves were asked for, also
    /// when a move is interrupted. An update that the map cannot take (a number that is not
    /// finite, a place off the map or without a coordinate, an empty area) is refused with a
    /// warning in the log, and its callback never runs. A height beyond those the camera takes
    /// stands for the nearest one it does, with a warning.
    void moveCamera(const CameraUpdate& update, std::function<void()> callback = {});
    void animateCamera(const CameraUpdate& update, const CameraAnimationOptions& options = {},
                       std::function<void()> callback = {});

    /// Turns to north and looks straight down.
    void resetCameraOrientation(const CameraAnimationOptions& options = {},
                                std::function<void()> callback = {});

    /// Whether a move with automatic elevation turns to north on its way.
    void setBackToNorthDuringAutoElevation(bool enable);

    /// While it is off, animated moves jump. On by default.
    [[nodiscard]] bool cameraAnimationEnabled() const { return _cameraAnimation; }
    void setCameraAnimationEnabled(bool enabled);

    /// In metres above the ground.
    [[nodiscard]] double cameraHeight() const;
    /// A level beyond `cameraMinLevel()` to `maxLevel()` stands for the nearest of them, with a
    /// warning.
    [[nodiscard]] double heightAtLevel(std::int64_t level) const;

    /// In radians, from 0 to 2π.
    [[nodiscard]] double rotationAngle() const;
    [[nodiscard]] double tiltAngle() const;

    [[nodiscard]] int zoomLevel() const;

    /// The levels that the map has tiles for, and the lowest that the camera may reach.
    [[nodiscard]] int minLevel() const;
    [[nodiscard]] int maxLevel() const;
    [[nodiscard]] int cameraMinLevel() const;

    /// The ground under a point of the view, in whole points from its top left corner. A point
    /// outside the view gives a MapPoint without a coordinate.
    [[nodiscard]] MapPoint getPosition(CGPoint point) const;

    /// Whether the points, their extent multiplied by `weight`, fit at that level into a rectangle
    /// of the size of `inRect`, or else of the view. False, with a warning, for no points, for a
    /// point that the map cannot show, for a weight that is not a positive finite number, or for a
    /// rectangle that setViewRect refuses (a side negative, not finite or less than a pixel).
    [[nodiscard]] bool canShow(const std::vector<MapPoint>& mapPoints, std::int64_t atLevel,
                               float weight = 1, std::optional<CGRect> inRect = {}) const;

    // Gestures.

    void setGestureEnable(GestureType type, bool enable) override;

    /// Makes a gesture turn and zoom about the centre of the view instead of the fingers.
    void lockReferencePoint(GestureType forGesture);
    void unlockReferencePoint(GestureType forGesture);

    // The view.

    /// Whether the view is visible.
    [[nodiscard]] bool isEnabled() const;
    void setEnabled(bool enabled);

    /// Whether the fingers that are down began on this view.
    [[nodiscard]] bool isFocused() const;

    /// The edges that the host covers, in points. The camera centres on what they leave.
    [[nodiscard]] UIEdgeInsets margins() const { return _insets; }
    /// Margins that are not finite, that reach further out than the view is wide or high, or that
    /// leave less than a point of it are refused with a warning, and the margins stay.
    void setMargins(UIEdgeInsets insets);
    void resetMargins();

    // What the map shows.

    /// Switches to another view configuration, from the development server if `dev` is set. The
    /// delegate hears the outcome; after a failure the old map stays.
    void changeViewInfoName(const std::string& viewInfoName, bool dev = false);

    /// Overlays are named by the view configuration.
    void showOverlay(const std::string& overlayName);
    void hideOverlay(const std::string& overlayName);

    /// Loads all tiles again.
    void refresh();

    /// What the heights of buildings are multiplied by: from 0.01 to 1, the default. A scale
    /// outside is held there with one line that says so; one that is not finite is refused.
    [[nodiscard]] float buildingScale() const;
    void setBuildingScale(float scale);

    /// Shows or hides the map's own labels. These four settings leave the host's labels alone.
    void setPoiEnabled(bool enabled);
    void setLanguageType(LangType language);
    [[nodiscard]] bool poiClickable() const { return _poiClickable; }
    void setPoiClickable(bool clickable);
    [[nodiscard]] PoiScaleType poiScale() const { return _poiScale; }
    void setPoiScale(PoiScaleType scale);

    // Events. ZVEvent::addHandler says what a target and a handler are, and ZarvoMapEventDelegate
    // when each event comes.

    [[nodiscard]] std::shared_ptr<ZarvoMapEventDelegate> eventDelegate() const {
        return _delegate.lock();
    }
    void setEventDelegate(std::weak_ptr<ZarvoMapEventDelegate> delegate) {
        _delegate = std::move(delegate);
    }

    /// With a ViewInteractionEventParam.
    EventHandle addMapTappedEventHandler(const auto& target, auto handler) {
        return _viewTappedEvent.addHandler(target, std::move(handler));
    }

    /// With a TerrainInteractionEventParam.
    EventHandle addTerrainTappedEventHandler(const auto& target, auto handler) {
        return _terrainTappedEvent.addHandler(target, std::move(handler));
    }
    EventHandle addTerrainLongPressedEventHandler(const auto& target, auto handler) {
        return _terrainLongPressedEvent.addHandler(target, std::move(handler));
    }

    /// With a PoisInteractionEventParam.
    EventHandle addPoisTappedEventHandler(const auto& target, auto handler) {
        return _poiTappedEvent.addHandler(target, std::move(handler));
    }

    /// With a CameraActionEventParam.
    EventHandle addCameraWillMovedEventHandler(const auto& target, auto handler) {
        return _moveStartEvent.addHandler(target, std::move(handler));
    }
    EventHandle addCameraStoppedEventHandler(const auto& target, auto handler) {
        return _moveEndEvent.addHandler(target, std::move(handler));
    }

    /// With a FocusChangedEventParam.
    EventHandle addFocusChangedEventHandler(const auto& target, auto handler) {
        return _focusChangeEvent.addHandler(target, std::move(handler));
    }

    /// With the map, as a std::shared_ptr<ZarvoMap>.
    EventHandle addViewResizedEventHandler(const auto& target, auto handler) {
        return _viewResizedEvent.addHandler(target, std::move(handler));
    }
    EventHandle addMarginUpdatedEventHandler(const auto& target, auto handler) {
        return _marginUpdatedEvent.addHandler(target, std::move(handler));
    }
    EventHandle addCompassTappedEventHandler(const auto& target, auto handler) {
        return _compassTappedEvent.addHandler(target, std::move(handler));
    }

private:
    friend class BasicPoi;
    friend class InfoWindow;
    friend class LanInterface;

    ZARVO_LIBRARY_ONLY ZarvoMap(
        std::string viewName, CGRect viewRect,
        const std::shared_ptr<bridge::EngineInterfaceProtocol>& engineInterface);

    /// The managers refer back to the view, so it must be shared before they are made.
    ZARVO_LIBRARY_ONLY void _createManagers();

    ZARVO_LIBRARY_ONLY std::shared_ptr<ZarvoMap> _self();
    void _setViewport(CGRect rect) override;
    [[nodiscard]] bool _takesViewRect(CGRect rect) const override;

    /// Tells whether there was a callback to queue.
    /// Logs and answers false when the engine cannot take the update.
    ZARVO_LIBRARY_ONLY bool _isSound(const CameraUpdate& update, const char* operation) const;
    ZARVO_LIBRARY_ONLY bool _queueCameraCallback(std::function<void()> callback);

    template <class Method, class... Args>
    ZARVO_LIBRARY_ONLY void _tellDelegate(Method method, const Args&... args);

    ZARVO_LIBRARY_ONLY void onViewClicked(ClickType click, CGPoint point) override;
    ZARVO_LIBRARY_ONLY void onTerrainClicked(ClickType click, const MapPoint& position) override;
    ZARVO_LIBRARY_ONLY void onLabelItem(const std::string& itemID, const std::string& layerID,
                                        ClickType click, const MapPoint& position) override;
    ZARVO_LIBRARY_ONLY void onGuiClicked(const std::string& guiName,
                                         const std::string& componentName) override;
    ZARVO_LIBRARY_ONLY void onGui(const std::string& guiName, const std::string& componentName,
                                  AnimationState state) override;
    ZARVO_LIBRARY_ONLY void onGuiMoveEvent(const std::string& guiName,
                                           const MapPoint& position) override;
    ZARVO_LIBRARY_ONLY void onFocusChanged(bool focus, const MapPoint& point) override;
    ZARVO_LIBRARY_ONLY void onMoveStarted(MoveBy by) override;
    ZARVO_LIBRARY_ONLY void onMoveEnded(MoveBy by) override;
    ZARVO_LIBRARY_ONLY void onCameraCallback(bool finished) override;
    /// Stays visible: ViewBase::resizeCallback, inline, calls it.
    void onViewResized() override;
    ZARVO_LIBRARY_ONLY void onMarginUpdated() override;
    ZARVO_LIBRARY_ONLY void onViewInfoChanged() override;
    ZARVO_LIBRARY_ONLY void onViewInfoChangeFailure() override;

    std::shared_ptr<bridge::MapCameraManagerProtocol> _cameraManager;
    std::shared_ptr<bridge::MapMultitouchNavigationManagerProtocol> _touchManager;
    std::shared_ptr<bridge::MapGlobalAttributeManagerProtocol> _attrManager;
    std::shared_ptr<bridge::MapViewInfoManagerProtocol> _viewInfoManager;
    std::shared_ptr<bridge::MapSystemLayerManagerProtocol> _mapLayerManager;

    std::shared_ptr<LabelManager> _labelManager;
    std::shared_ptr<ShapeManager> _shapeManager;
    std::shared_ptr<TrackingManager> _trackingManager;
    std::shared_ptr<RouteManager> _routeManager;
    bool _showCompass = false;
    std::shared_ptr<GuiManager> _guiManager;
    std::shared_ptr<DimScreen> _dimScreen;

    PoiScaleType _poiScale = PoiScaleType::regular;
    bool _cameraAnimation = true;
    bool _poiClickable = true;
    UIEdgeInsets _insets;
    std::deque<std::function<void()>> _cameraCallbacks;

    std::weak_ptr<ZarvoMapEventDelegate> _delegate;
    ZVEvent<ViewInteractionEventParam> _viewTappedEvent;
    ZVEvent<TerrainInteractionEventParam> _terrainTappedEvent;
    ZVEvent<TerrainInteractionEventParam> _terrainLongPressedEvent;
    ZVEvent<PoisInteractionEventParam> _poiTappedEvent;
    ZVEvent<CameraActionEventParam> _moveStartEvent;
    ZVEvent<CameraActionEventParam> _moveEndEvent;
    ZVEvent<FocusChangedEventParam> _focusChangeEvent;
    ZVEvent<std::shared_ptr<ZarvoMap>> _viewResizedEvent;
    ZVEvent<std::shared_ptr<ZarvoMap>> _marginUpdatedEvent;
    ZVEvent<std::shared_ptr<ZarvoMap>> _compassTappedEvent;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
