/*
 * Answers the bridge's requests for managers with recorders that write a row per call into one
 * shared CallLog and return fixed values, so a map or panorama view can be driven without an
 * engine. RecordingMapManagers creates the recorders once and finds them by protocol name; a name
 * it lacks goes on to a RecordingEngineInterface, which keeps a log of its own. Rects, insets,
 * areas and camera updates first pass through the text overloads, which turn each into one
 * readable column. No setter changes what a getter returns: most camera answers come from the
 * Camera values, the others are constants.
 */
#include "tests/support/RecordingMapManagers.h"

#include <sstream>
#include <utility>

#include "bridge/protocol/MapGuiManagerProtocol.h"
#include "bridge/protocol/MapSettingsProtocols.h"
#include "bridge/protocol/MapTrackingManagerProtocol.h"
#include "bridge/protocol/MapViewInfoManagerProtocol.h"
#include "bridge/protocol/PanoramaProtocols.h"
#include "interface/view/LanInterface.h"
#include "tests/support/RecordingEngineInterface.h"
#include "zarvo/openapi/camera/AreaRect.h"
#include "zarvo/openapi/camera/CameraUpdate.h"
#include "zarvo/openapi/gui/GuiWidgets.h"
#include "zarvo/openapi/view/Vialook.h"
#include "zarvo/openapi/view/ZarvoMap.h"

namespace zarvo::test {
namespace {

using openapi::GestureType;
using platform::CGRect;

// Joins its parts without separators. The overloads below win over this template for their own
// types because both match equally well and a non-template is then preferred. That depends on
// taking `const Parts&`: with `Parts&&`, a non-const argument such as the `origin` parameter of
// setCompassPosition would match the template better and bypass its overload.
template <class... Parts>
std::string text(const Parts&... parts) {
    // The stream keeps its default format, so floating-point values get six significant digits:
    // 0.1234567 is written as 0.123457, and 1234567.0 as 1.23457e+06. Expected rows must use the
    // same rounding, and values that differ only beyond the sixth digit look equal.
    std::ostringstream out;
    (out << ... << parts);
    // Calling str() on an rvalue stream lets the text be moved out instead of copied.
    return std::move(out).str();
}

// Origin first, then size, not two corners: a rect at (10, 20) that is 300 wide and 400 high gives
// "rect(10 20 300 400)".
std::string text(const CGRect& rect) {
    return text("rect(", rect.origin.x, ' ', rect.origin.y, ' ', rect.size.width, ' ',
                rect.size.height, ')');
}

// The order is top, left, bottom, right. Insets of 1, 2, 3 and 4 in that order give "insets(1 2 3
// 4)".
std::string text(const platform::UIEdgeInsets& insets) {
    return text("insets(", insets.top, ' ', insets.left, ' ', insets.bottom, ' ', insets.right,
                ')');
}

std::string text(const openapi::MapPoint& point) {
    std::ostringstream out;
    // Leaves the format to CallLog, so a point inside a longer text reads just as CallLog writes
    // it elsewhere.
    CallLog::write(out, point);
    return std::move(out).str();
}

// South-west corner first. The points bring their own parentheses, so corners written as (127 37)
// and (128 38) give "area(127 37)-(128 38)".
std::string text(const openapi::AreaRect& area) {
    return text("area", text(area.southWest), '-', text(area.northEast));
}

/// "position((127 37) h500 r0.5 t0.2)", "area(...) limit 15" or "transform(...)".
std::string text(const openapi::CameraUpdate& update) {
    // The type decides which part of the update may be read: the position, the area or the
    // transform. The matching part must be set, since it is dereferenced without a check.
    switch (update.type()) {
        case openapi::CameraUpdateType::position:
        case openapi::CameraUpdateType::orientation: {
            // Both kinds carry a full camera position and are written with all of its fields; only
            // the word in front tells them apart.
            const auto& position = *update.cameraPosition();
            return text(
                update.type() == openapi::CameraUpdateType::position ? "position(" : "orientation(",
                text(position.targetPoint), " h", position.height, " r", position.rotation, " t",
                position.tilt, ')');
        }
        case openapi::CameraUpdateType::area:
            // The level limit is part of the column, so two updates for the same area with limits
            // 15 and 16 give different rows.
            return text(text(*update.area()), " limit ", update.levelLimit());
        case openapi::CameraUpdateType::transform: {
            // These are changes, not absolute values: a transform that only raises the height by
            // 100 gives "transform(0 0 h100 r0 t0)".
            const auto& transform = *update.cameraTransform();
            return text("transform(", transform.deltaPos.deltaLon, ' ', transform.deltaPos.deltaLat,
                        " h", transform.deltaHeight, " r", transform.deltaRotation, " t",
                        transform.deltaTilt, ')');
        }
    }
    // Reached only if type() holds a value outside the cases above. The switch has no default,
    // which lets a compiler warn when an enumerator is added without a case.
    return "unknown update";
}

// A flag that is off leaves no trace: 300 ms gives "options(300ms)", and with both flags on
// "options(rising queued 300ms)".
std::string text(const openapi::CameraAnimationOptions& options) {
    return text("options(", options.autoElevation ? "rising " : "", options.queued ? "queued " : "",
                options.durationMs, "ms)");
}

// Records camera calls and answers position queries from the Camera values it was given. Moves are
// not simulated: after moveCameraWithCameraUpdate the getters still return what the Camera values
// say.
class CameraRecorder final : public bridge::MapCameraManagerProtocol {
public:
    // Both arguments are kept by reference. The log and the Camera values must therefore outlive
    // this recorder, and a change to the Camera values shows in the next answer.
    CameraRecorder(CallLog& calls, const RecordingMapManagers::Camera& answers)
        : _calls(calls), _answers(answers) {}

