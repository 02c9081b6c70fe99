#pragma once
#pragma GCC visibility push(default)

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/openapi/animation/AnimationEffects.h"
#include "zarvo/openapi/animation/Animator.h"
#include "zarvo/openapi/gui/GuiWidgets.h"
#include "zarvo/openapi/view/Layer.h"
#include "zarvo/platform/Visibility.h"

namespace zarvo::openapi {

/// One drop-in animation of info windows: started, each window falls from its effect's height
/// (in points) onto its place along the effect's curve, as often as it repeats, then the animator
/// stops by itself and forgets its windows. The windows and the running state live in the engine;
/// `start` and the rest take effect in a later frame, `isStart` reads the engine at once.
/// GuiManager makes and holds it; once removed there, or once the view is gone, it does nothing.
/// Main thread only.
class InfoWindowAnimator final : public Animator {
public:
    InfoWindowAnimator(std::weak_ptr<ViewBase> view, std::string animatorID)
        : _view(std::move(view)), _animatorID(std::move(animatorID)) {}

    [[nodiscard]] const std::string& animatorID() const override { return _animatorID; }
    void start() override;
    void stop() override;
    /// By name; the engine ignores additions while the animator runs.
    void addInfoWindow(const std::shared_ptr<InfoWindow>& window);
    void addInfoWindows(const std::vector<std::shared_ptr<InfoWindow>>& windows);
    void clearAllInfoWindows();
    /// False once the view is gone.
    [[nodiscard]] bool isStart() const override;

    /// Null once the view is gone.
    [[nodiscard]] std::shared_ptr<ViewBase> view() const { return _view.lock(); }
    void setView(std::weak_ptr<ViewBase> view) { _view = std::move(view); }

private:
    std::weak_ptr<ViewBase> _view;
    std::string _animatorID;
};

/// What the two widget layers share: the widgets by name, each name taken once (a second widget of
/// that name stays detached), attached while they are held. GuiManager makes and holds the two
/// layers of its view; the host cannot make one. Main thread only.
template <class Widget>
class GuiLayerBase : public Layer {
public:
    GuiLayerBase(std::shared_ptr<bridge::MapGuiManagerProtocol> manager,
                 std::weak_ptr<ViewBase> view)
        : _manager(std::move(manager)), _view(std::move(view)) {}

    /// Read from the engine at once; visible by default. Hiding keeps the widgets.
    [[nodiscard]] bool visible() const override;
    void setVisible(bool visible) override;
    /// Also removes the widgets from the engine.
    void clear();
    /// Detaches the widgets and leaves the engine's in place.
    void removeAllItems() override;

protected:
    void _add(const std::shared_ptr<Widget>& widget);
    void _remove(const std::string& guiName);
    [[nodiscard]] std::shared_ptr<Widget> _get(const std::string& guiName) const;
    [[nodiscard]] bool _exists(const std::string& guiName) const {
        return _guiItems.contains(guiName);
    }
    [[nodiscard]] std::vector<std::shared_ptr<Widget>> _getAll() const;

private:
    std::map<std::string, std::shared_ptr<Widget>> _guiItems;
    std::shared_ptr<bridge::MapGuiManagerProtocol> _manager;
    std::weak_ptr<ViewBase> _view;
};

/// The widgets fixed on the screen.
class SpriteGuiLayer final : public GuiLayerBase<SpriteGui> {
public:
    using GuiLayerBase::GuiLayerBase;

    void addSpriteGui(const std::shared_ptr<SpriteGui>& gui) { _add(gui); }
    void removeSpriteGui(const std::shared_ptr<SpriteGui>& gui) {
        if (gui) _remove(gui->name());
    }
    void removeSpriteGui(const std::string& guiName) { _remove(guiName); }
    [[nodiscard]] std::shared_ptr<SpriteGui> getSpriteGui(const std::string& guiName) const {
        return _get(guiName);
    }
    [[nodiscard]] bool isSpriteGuiExist(const std::string& guiName) const {
        return _exists(guiName);
    }
    [[nodiscard]] std::vector<std::shared_ptr<SpriteGui>> getAllSpriteGuis() const {
        return _getAll();
    }
};

/// The widgets that stand on map points.
class InfoWindowLayer final : public GuiLayerBase<InfoWindow> {
public:
    using GuiLayerBase::GuiLayerBase;

