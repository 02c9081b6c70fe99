#pragma once

#include <map>
#include <span>

#include "zarvo/app/input/touch/ITouchEventManager.h"
#include "zarvo/app/input/touch/TapPoint.h"
#include "zarvo/base/concurrency/Spinlock.h"
#include "zarvo/base/event/EventDispatcherBase.h"
#include "zarvo/base/toolkit/RectangleT.h"

namespace zarvo::app {
class IAppEngine;
}
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::app::input::touch {

/// The gesture board with its writing side. The engine makes one with every render view.
class TouchEventManager final : public base::event::EventDispatcherBase<ITouchEventManager> {
public:
    using StateMap = std::map<GestureType, RecognizerState>;

    /// Either may be null, for a board that stands alone.
    TouchEventManager(IAppEngine* engine, view::IRenderView* view) : _engine(engine), _view(view) {}

    bool isProcessing(GestureType type) override;
    const EventInfo& getEventInfo() const override { return _info; }
    GestureType getTapType() const override { return _tapType; }
    bool isFirstTouchStarted() const override { return _firstTouch.started; }
    bool isFirstTouchEnded() const override { return _firstTouch.ended; }
    Vector2f getFirstTouchPoint() const override;
    void getLock() override { _lock.lock(); }
    void releaseLock() override { _lock.unlock(); }
    void finishWrite() override { ++_info.writeCount; }
    void finishRead() override;
    void clearSucceeded() override;

    /// Cancelled for a gesture that was never written.
    [[nodiscard]] RecognizerState getState(GestureType type) const;
    [[nodiscard]] bool isStarted(GestureType type) const;
    [[nodiscard]] bool isFinished(GestureType type) const;
    [[nodiscard]] const StateMap& getStateMap() const { return _states; }
    [[nodiscard]] base::toolkit::RectangleT<int> getViewport() const;
    /// Where the touch receiver has the first finger, written to the error log as well; the
    /// index is not consulted.
    [[nodiscard]] Vector2f getTouchPoint(int index) const;

    // Writers that take the lock themselves.
    void setState(GestureType type, RecognizerState state);
    /// Reports a tap for this frame; a one-finger single tap also becomes the view's tap event.
    /// Throws std::logic_error for a gesture that is no tap.
    void setTapPos(std::span<const TapPoint> taps, GestureType type);
    void initPan(const Vector2f& start, double timeStamp);
    void addPan(const Vector2f& step, double timeStamp);
    void initLongTapAndDrag(const Vector2f& start);
    void addLongTapAndDrag(const Vector2f& step);
    void initRotation(const Vector2f& center, float fingerDistance);
    /// `angle` is the whole turn so far, as `value` is for the zoom and the tilt.
    void addRotation(float angle, const Vector2f& center, float fingerDistance);
    void initZoom(float value, const Vector2f& center);
    void addZoom(float value, const Vector2f& center);
    void initTilt(const Vector2f& center);
    void addTilt(float value);

    // Writers whose caller holds the lock.
    void setTouchCenterPosLocked(const Vector2f& center) { _info.touchCenter = center; }
    void resetTouchCenterPosLocked() { _info.touchCenter = kNoPosition; }
    void setTouchPointCount(int count) { _info.touchPointCount = count; }
    void startFirstTouch(int id);
    /// Ignores every finger but the first.
    void endFirstTouch(int id, const Vector2f& position);
    /// Forgets the states and the touch centre.
    void resetAll();

private:
    struct FirstTouch {
        int id = kNoTouchId;
        bool started = false;
        bool ended = false;
        Vector2f endPosition{};
    };

    /// What the readers have been told of a pan or drag, so that its last movement is not lost when
    /// it comes in the same frame as the lift.
    class MovementReport {
    public:
        /// `sequence` tells the gesture from the one before, which may have started on the same
        /// pixel.
        bool isDue(bool running, bool ended, std::uint32_t sequence, const Vector2f& delta);

    private:
        /// Of the last ended gesture reported; the board counts from 1.
        std::uint32_t _endedSequence = 0;
        /// The last movement passed on, and of which gesture: that of another tells nothing of
        /// how far this one has gone.
        std::uint32_t _deltaSequence = 0;
        Vector2f _delta;
    };

    [[nodiscard]] bool _hasTap(GestureType type) const;

    IAppEngine* _engine;
    view::IRenderView* _view;

    EventInfo _info;
    StateMap _states;
    GestureType _tapType = GestureType::None;
    FirstTouch _firstTouch;
    MovementReport _panReport;
    MovementReport _dragReport;
    base::concurrency::Spinlock _lock;
};

}  // namespace zarvo::app::input::touch