    void moveCameraWithCameraUpdate(const openapi::CameraUpdate& update,
                                    const std::string& viewName, bool callback) override {
        // `callback` is just the last column. No delegate is called when it is true, so nothing
        // here reports that the movement has finished.
        _calls.add("moveCameraWithCameraUpdate", text(update), viewName, callback);
    }
    void animateCameraWithCameraUpdate(const openapi::CameraUpdate& update,
                                       const openapi::CameraAnimationOptions& options,
                                       const std::string& viewName, bool callback) override {
        // The update and the options are separate columns, so a test can see a wrong duration
        // apart from a wrong target.
        _calls.add("animateCameraWithCameraUpdate", text(update), text(options), viewName,
                   callback);
    }
    void resetOrientation(const std::string& viewName, bool callback) override {
        _calls.add("resetOrientation", viewName, callback);
    }
    void enableBackToNorthDuringAutoElevationAnimation(bool enable,
                                                       const std::string& viewName) override {
        _calls.add("enableBackToNorthDuringAutoElevationAnimation", enable, viewName);
    }
    void setAnimationEnabled(bool enabled, const std::string& viewName) override {
        _calls.add("setAnimationEnabled", enabled, viewName);
    }
    bridge::Vector3 getCameraPosition(const std::string& viewName) const override {
        // Queries leave rows too, so an extra or missing read by the code under test changes the
        // log just as a command does.
        _calls.add("getCameraPosition", viewName);
        return _answers.position;
    }
    bridge::EulerAngle getCameraOrientation(const std::string& viewName) const override {
        _calls.add("getCameraOrientation", viewName);
        return _answers.orientation;
    }
    double getRotationAngle(const std::string& viewName) const override {
        _calls.add("getRotationAngle", viewName);
        // Taken from the same orientation that getCameraOrientation returns, so the two queries
        // cannot disagree. The tilt below works the same way.
        return _answers.orientation.rotation;
    }
    double getTiltAngle(const std::string& viewName) const override {
        _calls.add("getTiltAngle", viewName);
        return _answers.orientation.tilt;
    }
    bool canShowArea(const openapi::AreaRect& area, CGRect viewRect, std::int64_t level,
                     float weight, const std::string& viewName) const override {
        _calls.add("canShowArea", text(area), text(viewRect), level, weight, viewName);
        // No area ever fits, whatever the rect, level or weight. Code that asks first therefore
        // takes its refusal path.
        return false;
    }
    double getHeightAtLevel(std::int64_t level, const std::string& viewName) const override {
        _calls.add("getHeightAtLevel", level, viewName);
        // Height grows in a straight line with the level: with heightPerLevel at 100, level 15
        // gives 1500 and level 0 gives 0. A negative level gives a negative height, as nothing is
        // clamped.
        return _answers.heightPerLevel * level;
    }
    int getZoomLevelofMapView(const std::string& viewName) const override {
        _calls.add("getZoomLevelofMapView", viewName);
        return 0;
    }
    bridge::Vector3 getTargetPoint(const std::string& viewName) const override {
        _calls.add("getTargetPoint", viewName);
        return _answers.target;
    }
    openapi::MapPoint getMapPoint(const std::string& viewName, int offsetX,
                                  int offsetY) const override {
        _calls.add("getMapPoint", viewName, offsetX, offsetY);
        // The offsets are recorded but play no part in the answer, which is a default-constructed
        // point for every call.
        return {};
    }

private:
    // A const method can still add rows, because const on the recorder does not extend to the
    // object a reference member refers to. That is how the const getters write to the log.
    CallLog& _calls;
    const RecordingMapManagers::Camera& _answers;
};

// Records view-info, visibility and viewport calls. It remembers nothing between calls, so
// isVisible stays false after setVisible(true), and getViewInfoName stays empty after
// changeViewInfoWithViewInfoName.
class ViewInfoRecorder final : public bridge::MapViewInfoManagerProtocol {
public:
    explicit ViewInfoRecorder(CallLog& calls) : _calls(calls) {}

