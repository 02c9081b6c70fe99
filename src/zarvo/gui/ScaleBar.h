#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "zarvo/base/event/EventListener.h"
#include "zarvo/base/toolkit/TimeInterpolatorT.h"
#include "zarvo/base/toolkit/TimerT.h"
#include "zarvo/gui/Sprite.h"
#include "zarvo/gui/SpriteGuiBase.h"

namespace zarvo::app::api::gui {

namespace component {
class Bitmap;
}

/// Milliseconds.
struct FadeInOutOption {
    std::uint32_t fadeInTime = 1000;
    std::uint32_t fadeOutTime = 1000;
    /// How long the bar stays after the camera height last changed.
    std::uint32_t retentionTime = 5000;
};

class IScaleBar : public ISprite {
public:
    virtual void setAutoDisappear(bool autoDisappear) = 0;
    virtual void setFadeInOutOption(const FadeInOutOption& option) = 0;
    /// The gestures whose camera moves bring the bar up.
    virtual void addLinkageGesture(std::int32_t gesture) = 0;
    virtual void removeLinkageGesture(std::int32_t gesture) = 0;
};

/// The scale bar's screen panel: right end, stretched body, left end and the label above them.
class ScaleBarGui final : public SpriteGuiBase {
public:
    using SpriteGuiBase::SpriteGuiBase;

    /// Recomputes the bar for the current camera.
    void updateScaleBar();
    void updateViewTransform() override;

    /// The length of a level's bar in metres and its label.
    [[nodiscard]] static std::pair<std::uint32_t, std::string> RoundLength(double rawMetres);
    [[nodiscard]] std::uint32_t getLength() const { return _length; }
    [[nodiscard]] const std::string& getLabelText() const { return _labelText; }
    /// The bar's length on the screen, in pixels.
    [[nodiscard]] float getPixelLength() const { return _pixelLength; }

protected:
    void _doInitialize() override;
    void _doRelease() override {}
    void _doShow() override;
    void _doHide() override {}
    void _doOnResize() override;

private:
    void _makePerLevelInfo();
    void _reset();
    [[nodiscard]] int _clampedLevel(int level) const;

    std::vector<std::shared_ptr<image::ImageData>> _labelImages;
    std::vector<std::uint32_t> _levelLengths;
    std::vector<std::string> _labelTexts;
    std::shared_ptr<component::Bitmap> _body;
    std::shared_ptr<component::Bitmap> _leftEnd;
    std::shared_ptr<component::Bitmap> _rightEnd;
    std::shared_ptr<component::Bitmap> _label;
    float _referenceWidth = 100.0F;
    double _lastHeight = -1000.0;
    int _lastLevel = -10;
    int _cachedMaxLevel = -1;
    int _cachedTileResolution = -1;
    std::uint32_t _length = 0;
    std::string _labelText;
    float _pixelLength = 0.0F;
};

/// The built-in scale bar, which fades in when the map is zoomed and out after a while.
class ScaleBar final : public PanelSpriteBase<IScaleBar, ScaleBarGui> {
public:
    static constexpr const char* kId = "system_scale_bar";

    enum class State : std::int32_t { Hidden = 0, FadingIn = 1, Visible = 2, FadingOut = 3 };

    ScaleBar(IAppEngine* engine, view::IRenderView* view, IInternalLayer* layer);
    ~ScaleBar() override;

    void setAutoDisappear(bool autoDisappear) override;
    void setFadeInOutOption(const FadeInOutOption& option) override;
    void addLinkageGesture(std::int32_t gesture) override { _linkageGestures.insert(gesture); }
    void removeLinkageGesture(std::int32_t gesture) override { _linkageGestures.erase(gesture); }

    [[nodiscard]] const std::shared_ptr<ScaleBarGui>& getPanel() const { return _panel; }
    [[nodiscard]] float getAlpha() const { return _alpha; }
    [[nodiscard]] State getState() const { return _state; }

    void onCameraUpdated(const base::event::Event& event);
    void onBeginMove(const base::event::Event& event);
    void onChangedCameraTilting(const base::event::Event& event);
    void onResizeViewport(const base::event::Event& event);

protected:
    void _doInitialize() override;
    void _doRelease() override;
    void _doShow() override;
    void _doHide() override;
    /// The orientation is kept and not drawn.
    void _updateRoll() override {}

private:
    void _listenToFrames();
    void _stopListeningToFrames();
    void _resetState();
    void _updateTiltState();
    void _fadeInStep();
    void _setAlpha(float alpha);
    void _requestDrawing();

    std::shared_ptr<base::event::EventListener> _cameraUpdateListener;
    std::shared_ptr<base::event::EventListener> _beginMoveListener;
    std::shared_ptr<base::event::EventListener> _tiltListener;
    std::shared_ptr<base::event::EventListener> _resizeListener;
    std::set<std::int32_t> _linkageGestures;
    base::toolkit::TimeInterpolatorT<float> _fadeIn;
    base::toolkit::TimeInterpolatorT<float> _fadeOut;
    base::toolkit::Timer _retentionTimer;
    FadeInOutOption _option{};
    float _alpha = 0.0F;
    double _lastHeight = 0.0;
    bool _autoDisappear = true;
    bool _tilted = false;
    State _state = State::Hidden;
    bool _listeningToFrames = false;
    bool _listening = false;
    scene::node::camera::ICamera* _listenedCamera = nullptr;
};

}  // namespace zarvo::app::api::gui
