#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/protocol/EngineInterfaceProtocol.h"
#include "zarvo/openapi/animation/AnimationEffects.h"
#include "zarvo/openapi/geo/MapPoint.h"
#include "zarvo/openapi/gui/GuiComponents.h"
#include "zarvo/openapi/gui/GuiTypes.h"
#include "zarvo/platform/Geometry.h"

namespace zarvo::bridge {

/// What the bridge reads of a widget fixed on the screen when it builds the engine's widget.
struct SpriteGuiContent {
    std::string name{};
    std::shared_ptr<openapi::GuiLayout> main{};
    std::int64_t zOrder = 0;
    openapi::GuiAlignment origin{};
    /// In points.
    platform::CGPoint position{};
    /// In radians.
    double orientation = 0;
};

/// What the bridge reads of a widget standing on a map point when it builds the engine's widget.
struct InfoWindowContent {
    std::string name{};
    std::int64_t zOrder = 0;
    std::shared_ptr<openapi::GuiImage> body{};
    std::shared_ptr<openapi::GuiImage> tail{};
    /// In pixels at 2 pixels a point.
    platform::CGPoint bodyOffset{};
    std::optional<openapi::MapPoint> position{};
};

/// Reads a public widget as it is when it is called; it holds the widget. The bridge calls it in
/// the frame that builds the engine's widget, so what the host sets before then counts.
template <class Content>
using GuiReader = std::function<Content()>;

/// The widgets of map views: the host's sprites and info windows, their animators, and the scale
/// bar and compass. Changes reach the engine in a later frame, reading the widget objects then;
/// questions are answered at once from what has reached it. Widget names are the public ones.
class MapGuiManagerProtocol : public APIManagerProtocol {
public:
    static constexpr std::string_view kName = "MapGuiManagerProtocol";

    // Layers, scale bar and compass.
    virtual void setSpriteGuiLayerVisible(bool visible, const std::string& viewName) = 0;
    [[nodiscard]] virtual bool getSpriteGuiLayerVisible(const std::string& viewName) const = 0;
    virtual void clearAllSprites(const std::string& viewName) = 0;
    virtual void setInfoWindowLayerVisible(bool visible, const std::string& viewName) = 0;
    [[nodiscard]] virtual bool getInfoWindowLayerVisible(const std::string& viewName) const = 0;
    virtual void clearAllInfoWindows(const std::string& viewName) = 0;
    virtual void showScaleBar(const std::string& viewName) = 0;
    virtual void hideScaleBar(const std::string& viewName) = 0;
    /// The offset is in points, inward from the aligned edge.
    virtual void setScaleBarPosition(openapi::GuiAlignment origin, platform::CGPoint offset,
                                     const std::string& viewName) = 0;
    virtual void setScaleBarAutoDisappear(bool on, const std::string& viewName) = 0;
    virtual void setScaleBarFadeInOutOptions(openapi::FadeInOutOptions options,
                                             const std::string& viewName) = 0;
    virtual void showCompass(const std::string& viewName) = 0;
    virtual void hideCompass(const std::string& viewName) = 0;
    virtual void setCompassPosition(openapi::GuiAlignment origin, platform::CGPoint offset,
                                    const std::string& viewName) = 0;

    // Sprites. Create and update also show.
    virtual void createSpriteGui(GuiReader<SpriteGuiContent> gui, const std::string& viewName) = 0;
    virtual void updateSpriteGui(GuiReader<SpriteGuiContent> gui, const std::string& viewName) = 0;
    virtual void removeSpriteGui(const std::string& name, const std::string& viewName) = 0;
    virtual void showSpriteGui(const std::string& name, const std::string& viewName) = 0;
    virtual void hideSpriteGui(const std::string& name, const std::string& viewName) = 0;
    virtual void setSpriteGuiZOrder(const std::string& name, std::int32_t zOrder,
                                    const std::string& viewName) = 0;
    virtual void setSpriteGuiOrigin(const std::string& name, openapi::GuiAlignment origin,
                                    const std::string& viewName) = 0;
    /// In points.
    virtual void setSpriteGuiPosition(const std::string& name, platform::CGPoint position,
                                      const std::string& viewName) = 0;
    virtual void setSpriteGuiOrientation(const std::string& name, double radians,
                                         const std::string& viewName) = 0;
    [[nodiscard]] virtual bool getSpriteGuiIsShow(const std::string& name,
                                                  const std::string& viewName) const = 0;

    // Info windows. Create and update also show.
    virtual void createInfoWindow(GuiReader<InfoWindowContent> gui,
                                  const std::string& viewName) = 0;
    virtual void updateInfoWindow(GuiReader<InfoWindowContent> gui,
                                  const std::string& viewName) = 0;
    virtual void removeInfoWindow(const std::string& name, const std::string& viewName) = 0;
    /// With `autoMove` the camera first brings the window into view over 300 ms; with `callback`
    /// the camera callback is reported once it is there.
    virtual void showInfoWindow(const std::string& name, bool autoMove, bool callback,
                                const std::string& viewName) = 0;
    virtual void hideInfoWindow(const std::string& name, const std::string& viewName) = 0;
    virtual void moveInfoWindow(const std::string& name, const openapi::MapPoint& at,
                                std::uint64_t duration, const std::string& viewName) = 0;
    virtual void setInfoWindowZOrder(const std::string& name, std::int32_t zOrder,
                                     const std::string& viewName) = 0;
    virtual void setInfoWindowPosition(const std::string& name, const openapi::MapPoint& position,
                                       const std::string& viewName) = 0;
    [[nodiscard]] virtual bool getInfoWindowIsShow(const std::string& name,
                                                   const std::string& viewName) const = 0;

    // Info-window animators and animated images. A GUI type of 0 is a sprite, any other an info
    // window.
    virtual void createInfoWindowAnimator(const std::string& animatorID,
                                          openapi::AnimationInterpolation interpolation,
                                          float pixelHeight, bool hideAtStop,
                                          const std::string& viewName) = 0;
    virtual void removeInfoWindowAnimator(const std::string& animatorID,
                                          const std::string& viewName) = 0;
    virtual void clearAllInfoWindowAnimators(const std::string& viewName) = 0;
    virtual void addInfoWindows(std::vector<std::string> names, const std::string& animatorID,
                                const std::string& viewName) = 0;
    virtual void clearAllInfoWindowsInAnimator(const std::string& animatorID,
                                               const std::string& viewName) = 0;
    virtual void startAnimator(const std::string& animatorID, const std::string& viewName) = 0;
    virtual void stopAnimator(const std::string& animatorID, const std::string& viewName) = 0;
    [[nodiscard]] virtual bool getIsStartAnimator(const std::string& animatorID,
                                                  const std::string& viewName) const = 0;
    virtual void startAnimationBitmap(const std::string& componentID, const std::string& guiName,
                                      std::int64_t guiType, const std::string& viewName) = 0;
    virtual void resumeAnimationBitmap(const std::string& componentID, const std::string& guiName,
                                       std::int64_t guiType, const std::string& viewName) = 0;
    virtual void pauseAnimationBitmap(const std::string& componentID, const std::string& guiName,
                                      std::int64_t guiType, const std::string& viewName) = 0;
    virtual void stopAnimationBitmap(const std::string& componentID, const std::string& guiName,
                                     std::int64_t guiType, const std::string& viewName) = 0;
};

}  // namespace zarvo::bridge