    std::optional<std::string> getViewInfoName(const std::string& viewName) const override {
        _calls.add("getViewInfoName", viewName);
        // An empty optional, not an empty string: the caller sees a view that has no view info
        // name.
        return std::nullopt;
    }
    void changeViewInfoWithViewInfoName(const std::string& viewInfoName,
                                        const std::string& viewName, bool dev) override {
        _calls.add("changeViewInfoWithViewInfoName", viewInfoName, viewName, dev);
    }
    void setVisible(bool visible, const std::string& viewName) override {
        _calls.add("setVisible", visible, viewName);
    }
    bool isVisible(const std::string& viewName) const override {
        _calls.add("isVisible", viewName);
        return false;
    }
    void forceRefresh(const std::string& viewName) override {
        _calls.add("forceRefresh", viewName);
    }
    bool isFocused(const std::string& viewName) const override {
        _calls.add("isFocused", viewName);
        return false;
    }
    void setViewport(const std::string& viewName, CGRect rect,
                     std::shared_ptr<openapi::NativeEventDelegate> view) override {
        // Only the presence of the delegate is written, so rows cannot show which one was passed.
        // The pointer is not stored either, and this recorder does not prolong the delegate's
        // life.
        _calls.add("setViewport", viewName, text(rect), view ? "view" : "none");
    }
    void setVirtualViewport(platform::UIEdgeInsets insets,
                            std::shared_ptr<openapi::NativeEventDelegate> view,
                            const std::string& viewName) override {
        // The columns follow this method's own parameter order, so the view name comes last here
        // but first in setViewport.
        _calls.add("setVirtualViewport", text(insets), view ? "view" : "none", viewName);
    }
    void showOverlay(const std::string& overlayName, const std::string& viewName) override {
        _calls.add("showOverlay", overlayName, viewName);
    }
    void hideOverlay(const std::string& overlayName, const std::string& viewName) override {
        _calls.add("hideOverlay", overlayName, viewName);
    }
    int getMinLevel(const std::string& viewName) const override {
        _calls.add("getMinLevel", viewName);
        // The minimum, the maximum and the camera minimum are all 0, so code that works out a
        // range from them gets the single level 0.
        return 0;
    }
    int getMaxLevel(const std::string& viewName) const override {
        _calls.add("getMaxLevel", viewName);
        return 0;
    }
    int getCameraMinLevel(const std::string& viewName) const override {
        _calls.add("getCameraMinLevel", viewName);
        return 0;
    }
    void setShowTileGrid(bool show, const std::string& viewName) override {
        _calls.add("setShowTileGrid", show, viewName);
    }

private:
    CallLog& _calls;
};

// Records the building scale without storing it.
class AttributeRecorder final : public bridge::MapGlobalAttributeManagerProtocol {
public:
    explicit AttributeRecorder(CallLog& calls) : _calls(calls) {}

