/*
 * Plays a list of frames by writing them over one texture rectangle, driven by the engine's update
 * event. start, pause, resume and stop go through _listen, which sets the flag and leaves it to
 * _followFrames to add or remove the update listener. onUpdate writes at most one frame per call,
 * counts finished passes and calls stop after the last one. Due times are read on the object's own
 * timer, so starting or continuing play sets _nextFrameTime anew.
 */
#include "zarvo/gui/component/AnimationBitmap.h"

#include <algorithm>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/common/Log.h"
#include "zarvo/graphics/texture/ITexture.h"
#include "zarvo/gui/GuiBase.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/PixelFormatConverter.h"

namespace zarvo::app::api::gui::component {

namespace {

constexpr const char* kTag = "XfwCore";

enum class AnimationEvent : std::uint32_t {
    Started = 4,
    Stopped = 5,
    Paused = 6,
    Resumed = 7,
};

}  // namespace

AnimationBitmap::AnimationBitmap(GuiBase* owner, std::string id) : Bitmap(owner, std::move(id)) {
    _name = "AnimationBitmap";
    _collisionable = true;
    _updateListener = base::event::makeListener(this, &AnimationBitmap::onUpdate);
    _timer.start();
    // Called by its qualified name from this constructor, because a virtual call made while the
    // base constructor runs would not reach this override.
    AnimationBitmap::_initializeEvents();
}

AnimationBitmap::~AnimationBitmap() {
    _listen(false);
}

void AnimationBitmap::_initializeEvents() {
    Bitmap::_initializeEvents();
    const std::pair<app::event::GuiApplicationEvent*, AnimationEvent> events[] = {
        {&_startEvent, AnimationEvent::Started},
        {&_stopEvent, AnimationEvent::Stopped},
        {&_pauseEvent, AnimationEvent::Paused},
        {&_resumeEvent, AnimationEvent::Resumed}};
    for (const auto& [event, type] : events) {
        *event = _event;
        event->type = static_cast<std::uint32_t>(type);
    }
}

void AnimationBitmap::setAnimation(const std::vector<std::shared_ptr<image::ImageData>>& frames) {
    std::vector<std::shared_ptr<image::ImageData>> kept;
    for (const auto& frame : frames) {
        if (IsDrawableImage(frame)) kept.push_back(frame);
    }
    _currentFrame = 0;
    // With no drawable frame left the old image stays, while _frameCount drops to 0 and start then
    // does nothing.
    if (!kept.empty()) setImage(kept.front());
    _frames = std::move(kept);
    _frameCount = static_cast<std::uint32_t>(_frames.size());
    _passesDone = 0;
}

void AnimationBitmap::setRepeatCount(std::int64_t count) {
    _repeatCount = count < 0 ? 0U : static_cast<std::uint32_t>(count);
    _passesDone = 0;
}

void AnimationBitmap::_listen(bool listen) {
    IAppEngine* engine = _owner ? _owner->getEngine() : nullptr;
    _listening = listen && engine && _updateListener;
    _followFrames();
}

void AnimationBitmap::_followFrames() {
    IAppEngine* engine = _owner ? _owner->getEngine() : nullptr;
    const bool follow = _listening && engine && _updateListener && _owner->isShow();
    // Comparing with _following keeps the listener from being added twice, or removed when it was
    // not added, so repeated calls change nothing.
    if (follow == _following) return;
    if (follow) {
        engine->addEventListener(EngineEvent::Update, _updateListener);
    } else if (engine && _updateListener) {
        engine->removeEventListener(EngineEvent::Update, _updateListener);
    }
    _following = follow;
}

void AnimationBitmap::_doPanelShown() {
    // The frames due while the panel was hidden are not made up for.
    if (_listening && !_following) {
        _nextFrameTime = static_cast<std::uint64_t>(_timer.getElapsedTime()) + _frameInterval;
    }
    _followFrames();
}

void AnimationBitmap::_fire(const app::event::GuiApplicationEvent& event) {
    if (_fireEvents) dispatch(event);
}

void AnimationBitmap::start() {
    if (_frameCount < 2) return;
    _listen(true);
    // Read before the flag changes: a start on an animation that has already begun keeps its frame
    // and pass count and reports resume instead of start.
    const bool wasStarted = _started;
    if (!_started) {
        _currentFrame = 0;
        _passesDone = 0;
    }
    _nextFrameTime = static_cast<std::uint64_t>(_timer.getElapsedTime()) + _frameInterval;
    _started = true;
    _fire(wasStarted ? _resumeEvent : _startEvent);
}

void AnimationBitmap::pause() {
    if (_frameCount < 2 || !_listening) return;
    _listen(false);
    // _started stays true, which lets resume tell a paused animation from a stopped one and go on
    // from the same frame.
    _paused = true;
    _fire(_pauseEvent);
}

void AnimationBitmap::resume() {
    if (_frameCount < 2 || _listening || !_started || !_paused || _finished()) return;
    _listen(true);
    _paused = false;
    _nextFrameTime = static_cast<std::uint64_t>(_timer.getElapsedTime()) + _frameInterval;
    _fire(_resumeEvent);
}

void AnimationBitmap::stop() {
    if (_frameCount < 2) return;
    _listen(false);
    if (_started || _paused) _fire(_stopEvent);
    _started = false;
}

std::shared_ptr<image::ImageData> AnimationBitmap::_fitted(
    const std::shared_ptr<image::ImageData>& frame) const {
    using image::PixelFormat;
    using image::PixelFormatConverter;
    std::shared_ptr<image::ImageData> rgba = frame;
    if (frame->getPixelFormat() != PixelFormat::RGBA) {
        rgba = std::make_shared<image::ImageData>(frame->getSize(), PixelFormat::RGBA);
        switch (frame->getPixelFormat()) {
            case PixelFormat::RGB: PixelFormatConverter::RGBtoRGBA(rgba.get(), *frame); break;
            case PixelFormat::Gray: PixelFormatConverter::GrayToRGBA(rgba.get(), *frame); break;
            default: return nullptr;
        }
    }
    // A negative side becomes 0 before the cast, which would otherwise turn it into a huge
    // unsigned size.
    const auto width = static_cast<unsigned int>(std::max(_atlasRect.width, 0));
    const auto height = static_cast<unsigned int>(std::max(_atlasRect.height, 0));
    if (width == 0 || height == 0) return nullptr;
    if (rgba->getWidth() == width && rgba->getHeight() == height) return rgba;
    // A larger frame would overwrite the neighbours in the atlas, and a smaller one would leave
    // the last frame showing around it.
    auto fitted = std::make_shared<image::ImageData>(width, height, PixelFormat::RGBA);
    fitted->fillColor(image::Color(0));
    fitted->fillBitmap(*rgba, fitted->getBounds(), {0, 0});
    return fitted;
}

void AnimationBitmap::onUpdate(const base::event::Event&) {
    if (!_owner || !_owner->isShow()) {
        common::log2Error(kTag, "unreachable code.");
        return;
    }
    const auto now = static_cast<std::uint64_t>(_timer.getElapsedTime());
    if (now < _nextFrameTime) return;
    if (_owner->isTextureUpdatable() && _currentFrame < _frames.size()) {
        const auto& frame = _frames[_currentFrame++];
        // The index has already moved on, so a frame that cannot be fitted is passed over and the
        // previous one stays visible.
        if (const auto fitted = _fitted(frame)) _updateTexture(fitted);
    }
    if (_currentFrame >= _frameCount) {
        _currentFrame = 0;
        ++_passesDone;
        // _finished subtracts 1 in unsigned arithmetic: a count of 4 ends play once 3 < 4, after
        // the fourth pass, while 0 wraps to the largest value, which no pass count exceeds.
        if (_finished()) stop();
    }
    // Adding to the due time, not to now, keeps the pace: with 33 ms, a frame due at 100 but
    // handled at 110 is followed by one due at 133, not 143.
    _nextFrameTime += _frameInterval;
}

void AnimationBitmap::release() {
    Bitmap::release();
    _listen(false);
    // Dropped only after _listen(false), which needs the pointer to take the listener off the
    // engine.
    _updateListener.reset();
    _frames.clear();
}

}  // namespace zarvo::app::api::gui::component
