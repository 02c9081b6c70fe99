#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "zarvo/base/event/EventListener.h"
#include "zarvo/base/toolkit/TimerT.h"
#include "zarvo/gui/component/Bitmaps.h"

namespace zarvo::app::api::gui::component {

/// An image that shows its frames one after another, by writing each over its own rectangle of
/// the panel's texture. It reports start (4), stop (5), pause (6) and resume (7). While its panel
/// is hidden it does not follow the frames, and it goes on from where it was when the panel is
/// shown.
class AnimationBitmap final : public Bitmap {
public:
    AnimationBitmap(GuiBase* owner, std::string id);
    ~AnimationBitmap() override;

    /// Empty frames are left out. The first frame is the image the panel packs.
    void setAnimation(const std::vector<std::shared_ptr<image::ImageData>>& frames);
    void setFrameInterval(std::uint32_t milliseconds) { _frameInterval = milliseconds; }
    /// 0, or a negative count, plays without end.
    void setRepeatCount(std::int64_t count);

    void start();
    void pause();
    void resume();
    void stop();
    [[nodiscard]] bool isStarted() const { return _started; }
    [[nodiscard]] bool isPaused() const { return _paused; }
    [[nodiscard]] std::uint32_t getCurrentFrame() const { return _currentFrame; }
    [[nodiscard]] std::uint32_t getFrameCount() const { return _frameCount; }

    void onUpdate(const base::event::Event& event);
    void release() override;
    void _setFireEvent(bool fire) { _fireEvents = fire; }

protected:
    void _initializeEvents() override;
    void _doPanelShown() override;
    void _doPanelHidden() override { _followFrames(); }

private:
    void _listen(bool listen);
    /// Registers the update listener while the animation runs and its panel is shown.
    void _followFrames();
    void _fire(const app::event::GuiApplicationEvent& event);
    [[nodiscard]] bool _finished() const { return _repeatCount - 1U < _passesDone; }
    /// The frame as it fits the atlas rectangle, in RGBA.
    [[nodiscard]] std::shared_ptr<image::ImageData> _fitted(
        const std::shared_ptr<image::ImageData>& frame) const;

    base::toolkit::Timer _timer;
    std::shared_ptr<base::event::EventListener> _updateListener;
    std::vector<std::shared_ptr<image::ImageData>> _frames;
    std::uint32_t _frameInterval = 33;
    std::uint64_t _nextFrameTime = 0;
    std::uint32_t _currentFrame = 0;
    std::uint32_t _frameCount = 0;
    std::uint32_t _repeatCount = 4;
    std::uint32_t _passesDone = 0;
    /// The animation runs, shown or not.
    bool _listening = false;
    /// The update listener is registered.
    bool _following = false;
    app::event::GuiApplicationEvent _startEvent;
    app::event::GuiApplicationEvent _stopEvent;
    app::event::GuiApplicationEvent _pauseEvent;
    app::event::GuiApplicationEvent _resumeEvent;
    bool _started = false;
    bool _paused = false;
    bool _fireEvents = true;
};

}  // namespace zarvo::app::api::gui::component