    void setBuildingScale(float scale, const std::string& viewName) override {
        _calls.add("setBuildingScale", scale, viewName);
    }
    float getBuildingScale(const std::string& viewName) const override {
        _calls.add("getBuildingScale", viewName);
        // The answer is 1 even after setBuildingScale(0.5), so a test checks the scale through the
        // row and not by reading it back.
        return 1;
    }

private:
    CallLog& _calls;
};

// Records commands for the label layers of the map. It has no queries, so the log is its only
// result.
class SystemLayerRecorder final : public bridge::MapSystemLayerManagerProtocol {
public:
    explicit SystemLayerRecorder(CallLog& calls) : _calls(calls) {}

    void showTileLabelLayers(const std::string& viewName) override {
        _calls.add("showTileLabelLayers", viewName);
    }
    void hideTileLabelLayers(const std::string& viewName) override {
        _calls.add("hideTileLabelLayers", viewName);
    }
    void setLabelLayersClickable(bool clickable, const std::string& viewName) override {
        _calls.add("setLabelLayersClickable", clickable, viewName);
    }
    void setLabelLanguage(openapi::LangType language, const std::string& viewName) override {
        // The enum goes to CallLog as it is, without a text overload, as do the scale below and
        // the gestures in NavigationRecorder.
        _calls.add("setLabelLanguage", language, viewName);
    }
    void setLabelScale(openapi::PoiScaleType scale, const std::string& viewName) override {
        _calls.add("setLabelScale", scale, viewName);
    }

private:
    CallLog& _calls;
};

// Records gesture switches and fixed centre points. Enabling and disabling a centre point are
// separate row names with the same columns, not one name with a flag.
class NavigationRecorder final : public bridge::MapMultitouchNavigationManagerProtocol {
public:
    explicit NavigationRecorder(CallLog& calls) : _calls(calls) {}

    void setGestureEnable(bool enable, GestureType gesture, const std::string& viewName) override {
        _calls.add("setGestureEnable", enable, gesture, viewName);
    }
    void enableFixedCenterPoint(GestureType gesture, const std::string& viewName) override {
        _calls.add("enableFixedCenterPoint", gesture, viewName);
    }
    void disableFixedCenterPoint(GestureType gesture, const std::string& viewName) override {
        _calls.add("disableFixedCenterPoint", gesture, viewName);
    }

private:
    CallLog& _calls;
};

// Records tracking calls without checking their order: stopTracking leaves a row even if nothing
// was started, and a second start leaves a second row.
class TrackingRecorder final : public bridge::MapTrackingManagerProtocol {
public:
    explicit TrackingRecorder(CallLog& calls) : _calls(calls) {}

    void startTrackingPoi(const std::string& poiID, const std::string& layerID,
                          const std::string& viewName) override {
        _calls.add("startTrackingPoi", poiID, layerID, viewName);
    }
    void setTrackingRoll(bool roll, const std::string& viewName) override {
        _calls.add("setTrackingRoll", roll, viewName);
    }
    void stopTracking(const std::string& viewName) override {
        _calls.add("stopTracking", viewName);
    }

private:
    CallLog& _calls;
};

// Vertical alignment comes first, and the casts write the enumerators as numbers: values 1 and 2
// give "align(1 2)". This overload and the next must stand above GuiRecorder, because its methods
// find only the overloads declared before them.
std::string text(const openapi::GuiAlignment& alignment) {
    return text("align(", static_cast<int>(alignment.vAlign), ' ',
                static_cast<int>(alignment.hAlign), ')');
}

std::string text(const platform::CGPoint& point) {
    return text('(', point.x, ' ', point.y, ')');
}

/// Widgets are written by their names.
class GuiRecorder final : public bridge::MapGuiManagerProtocol {
public:
    // Widgets are not registered anywhere: removing, showing or moving a name that was never
    // created just adds its row, and creating the same name twice adds two.
    explicit GuiRecorder(CallLog& calls) : _calls(calls) {}

