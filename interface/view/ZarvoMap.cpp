/*
 * Turns the host's calls on a map view into calls on five engine managers, which know the view by
 * its name, and owns the label, shape, dim screen, tracking, route and GUI managers. Setters check
 * that the view still stands, then the value where there is a check for it, and send it on.
 * Getters ask the engine, and give zero, false or an empty point once the view is removed. The
 * owned managers are made in a second step, after a `shared_ptr` owns the map, and are disposed of
 * in the destructor.
 */
#include "zarvo/openapi/view/ZarvoMap.h"

#include <algorithm>
#include <utility>

#include "bridge/protocol/MapCameraManagerProtocol.h"
#include "bridge/protocol/MapSettingsProtocols.h"
#include "bridge/protocol/MapViewInfoManagerProtocol.h"
#include "interface/camera/SoundUpdate.h"
#include "interface/module/Answers.h"
#include "interface/module/Logger.h"
#include "interface/records/Amounts.h"
#include "interface/records/Enumerations.h"
#include "interface/records/Offsets.h"
#include "interface/records/Places.h"
#include "interface/records/Texts.h"
#include "interface/view/RemovedView.h"
#include "interface/view/ViewRects.h"
#include "zarvo/openapi/gui/GuiManager.h"
#include "zarvo/openapi/label/LabelManager.h"
#include "zarvo/openapi/label/TrackingManager.h"
#include "zarvo/openapi/route/RouteManager.h"
#include "zarvo/openapi/shape/DimScreen.h"
#include "zarvo/openapi/shape/ShapeManager.h"

