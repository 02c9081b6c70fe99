#pragma once

#include <memory>
#include <set>
#include <vector>

#include "zarvo/app/input/touch/TouchEventManager.h"
#include "zarvo/app/input/touch/recognizer/IGestureRecognizer.h"
#include "zarvo/base/toolkit/SteadyClock.h"

namespace zarvo::app::input::touch {

/// How a pan ended.
struct GestureInfo {
    double time = 0.0;        ///< Of the manager's clock.
    double pathLength = 0.0;  ///< In pixels.
};

/// Feeds a view's touch events to its recognisers in the order they were added, which is also their
/// precedence: one can cancel another before that sees the event. The view's gestures manager owns
/// it; whoever feeds it keeps it alive during the call, because a tap reaches the host.
///
/// Rotate, Zoom and Tilt share a recogniser, so each of them addresses all three.
class GestureRecognizerManager {
public:
    explicit GestureRecognizerManager(std::shared_ptr<TouchEventManager> board);

    /// Enables and appends it, unless there is one of its type.
    void addRecognizer(const std::shared_ptr<IGestureRecognizer>& recognizer);
    /// Takes the recogniser's own type.
    void removeRecognizer(GestureType type);
    /// Null if there is none, and the operations by type then do nothing.
    [[nodiscard]] std::shared_ptr<IGestureRecognizer> getGestureRecognizer(GestureType type) const;
    /// Drops the recognisers and the board.
    void releaseInstance();

    void enable(GestureType type);
    void disable(GestureType type);
    [[nodiscard]] bool isEnabled(GestureType type) const;
    void cancelGesture(GestureType type);
    /// Makes the gesture sit out that many milliseconds from the last touch event.
    void setSkipGestureTime(GestureType type, double duration);

    /// Fingers whose press it has not seen, since it was consumed or came before a reset, are
    /// ignored.
    void onTouchEvent(TouchEventPhase phase, int id, const TouchPoints& points);
    void updateTimer();
    /// Ends every gesture and forgets the fingers.
    void resetAll();

    /// Has every recogniser start afresh with the event being fed.
    void setResetAllOnce(bool reset) { _resetOnce = reset; }
    /// While set, the pan swallows movement.
    void setPanDelay() { _panDelay = true; }
    void clearPanDelay() { _panDelay = false; }
    [[nodiscard]] bool hasPanDelay() const { return _panDelay; }
    void setGestureInfo(const GestureInfo& info) { _gestureInfo = info; }
    [[nodiscard]] const GestureInfo& getGestureInfo() const { return _gestureInfo; }

    /// The milliseconds from its creation to the last touch event.
    [[nodiscard]] double getTime() const { return _time; }
    [[nodiscard]] unsigned int getCurrentTouchCount() const {
        return static_cast<unsigned int>(_fingers.size());
    }
    [[nodiscard]] const std::shared_ptr<TouchEventManager>& getTouchEventManager() const {
        return _board;
    }

private:
    /// The points of the fingers it follows, in the storage of the last event.
    [[nodiscard]] TouchPoints _followedPoints(const TouchPoints& points);
    void _deliver(const TouchEvent& event);
    /// Each recogniser gets the time and the event, until one asks for a reset.
    void _feedUntilResetRequested(const TouchEvent& event);
    /// After the reset, every recogniser gets the same event again, untimed.
    void _feedAgain(const TouchEvent& event);
    void _resetRecognizers();
    void _recordOnBoard(const TouchEvent& event);

    std::shared_ptr<TouchEventManager> _board;
    std::vector<std::shared_ptr<IGestureRecognizer>> _recognizers;
    std::set<int> _fingers;
    /// Kept from one event to the next, so that moving fingers need no new storage.
    TouchPoints _spareEventPoints;

    const base::toolkit::SteadyClock::time_point _creationTime = base::toolkit::SteadyClock::now();
    double _time = 0.0;
    GestureInfo _gestureInfo;
    bool _panDelay = false;
    bool _resetOnce = false;
};

}  // namespace zarvo::app::input::touch