    void setSpriteGuiLayerVisible(bool visible, const std::string& viewName) override {
        _calls.add("setSpriteGuiLayerVisible", visible, viewName);
    }
    bool getSpriteGuiLayerVisible(const std::string& viewName) const override {
        _calls.add("getSpriteGuiLayerVisible", viewName);
        // Every visibility query in this class answers false, also right after the matching show
        // or set call. Code that toggles on the answer will therefore ask to show each time.
        return false;
    }
    void clearAllSprites(const std::string& viewName) override {
        _calls.add("clearAllSprites", viewName);
    }
    void setInfoWindowLayerVisible(bool visible, const std::string& viewName) override {
        _calls.add("setInfoWindowLayerVisible", visible, viewName);
    }
    bool getInfoWindowLayerVisible(const std::string& viewName) const override {
        _calls.add("getInfoWindowLayerVisible", viewName);
        return false;
    }
    void clearAllInfoWindows(const std::string& viewName) override {
        _calls.add("clearAllInfoWindows", viewName);
    }
    void showScaleBar(const std::string& viewName) override {
        _calls.add("showScaleBar", viewName);
    }
    void hideScaleBar(const std::string& viewName) override {
        _calls.add("hideScaleBar", viewName);
    }
    void setScaleBarPosition(openapi::GuiAlignment origin, platform::CGPoint offset,
                             const std::string& viewName) override {
        _calls.add("setScaleBarPosition", text(origin), text(offset), viewName);
    }
    void setScaleBarAutoDisappear(bool on, const std::string& viewName) override {
        _calls.add("setScaleBarAutoDisappear", on, viewName);
    }
    void setScaleBarFadeInOutOptions(openapi::FadeInOutOptions options,
                                     const std::string& viewName) override {
        // Three times in one column, in the order fade in, fade out, retention: 200, 300 and 1000
        // give "200/300/1000".
        _calls.add("setScaleBarFadeInOutOptions",
                   text(options.fadeInTime, '/', options.fadeOutTime, '/', options.retentionTime),
                   viewName);
    }
    void showCompass(const std::string& viewName) override { _calls.add("showCompass", viewName); }
    void hideCompass(const std::string& viewName) override { _calls.add("hideCompass", viewName); }
    void setCompassPosition(openapi::GuiAlignment origin, platform::CGPoint offset,
                            const std::string& viewName) override {
        _calls.add("setCompassPosition", text(origin), text(offset), viewName);
    }

    void createSpriteGui(bridge::GuiReader<bridge::SpriteGuiContent> gui,
                         const std::string& viewName) override {
        // The reader is called once, during the call itself, and then dropped. The row thus holds
        // the name the widget has at this moment, and a later change to the widget does not reach
        // it.
        _calls.add("createSpriteGui", gui().name, viewName);
    }
    void updateSpriteGui(bridge::GuiReader<bridge::SpriteGuiContent> gui,
                         const std::string& viewName) override {
        // Only the name is written, so two updates with different content give equal rows. Such a
        // test proves that an update was sent, not what was in it.
        _calls.add("updateSpriteGui", gui().name, viewName);
    }
    void removeSpriteGui(const std::string& name, const std::string& viewName) override {
        _calls.add("removeSpriteGui", name, viewName);
    }
    void showSpriteGui(const std::string& name, const std::string& viewName) override {
        _calls.add("showSpriteGui", name, viewName);
    }
    void hideSpriteGui(const std::string& name, const std::string& viewName) override {
        _calls.add("hideSpriteGui", name, viewName);
    }
    void setSpriteGuiZOrder(const std::string& name, std::int32_t zOrder,
                            const std::string& viewName) override {
        _calls.add("setSpriteGuiZOrder", name, zOrder, viewName);
    }
    void setSpriteGuiOrigin(const std::string& name, openapi::GuiAlignment origin,
                            const std::string& viewName) override {
        _calls.add("setSpriteGuiOrigin", name, text(origin), viewName);
    }
    void setSpriteGuiPosition(const std::string& name, platform::CGPoint position,
                              const std::string& viewName) override {
        _calls.add("setSpriteGuiPosition", name, text(position), viewName);
    }
    void setSpriteGuiOrientation(const std::string& name, double radians,
                                 const std::string& viewName) override {
        _calls.add("setSpriteGuiOrientation", name, radians, viewName);
    }
    bool getSpriteGuiIsShow(const std::string& name, const std::string& viewName) const override {
        _calls.add("getSpriteGuiIsShow", name, viewName);
        return false;
    }