namespace zarvo::openapi {
namespace {

/// Whether the call must refuse a value that is none of its enumeration's; if so, it has warned.
template <class E>
bool refusesValue(const ZarvoMap& map, const char* call, E value, const char* name) {
    return Refuses(call, "on view " + map.viewName(), enumerations::FaultOf(value, name),
                   "nothing changes");
}

/// Why the points cannot be fitted into the rectangle, as "its rectangle's size, -256 x -256
/// points, is negative", as every rectangle of a view is refused; nothing for none or a sound one.
std::optional<std::string> faultOfFittingRect(const std::optional<CGRect>& rect) {
    if (!rect) return std::nullopt;
    // Nothing is drawn into it, so no side is too large.
    auto fault =
        views::FaultOfRect(*rect, platform::UIScreen::mainScreen().scale, /*largestSide=*/0);
    // Only a fault that begins with "its " is reworded, by replacing those four characters. Other
    // wordings pass through unchanged.
    if (fault && fault->starts_with("its ")) fault->replace(0, 4, "its rectangle's ");
    return fault;
}

/// Buildings are drawn no flatter than this.
constexpr float kLeastBuildingScale = 0.01F;

/// A view's right and bottom edges are outside it, but its four corners all count.
bool isInView(CGPoint point, CGSize size) {
    // In a view of 100 x 50, the corner (100, 50) counts although `contains` leaves out the right
    // and bottom edges, while (100, 20) on the right edge does not count.
    const bool isCorner =
        (point.x == 0 || point.x == size.width) && (point.y == 0 || point.y == size.height);
    return isCorner || CGRect{.size = size}.contains(point);
}

/// A level beyond the camera's is taken as the nearest it has, with one line that says so.
void warnOfLevelOutOfRange(const ZarvoMap& map, const char* operation, const char* what,
                           std::int64_t level) {
    // The lower bound is the camera's lowest level, not `minLevel`, and both bounds are themselves
    // in range. With levels 1 to 14, level 20 is said to stand for 14. This function only warns:
    // the callers pass the level on as it was given.
    const int lowest = map.cameraMinLevel();
    const int highest = map.maxLevel();
    if (level >= lowest && level <= highest) return;
    Logger::logWarn(std::string(operation) + " on view " + map.viewName() + ": " + what +
                    ", level " + std::to_string(level) +
                    ", lies outside the levels the camera takes, " + std::to_string(lowest) +
                    " to " + std::to_string(highest) + ", and stands for level " +
                    std::to_string(level < lowest ? lowest : highest));
}

}  // namespace

// Only the engine's managers are fetched here. The map's own managers need `weak_from_this()`,
// which is still empty during construction.
ZarvoMap::ZarvoMap(std::string viewName, CGRect viewRect,
                   const std::shared_ptr<bridge::EngineInterfaceProtocol>& engineInterface)
    : ViewBase(MapType::map, std::move(viewName), viewRect, engineInterface),
      _cameraManager(engineInterface->getManager<bridge::MapCameraManagerProtocol>()),
      _touchManager(engineInterface->getManager<bridge::MapMultitouchNavigationManagerProtocol>()),
      _attrManager(engineInterface->getManager<bridge::MapGlobalAttributeManagerProtocol>()),
      _viewInfoManager(engineInterface->getManager<bridge::MapViewInfoManagerProtocol>()),
      _mapLayerManager(engineInterface->getManager<bridge::MapSystemLayerManagerProtocol>()) {}

// Must run once a `shared_ptr` owns the map. The managers get a weak pointer, since the map owns
// them and a strong one back would keep it alive for good.
void ZarvoMap::_createManagers() {
    _labelManager.reset(new LabelManager(weak_from_this()));

    _shapeManager.reset(new ShapeManager(weak_from_this()));
    _dimScreen.reset(new DimScreen(weak_from_this()));

    _trackingManager.reset(new TrackingManager(weak_from_this()));

    _routeManager.reset(new RouteManager(weak_from_this()));

    _guiManager.reset(new GuiManager(weak_from_this()));
}

ZarvoMap::~ZarvoMap() {
    // The host may still hold the managers and their items, which from now on send nothing.

    if (_trackingManager) _trackingManager->dispose();
    // The weak pointers to the map have expired by the time its destructor runs, so a manager can
    // no longer ask the map for its name, and it is passed in. The tests for null cover a map
    // whose managers were never made.
    if (_labelManager) _labelManager->dispose(viewName());

    if (_dimScreen) _dimScreen->dispose(viewName());
    if (_shapeManager) _shapeManager->dispose(viewName());

    if (_routeManager) _routeManager->dispose(viewName());

    if (_guiManager) _guiManager->dispose();
}

std::shared_ptr<ZarvoMap> ZarvoMap::_self() {
    return std::static_pointer_cast<ZarvoMap>(shared_from_this());
}

// The callback itself stays in this object, and the camera manager only gets a bool that says
// whether there is one. As it is an argument, it is queued before the manager's function starts.
void ZarvoMap::moveCamera(const CameraUpdate& update, std::function<void()> callback) {
    if (!_isSound(update, "moveCamera")) return;
    _cameraManager->moveCameraWithCameraUpdate(update, viewName(),
                                               _queueCameraCallback(std::move(callback)));
}

void ZarvoMap::animateCamera(const CameraUpdate& update, const CameraAnimationOptions& options,
                             std::function<void()> callback) {
    if (!_isSound(update, "animateCamera")) return;
    // The options are not altered here: the manager gets the duration as the host gave it. This
    // call only concerns what the host is told.
    TellCapped(
        "animateCamera", "on view " + viewName(),
        amounts::CapOfStored<std::uint32_t>(options.durationMs, "its duration in milliseconds"));
    _cameraManager->animateCameraWithCameraUpdate(update, options, viewName(),
                                                  _queueCameraCallback(std::move(callback)));
}

void ZarvoMap::resetCameraOrientation(const CameraAnimationOptions& options,
                                      std::function<void()> callback) {
    // Turns both angles to 0 by way of `animateCamera`, so the same checks apply, and a refusal is
    // logged under that name.
    animateCamera(CameraUpdate::makeWithRotation(0, 0, *this), options, std::move(callback));
}

bool ZarvoMap::_isSound(const CameraUpdate& update, const char* operation) const {
    // A new view may have taken the name, and must not get this one's camera moves.
    if (RefusedOnRemovedView(*this, operation)) return false;
    // Where a transform takes the target is known only when its turn comes, after the moves asked
    // for before it: the camera manager refuses it then, in the same words.
    if (const auto fault = FaultOfUpdate(update)) {
        Logger::logWarn(std::string(operation) + " refused on view " + viewName() +
                        ": the camera update is unsound: " + *fault +
                        "; the camera stays where it is");
        return false;
    }
    // A level limit is looked at only when the update shows an area and a limit was set. One
    // outside the camera's levels brings a warning but does not stop the move, so the answer is
    // still true.
    if (update.area() && update.levelLimit() != CameraUpdate::kNoLevelLimit) {
        warnOfLevelOutOfRange(*this, operation, "its level limit", update.levelLimit());
    }
    return true;
}

// Returns whether a callback was queued. An empty function is not stored, so the list holds an
// entry only for moves sent with true, in the order in which they were asked for.
bool ZarvoMap::_queueCameraCallback(std::function<void()> callback) {
    if (!callback) return false;
    _cameraCallbacks.push_back(std::move(callback));
    return true;
}

void ZarvoMap::setBackToNorthDuringAutoElevation(bool enable) {
    if (RefusedOnRemovedView(*this, "setBackToNorthDuringAutoElevation")) return;
    _cameraManager->enableBackToNorthDuringAutoElevationAnimation(enable, viewName());
}

void ZarvoMap::setCameraAnimationEnabled(bool enabled) {
    if (RefusedOnRemovedView(*this, "setCameraAnimationEnabled")) return;
    // Stores the new value and compares the old one in a single step, so asking for the state that
    // already holds sends nothing to the engine.
    if (std::exchange(_cameraAnimation, enabled) == enabled) return;
    _cameraManager->setAnimationEnabled(enabled, viewName());
}

double ZarvoMap::cameraHeight() const {
    if (AnswersAsRemoved(*this)) return 0;
    return _cameraManager->getCameraPosition(viewName()).z;
}

double ZarvoMap::heightAtLevel(std::int64_t level) const {
    if (AnswersAsRemoved(*this)) return 0;
    // The range is read through this map's own getters, which give 0 for a removed view, so the
    // test for removal has to come first.
    warnOfLevelOutOfRange(*this, "heightAtLevel", "the level asked for", level);
    return _cameraManager->getHeightAtLevel(level, viewName());
}

double ZarvoMap::rotationAngle() const {
    if (AnswersAsRemoved(*this)) return 0;
    return _cameraManager->getRotationAngle(viewName());
}

double ZarvoMap::tiltAngle() const {
    if (AnswersAsRemoved(*this)) return 0;
    return _cameraManager->getTiltAngle(viewName());
}

int ZarvoMap::zoomLevel() const {
    if (AnswersAsRemoved(*this)) return 0;
    return _cameraManager->getZoomLevelofMapView(viewName());
}

int ZarvoMap::minLevel() const {
    if (AnswersAsRemoved(*this)) return 0;
    return _viewInfoManager->getMinLevel(viewName());
}

int ZarvoMap::maxLevel() const {
    if (AnswersAsRemoved(*this)) return 0;
    return _viewInfoManager->getMaxLevel(viewName());
}

int ZarvoMap::cameraMinLevel() const {
    if (AnswersAsRemoved(*this)) return 0;
    return _viewInfoManager->getCameraMinLevel(viewName());
}

MapPoint ZarvoMap::getPosition(CGPoint point) const {
    if (AnswersAsRemoved(*this)) return {};
    // A point outside the view gives an empty `MapPoint` without asking the engine. The test uses
    // the exact point, before the casts below cut off the fractions: (10.9, 20.2) is asked for as
    // (10, 20).
    if (!isInView(point, viewRect().size)) return {};
    return _cameraManager->getMapPoint(viewName(), static_cast<int>(point.x),
                                       static_cast<int>(point.y));
}

// Answers whether the points' bounding area fits at the level, within the given rectangle or,
// without one, the view's own.
bool ZarvoMap::canShow(const std::vector<MapPoint>& mapPoints, std::int64_t atLevel, float weight,
                       std::optional<CGRect> inRect) const {
    if (AnswersAsRemoved(*this)) return false;
    const std::string item = "on view " + viewName();
    // The checks are joined by `||`, so the first fault gives the only warning. The count is
    // checked ahead of the shortcut below, which would otherwise answer true for an empty list.
    if (Refuses("canShow", item, amounts::FaultOfCount(mapPoints.size(), 1, "point"),
                "it answers false") ||
        Refuses("canShow", item, places::FaultOfPoints(mapPoints), "it answers false") ||
        Refuses("canShow", item, amounts::FaultOfFactor(weight, "its weight"),
                "it answers false") ||
        Refuses("canShow", item, faultOfFittingRect(inRect), "it answers false")) {
        return false;
    }
    // A single point fits at every level.
    if (mapPoints.size() < 2) return true;
    return _cameraManager->canShowArea(AreaRect::fromPoints(mapPoints), inRect.value_or(viewRect()),
                                       atLevel, weight, viewName());
}

void ZarvoMap::setGestureEnable(GestureType type, bool enable) {
    if (RefusedOnRemovedView(*this, "setGestureEnable")) return;
    // The language lets any number of the right size be cast to an enumeration, so the value is
    // checked before it goes to the engine.
    if (refusesValue(*this, "setGestureEnable", type, "its gesture")) return;
    _touchManager->setGestureEnable(enable, type, viewName());
}

// The lock is kept per gesture, so `unlockReferencePoint` must be given the same gesture to undo
// it.
void ZarvoMap::lockReferencePoint(GestureType forGesture) {
    if (RefusedOnRemovedView(*this, "lockReferencePoint")) return;
    if (refusesValue(*this, "lockReferencePoint", forGesture, "its gesture")) return;
    _touchManager->enableFixedCenterPoint(forGesture, viewName());
}

void ZarvoMap::unlockReferencePoint(GestureType forGesture) {
    if (RefusedOnRemovedView(*this, "unlockReferencePoint")) return;
    if (refusesValue(*this, "unlockReferencePoint", forGesture, "its gesture")) return;
    _touchManager->disableFixedCenterPoint(forGesture, viewName());
}

// `ViewBase::setViewRect` has stored the rectangle by now and has raised each side to at least one
// point.
void ZarvoMap::_setViewport(CGRect rect) {
    _viewInfoManager->setViewport(viewName(), rect, shared_from_this());
}

bool ZarvoMap::_takesViewRect(CGRect rect) const {
    return TakesViewRect(*this, rect, _largestDrawableSide());
}

// Asks the engine each time instead of keeping a copy, so there is no second value here that could
// differ from it.
bool ZarvoMap::isEnabled() const {
    if (AnswersAsRemoved(*this)) return false;
    return _viewInfoManager->isVisible(viewName());
}

void ZarvoMap::setEnabled(bool enabled) {
    if (RefusedOnRemovedView(*this, "setEnabled")) return;
    _viewInfoManager->setVisible(enabled, viewName());
}

bool ZarvoMap::isFocused() const {
    if (AnswersAsRemoved(*this)) return false;
    return _viewInfoManager->isFocused(viewName());
}

void ZarvoMap::setMargins(UIEdgeInsets insets) {
    if (RefusedOnRemovedView(*this, "setMargins")) return;
    if (Refuses("setMargins", "on view " + viewName(),
                offsets::FaultOfMargins(insets, viewRect().size),
                "the margins stay as they were")) {
        return;
    }
    // Stored only once the checks have passed, so `_insets` holds the last margins that were
    // accepted.
    _insets = insets;
    _viewInfoManager->setVirtualViewport(insets, shared_from_this(), viewName());
}

void ZarvoMap::resetMargins() {
    // `setMargins` would refuse a removed view too, but its warning would name the wrong call.
    if (RefusedOnRemovedView(*this, "resetMargins")) return;
    setMargins({});
}

void ZarvoMap::changeViewInfoName(const std::string& viewInfoName, bool dev) {
    if (RefusedOnRemovedView(*this, "changeViewInfoName")) return;
    if (Refuses("changeViewInfoName", "on view " + viewName(),
                texts::FaultOfName(viewInfoName, "the configuration's name"),
                "the view keeps its configuration")) {
        return;
    }
    _viewInfoManager->changeViewInfoWithViewInfoName(viewInfoName, viewName(), dev);
}

void ZarvoMap::showOverlay(const std::string& overlayName) {
    if (RefusedOnRemovedView(*this, "showOverlay")) return;
    _viewInfoManager->showOverlay(overlayName, viewName());
}

void ZarvoMap::hideOverlay(const std::string& overlayName) {
    if (RefusedOnRemovedView(*this, "hideOverlay")) return;
    _viewInfoManager->hideOverlay(overlayName, viewName());
}

void ZarvoMap::refresh() {
    if (RefusedOnRemovedView(*this, "refresh")) return;
    _viewInfoManager->forceRefresh(viewName());
}

float ZarvoMap::buildingScale() const {
    if (AnswersAsRemoved(*this)) return 0;
    return _attrManager->getBuildingScale(viewName());
}

void ZarvoMap::setBuildingScale(float scale) {
    if (RefusedOnRemovedView(*this, "setBuildingScale")) return;
    const std::string item = "on view " + viewName();
    // This has to come before the clamp, which cannot bring a value that is not a number into the
    // range.
    if (Refuses("setBuildingScale", item, amounts::FaultOfNumber(scale, "its scale"),
                "the buildings keep their scale")) {
        return;
    }
    TellCapped("setBuildingScale", item,
               amounts::CapOf(scale, kLeastBuildingScale, 1, "its scale"));
    // The bounds are the same as those given to `TellCapped`, so what the host is told matches
    // what is sent: 0 goes out as 0.01, 1.5 as 1, and 0.5 unchanged.
    _attrManager->setBuildingScale(std::clamp(scale, kLeastBuildingScale, 1.0F), viewName());
}

void ZarvoMap::setPoiEnabled(bool enabled) {
    if (RefusedOnRemovedView(*this, "setPoiEnabled")) return;
    // The engine has no single switch for this in use here: showing and hiding the tile label
    // layers are two separate calls.
    if (enabled) {
        _mapLayerManager->showTileLabelLayers(viewName());
    } else {
        _mapLayerManager->hideTileLabelLayers(viewName());
    }
}

void ZarvoMap::setLanguageType(LangType language) {
    if (RefusedOnRemovedView(*this, "setLanguageType")) return;
    if (refusesValue(*this, "setLanguageType", language, "its language")) return;
    _mapLayerManager->setLabelLanguage(language, viewName());
}

void ZarvoMap::setPoiClickable(bool clickable) {
    if (RefusedOnRemovedView(*this, "setPoiClickable")) return;
    // Kept here as well as sent, and only after the test for removal, so a refused call does not
    // change the stored value.
    _poiClickable = clickable;
    _mapLayerManager->setLabelLayersClickable(clickable, viewName());
}

void ZarvoMap::setPoiScale(PoiScaleType scale) {
    if (RefusedOnRemovedView(*this, "setPoiScale")) return;
    if (refusesValue(*this, "setPoiScale", scale, "its scale")) return;
    // Stored after the value has been checked, so `_poiScale` never takes on a number that the
    // check refuses.
    _poiScale = scale;
    _mapLayerManager->setLabelScale(scale, viewName());
}

}  // namespace zarvo::openapi