    void addInfoWindow(const std::shared_ptr<InfoWindow>& gui) { _add(gui); }
    void removeInfoWindow(const std::shared_ptr<InfoWindow>& gui) {
        if (gui) _remove(gui->name());
    }
    void removeInfoWindow(const std::string& guiName) { _remove(guiName); }
    [[nodiscard]] std::shared_ptr<InfoWindow> getInfoWindow(const std::string& guiName) const {
        return _get(guiName);
    }
    [[nodiscard]] bool isInfoWindowExist(const std::string& guiName) const {
        return _exists(guiName);
    }
    [[nodiscard]] std::vector<std::shared_ptr<InfoWindow>> getAllInfoWindows() const {
        return _getAll();
    }
};

/// The host's widgets of one map view: the sprite layer, the info-window layer and the info-window
/// animators. ZarvoMap makes it and holds it as long as the view lives; main thread only.
///
///     auto sprite = SpriteGui::create("zoom");
///     auto plus = GuiButton::create("plus");
///     plus->setImage(plusImage);
///     sprite->addChild(plus);
///     sprite->setOrigin({VerticalAlign::bottom, HorizontalAlign::right});
///     map.getGuiManager()->spriteGuiLayer()->addSpriteGui(sprite);
class GuiManager final {
public:
    GuiManager(const GuiManager&) = delete;
    GuiManager& operator=(const GuiManager&) = delete;

    /// Null after the view is gone.
    [[nodiscard]] const std::shared_ptr<SpriteGuiLayer>& spriteGuiLayer() const {
        return _spriteGuiLayer;
    }
    [[nodiscard]] const std::shared_ptr<InfoWindowLayer>& infoWindowLayer() const {
        return _infoWindowLayer;
    }

    /// An ID that is taken gives the animator that has it, whatever the effect.
    std::shared_ptr<InfoWindowAnimator> addInfoWindowAnimator(
        const std::string& animatorID, const InfoWindowAnimationEffect& effect);
    void removeInfoWindowAnimator(const std::string& animatorID);
    void clearAllInfoWindowAnimators();
    [[nodiscard]] std::shared_ptr<InfoWindowAnimator> getInfoWindowAnimator(
        const std::string& animatorID) const;

private:
    friend class ZarvoMap;

    explicit GuiManager(std::weak_ptr<ViewBase> view);
    ZARVO_LIBRARY_ONLY void dispose();
    ZARVO_LIBRARY_ONLY [[nodiscard]] std::shared_ptr<GuiBase> getGuiWithGuiName(
        const std::string& guiName) const;
    ZARVO_LIBRARY_ONLY [[nodiscard]] std::string _viewName() const;

    // ZarvoMap's built-in widgets.
    ZARVO_LIBRARY_ONLY void showScaleBar();
    ZARVO_LIBRARY_ONLY void hideScaleBar();
    ZARVO_LIBRARY_ONLY void setScaleBarPosition(GuiAlignment origin, CGPoint position);
    ZARVO_LIBRARY_ONLY void setScaleBarAutoDisappear(bool autoDisappear);
    ZARVO_LIBRARY_ONLY void setScaleBarFadeInOutOptions(FadeInOutOptions options);
    ZARVO_LIBRARY_ONLY void showCompass();
    ZARVO_LIBRARY_ONLY void hideCompass();
    ZARVO_LIBRARY_ONLY void setCompassPosition(GuiAlignment origin, CGPoint position);

    std::weak_ptr<ViewBase> _view;
    std::shared_ptr<bridge::MapGuiManagerProtocol> _manager;
    std::shared_ptr<SpriteGuiLayer> _spriteGuiLayer;
    std::shared_ptr<InfoWindowLayer> _infoWindowLayer;
    std::map<std::string, std::shared_ptr<InfoWindowAnimator>> _animators;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