    void createInfoWindow(bridge::GuiReader<bridge::InfoWindowContent> gui,
                          const std::string& viewName) override {
        // Info windows are read like sprites: the content is fetched at once, and its name alone
        // goes into the row.
        _calls.add("createInfoWindow", gui().name, viewName);
    }
    void updateInfoWindow(bridge::GuiReader<bridge::InfoWindowContent> gui,
                          const std::string& viewName) override {
        _calls.add("updateInfoWindow", gui().name, viewName);
    }
    void removeInfoWindow(const std::string& name, const std::string& viewName) override {
        _calls.add("removeInfoWindow", name, viewName);
    }
    void showInfoWindow(const std::string& name, bool autoMove, bool callback,
                        const std::string& viewName) override {
        // Two flags stand side by side, first the automatic move and then the callback. As with
        // the camera, a true callback is recorded and nothing is called.
        _calls.add("showInfoWindow", name, autoMove, callback, viewName);
    }
    void hideInfoWindow(const std::string& name, const std::string& viewName) override {
        _calls.add("hideInfoWindow", name, viewName);
    }
    void moveInfoWindow(const std::string& name, const openapi::MapPoint& at,
                        std::uint64_t duration, const std::string& viewName) override {
        // The duration is recorded but no time passes, and neither steps nor an end of the
        // movement are reported.
        _calls.add("moveInfoWindow", name, at, duration, viewName);
    }
    void setInfoWindowZOrder(const std::string& name, std::int32_t zOrder,
                             const std::string& viewName) override {
        _calls.add("setInfoWindowZOrder", name, zOrder, viewName);
    }
    void setInfoWindowPosition(const std::string& name, const openapi::MapPoint& position,
                               const std::string& viewName) override {
        _calls.add("setInfoWindowPosition", name, position, viewName);
    }
    bool getInfoWindowIsShow(const std::string& name, const std::string& viewName) const override {
        _calls.add("getInfoWindowIsShow", name, viewName);
        return false;
    }

