/*
 * Declares a widget interface in which each call names the view it is meant for. The class adds no
 * data members: widgets are addressed by public name, animators by ID, and animated images by
 * component ID together with the widget that holds them. A widget or animator has to be created
 * before other calls can find it. Single setters change the engine object in place, while an
 * update replaces it as a whole.
 */
#pragma once

#include "bridge/module/APIManager.h"
#include "bridge/protocol/MapGuiManagerProtocol.h"

namespace zarvo::app::api::gui::component {
// Declared here so that users of this header need no engine widget headers. That is enough to name
// the member pointer in _controlAnimation; the source file includes the full class, which it needs
// to form such pointers and call through them.
class AnimationBitmap;
}

namespace zarvo::bridge {

/// MapGuiManagerProtocol on the views' engine widget managers. Engine widgets are named "sg_" or
/// "iw_" followed by the public name.
class MapGuiManager final : public MapGuiManagerProtocol, protected APIManager {
public:
    using APIManager::APIManager;

    void setSpriteGuiLayerVisible(bool visible, const std::string& viewName) override;
    [[nodiscard]] bool getSpriteGuiLayerVisible(const std::string& viewName) const override;
    void clearAllSprites(const std::string& viewName) override;
    void setInfoWindowLayerVisible(bool visible, const std::string& viewName) override;
    [[nodiscard]] bool getInfoWindowLayerVisible(const std::string& viewName) const override;
    void clearAllInfoWindows(const std::string& viewName) override;
    void showScaleBar(const std::string& viewName) override;
    void hideScaleBar(const std::string& viewName) override;
    // `offset` is in host points and is scaled for the named view, so the same numbers suit views
    // of different scale.
    void setScaleBarPosition(openapi::GuiAlignment origin, platform::CGPoint offset,
                             const std::string& viewName) override;
    void setScaleBarAutoDisappear(bool on, const std::string& viewName) override;
    void setScaleBarFadeInOutOptions(openapi::FadeInOutOptions options,
                                     const std::string& viewName) override;
    void showCompass(const std::string& viewName) override;
    void hideCompass(const std::string& viewName) override;
    void setCompassPosition(openapi::GuiAlignment origin, platform::CGPoint offset,
                            const std::string& viewName) override;
    // The reader may be called after this function has returned, so whatever it refers to must
    // live until the posted work has run.
    void createSpriteGui(GuiReader<SpriteGuiContent> gui, const std::string& viewName) override;
    // Meant for changes that the single setters below do not cover, such as new components. It
    // finds the sprite to replace by the name in the content, so a sprite whose content changes
    // its name is not found under the old one.
    void updateSpriteGui(GuiReader<SpriteGuiContent> gui, const std::string& viewName) override;
    void removeSpriteGui(const std::string& name, const std::string& viewName) override;
    void showSpriteGui(const std::string& name, const std::string& viewName) override;
    void hideSpriteGui(const std::string& name, const std::string& viewName) override;
    void setSpriteGuiZOrder(const std::string& name, std::int32_t zOrder,
                            const std::string& viewName) override;
    void setSpriteGuiOrigin(const std::string& name, openapi::GuiAlignment origin,
                            const std::string& viewName) override;
    void setSpriteGuiPosition(const std::string& name, platform::CGPoint position,
                              const std::string& viewName) override;
    void setSpriteGuiOrientation(const std::string& name, double radians,
                                 const std::string& viewName) override;
    [[nodiscard]] bool getSpriteGuiIsShow(const std::string& name,
                                          const std::string& viewName) const override;
    void createInfoWindow(GuiReader<InfoWindowContent> gui, const std::string& viewName) override;
    // The reader has to outlive the call here too, and the window to replace is again found by the
    // name in the content.
    void updateInfoWindow(GuiReader<InfoWindowContent> gui, const std::string& viewName) override;
    void removeInfoWindow(const std::string& name, const std::string& viewName) override;
    // `autoMove` asks for a camera move before the window is shown. `callback` is passed on with
    // that move and has no use without it.
    void showInfoWindow(const std::string& name, bool autoMove, bool callback,
                        const std::string& viewName) override;
    void hideInfoWindow(const std::string& name, const std::string& viewName) override;
    // Timed counterpart of setInfoWindowPosition. `duration` is wider than the engine's type, so
    // very long values are held to what 32 signed bits can express.
    void moveInfoWindow(const std::string& name, const openapi::MapPoint& at,
                        std::uint64_t duration, const std::string& viewName) override;
    void setInfoWindowZOrder(const std::string& name, std::int32_t zOrder,
                             const std::string& viewName) override;
    void setInfoWindowPosition(const std::string& name, const openapi::MapPoint& position,
                               const std::string& viewName) override;
    [[nodiscard]] bool getInfoWindowIsShow(const std::string& name,
                                           const std::string& viewName) const override;
    void createInfoWindowAnimator(const std::string& animatorID,
                                  openapi::AnimationInterpolation interpolation, float pixelHeight,
                                  bool hideAtStop, const std::string& viewName) override;
    void removeInfoWindowAnimator(const std::string& animatorID,
                                  const std::string& viewName) override;
    void clearAllInfoWindowAnimators(const std::string& viewName) override;
    // Takes public names, without the engine prefix. One call can add many windows to the same
    // animator.
    void addInfoWindows(std::vector<std::string> names, const std::string& animatorID,
                        const std::string& viewName) override;
    void clearAllInfoWindowsInAnimator(const std::string& animatorID,
                                       const std::string& viewName) override;
    void startAnimator(const std::string& animatorID, const std::string& viewName) override;
    void stopAnimator(const std::string& animatorID, const std::string& viewName) override;
    [[nodiscard]] bool getIsStartAnimator(const std::string& animatorID,
                                          const std::string& viewName) const override;
    // `guiType` says where `guiName` is looked up: 0 means a sprite, any other value an info
    // window. The same rule holds for resume, pause and stop below. If the widget has no animated
    // image of that ID, the call does nothing.
    void startAnimationBitmap(const std::string& componentID, const std::string& guiName,
                              std::int64_t guiType, const std::string& viewName) override;
    void resumeAnimationBitmap(const std::string& componentID, const std::string& guiName,
                               std::int64_t guiType, const std::string& viewName) override;
    void pauseAnimationBitmap(const std::string& componentID, const std::string& guiName,
                              std::int64_t guiType, const std::string& viewName) override;
    void stopAnimationBitmap(const std::string& componentID, const std::string& guiName,
                             std::int64_t guiType, const std::string& viewName) override;

private:
    /// Makes the call on the widget's animated image of that ID, if it has one.
    void _controlAnimation(const std::string& componentID, const std::string& guiName,
                           std::int64_t guiType, const std::string& viewName,
                           void (app::api::gui::component::AnimationBitmap::*control)());
};

}  // namespace zarvo::bridge