    void createInfoWindowAnimator(const std::string& animatorID,
                                  openapi::AnimationInterpolation interpolation, float pixelHeight,
                                  bool hideAtStop, const std::string& viewName) override {
        // Of the interpolation only the duration is written. Animators that differ in nothing but
        // its other settings give the same row.
        _calls.add("createInfoWindowAnimator", animatorID, interpolation.duration, pixelHeight,
                   hideAtStop, viewName);
    }
    void removeInfoWindowAnimator(const std::string& animatorID,
                                  const std::string& viewName) override {
        _calls.add("removeInfoWindowAnimator", animatorID, viewName);
    }
    void clearAllInfoWindowAnimators(const std::string& viewName) override {
        _calls.add("clearAllInfoWindowAnimators", viewName);
    }
    void addInfoWindows(std::vector<std::string> names, const std::string& animatorID,
                        const std::string& viewName) override {
        // The whole list is one argument, so adding three windows at once leaves one row, not
        // three.
        _calls.add("addInfoWindows", names, animatorID, viewName);
    }
    void clearAllInfoWindowsInAnimator(const std::string& animatorID,
                                       const std::string& viewName) override {
        _calls.add("clearAllInfoWindowsInAnimator", animatorID, viewName);
    }
    void startAnimator(const std::string& animatorID, const std::string& viewName) override {
        _calls.add("startAnimator", animatorID, viewName);
    }
    void stopAnimator(const std::string& animatorID, const std::string& viewName) override {
        _calls.add("stopAnimator", animatorID, viewName);
    }
    bool getIsStartAnimator(const std::string& animatorID,
                            const std::string& viewName) const override {
        _calls.add("getIsStartAnimator", animatorID, viewName);
        // False even after startAnimator, since the animators are not tracked.
        return false;
    }
    void startAnimationBitmap(const std::string& componentID, const std::string& guiName,
                              std::int64_t guiType, const std::string& viewName) override {
        // `guiType` is recorded as the plain integer received, without checking its range. All
        // four bitmap calls share this column order, with the component before the widget that
        // holds it.
        _calls.add("startAnimationBitmap", componentID, guiName, guiType, viewName);
    }
    void resumeAnimationBitmap(const std::string& componentID, const std::string& guiName,
                               std::int64_t guiType, const std::string& viewName) override {
        _calls.add("resumeAnimationBitmap", componentID, guiName, guiType, viewName);
    }
    void pauseAnimationBitmap(const std::string& componentID, const std::string& guiName,
                              std::int64_t guiType, const std::string& viewName) override {
        _calls.add("pauseAnimationBitmap", componentID, guiName, guiType, viewName);
    }
    void stopAnimationBitmap(const std::string& componentID, const std::string& guiName,
                             std::int64_t guiType, const std::string& viewName) override {
        _calls.add("stopAnimationBitmap", componentID, guiName, guiType, viewName);
    }

private:
    CallLog& _calls;
};

// Records panorama requests and never delivers a result: no delegate hears of success or failure,
// so a test that needs an outcome has to raise it itself.
class PanoramaRecorder final : public bridge::PanoramaManagerProtocol {
public:
    explicit PanoramaRecorder(CallLog& calls) : _calls(calls) {}

    void requestVialookWithPanoViewName(
        const std::string& viewName, const std::optional<std::string>& panoID,
        const openapi::MapPoint& position, const std::vector<openapi::PanoramaMarker>& markers,
        const std::optional<openapi::VialookLookAt>& lookAt) override {
        // Markers are reduced to their number and the look-at to its type: two markers give "2
        // markers", an empty list "0 markers", and a missing look-at "none". Differences inside a
        // marker or a look-at target do not show.
        _calls.add("requestVialookWithPanoViewName", viewName, panoID, position,
                   text(markers.size(), " markers"),
                   lookAt ? text("look ", static_cast<int>(lookAt->lookAtType())) : "none");
    }
    void requestPrevVialookWithPanoViewName(const std::string& viewName,
                                            std::int64_t index) override {
        // The index is written as given; negative or too large values are not rejected here.
        _calls.add("requestPrevVialookWithPanoViewName", viewName, index);
    }
    void reportInvalidVialookRequest(const std::string& viewName) override {
        _calls.add("reportInvalidVialookRequest", viewName);
    }
    bool bindMinimapWithMapViewName(const std::string& mapViewName,
                                    const std::string& panoViewName) override {
        _calls.add("bindMinimapWithMapViewName", mapViewName, panoViewName);
        // Binding succeeds for any pair of names, even when the same pair is bound twice. The
        // failure path of a caller cannot be reached through this recorder.
        return true;
    }
    void unbindMinimap(const std::string& panoViewName) override {
        _calls.add("unbindMinimap", panoViewName);
    }
    void setGestureEnable(bool enable, std::int64_t gestureType,
                          const std::string& viewName) override {
        // NavigationRecorder writes a row of the same name into the same log. Rows do not say
        // which manager wrote them, so the view name has to tell map gestures from panorama
        // gestures.
        _calls.add("setGestureEnable", enable, gestureType, viewName);
    }
    bridge::EulerAngle getPanoramaCameraOrientation(platform::CGPoint point,
                                                    const std::string& viewName) const override {
        _calls.add("getPanoramaCameraOrientation", text(point), viewName);
        // The same angles come back for every point. They differ from each other and from zero, so
        // a caller that swaps them or drops one gets a visibly different result.
        return {.yaw = 0.5, .tilt = 0.25};
    }

private:
    CallLog& _calls;
};

// Panorama counterpart of ViewInfoRecorder. Its row names and columns are the same as there, so a
// test with both views tells them apart by view name.
class PanoramaViewInfoRecorder final : public bridge::PanoramaViewInfoManagerProtocol {
public:
    explicit PanoramaViewInfoRecorder(CallLog& calls) : _calls(calls) {}

    void setVisible(bool visible, const std::string& viewName) override {
        _calls.add("setVisible", visible, viewName);
    }
    bool isVisible(const std::string& viewName) const override {
        _calls.add("isVisible", viewName);
        return false;
    }
    void forceRefresh(const std::string& viewName) override {
        _calls.add("forceRefresh", viewName);
    }
    void setViewport(const std::string& viewName, CGRect rect,
                     std::shared_ptr<openapi::NativeEventDelegate> view) override {
        _calls.add("setViewport", viewName, text(rect), view ? "view" : "none");
    }

private:
    CallLog& _calls;
};

}  // namespace

// All recorders write to the same log, which keeps the order of calls across managers: a camera
// move followed by a GUI call gives two rows in that order. Each protocol name must be distinct,
// because emplace leaves an existing entry in place and would silently ignore a second recorder
// under the same name.
RecordingMapManagers::RecordingMapManagers() : _next(std::make_shared<RecordingEngineInterface>()) {
    _recorders.emplace(bridge::MapCameraManagerProtocol::kName,
                       std::make_shared<CameraRecorder>(_calls, camera));
    _recorders.emplace(bridge::MapViewInfoManagerProtocol::kName,
                       std::make_shared<ViewInfoRecorder>(_calls));
    _recorders.emplace(bridge::MapGlobalAttributeManagerProtocol::kName,
                       std::make_shared<AttributeRecorder>(_calls));
    _recorders.emplace(bridge::MapSystemLayerManagerProtocol::kName,
                       std::make_shared<SystemLayerRecorder>(_calls));
    _recorders.emplace(bridge::MapMultitouchNavigationManagerProtocol::kName,
                       std::make_shared<NavigationRecorder>(_calls));
    _recorders.emplace(bridge::MapTrackingManagerProtocol::kName,
                       std::make_shared<TrackingRecorder>(_calls));
    _recorders.emplace(bridge::MapGuiManagerProtocol::kName, std::make_shared<GuiRecorder>(_calls));
    _recorders.emplace(bridge::PanoramaManagerProtocol::kName,
                       std::make_shared<PanoramaRecorder>(_calls));
    _recorders.emplace(bridge::PanoramaViewInfoManagerProtocol::kName,
                       std::make_shared<PanoramaViewInfoRecorder>(_calls));
}

RecordingMapManagers::~RecordingMapManagers() = default;

std::shared_ptr<bridge::APIManagerProtocol> RecordingMapManagers::getManagerProtocol(
    std::string_view name) {
    const auto recorder = _recorders.find(name);
    // A known name gives the same recorder each time, and the request itself leaves no row. Other
    // names are passed to `_next`, whose rows land in its own log; their order relative to the
    // rows here cannot be read from either log.
    return recorder != _recorders.end() ? recorder->second : _next->getManagerProtocol(name);
}

// Builds a map named "map" on the given managers; only the size of its rect is set, the origin
// keeps its default. Rows caused by the construction itself stay in the log ahead of the test's
// own.
std::shared_ptr<openapi::ZarvoMap> MakeRecordedMap(
    const std::shared_ptr<RecordingMapManagers>& managers, platform::CGSize size) {
    // The cast is not checked at run time. It relies on createMapviewWithName handing back a
    // ZarvoMap under a more general type.
    return std::static_pointer_cast<openapi::ZarvoMap>(
        openapi::LanInterface::createMapviewWithName("map", {.size = size}, managers));
}

// Same as MakeRecordedMap for a panorama view. Its name is "pano", so its rows can be told from
// those of "map" when both views use the same managers.
std::shared_ptr<openapi::Vialook> MakeRecordedVialook(
    const std::shared_ptr<RecordingMapManagers>& managers, platform::CGSize size) {
    return std::static_pointer_cast<openapi::Vialook>(
        openapi::LanInterface::createVialookWithName("pano", {.size = size}, managers));
}

}  // namespace zarvo::test
