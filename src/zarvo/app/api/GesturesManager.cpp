/*
 * Passes a view's touches and the engine's input ticks on to a set of gesture recognisers.
 * Initialising builds the set on the board, enabling subscribes to the ticks that drive
 * updateTimer, and disabling ends them and resets the recognisers. Without a board the set stays
 * null, and the calls that would reach it are skipped.
 */
#include "zarvo/app/api/GesturesManager.h"

#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/input/touch/recognizer/ExclusiveRotateZoomTiltRecognizer.h"
#include "zarvo/app/input/touch/recognizer/GestureRecognizerManager.h"
#include "zarvo/app/input/touch/recognizer/LongTapAndDragGestureRecognizer.h"
#include "zarvo/app/input/touch/recognizer/LongTapGestureRecognizer.h"
#include "zarvo/app/input/touch/recognizer/PanGestureRecognizer.h"
#include "zarvo/app/input/touch/recognizer/TapAndPanGestureRecognizer.h"
#include "zarvo/app/input/touch/recognizer/TapGestureRecognizer.h"
#include "zarvo/graphics/device/GraphicsDeviceInfo.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api {

using namespace input::touch;

namespace {

template <class Recognizer, class... Arguments>
void install(GestureRecognizerManager& manager, float dpi, Arguments... arguments) {
    // Registers in the order of the calls, so the sequence in installRecognizers is the sequence
    // in the manager.
    manager.addRecognizer(std::make_shared<Recognizer>(manager, dpi, arguments...));
}

void installRecognizers(GestureRecognizerManager& manager, float dpi) {
    constexpr unsigned int kPanFingerCount = 1;
    constexpr bool kImmediate = true;

    install<PanGestureRecognizer>(manager, dpi, kPanFingerCount);
    install<ExclusiveRotateZoomTiltRecognizer>(manager, dpi);
    // The gestures that claim a second press come before the single tap, which they cancel.
    install<TapAndPanGestureRecognizer>(manager, dpi);
    install<TapGestureRecognizer>(manager, dpi, TapType::OneFingerDoubleTap, kImmediate);
    install<TapGestureRecognizer>(manager, dpi, TapType::TwoFingerSingleTap, kImmediate);
    // Not immediate, unlike the other taps: it waits for the timer, because a second press may
    // still make it part of another gesture.
    install<TapGestureRecognizer>(manager, dpi, TapType::OneFingerSingleTap, !kImmediate);
    install<LongTapGestureRecognizer>(manager, dpi);
    install<LongTapAndDragGestureRecognizer>(manager, dpi);
}

}  // namespace

GesturesManager::GesturesManager(IAppEngine* engine, view::IRenderView* view,
                                 std::shared_ptr<TouchEventManager> board)
    : ApiManager(engine, view), _board(std::move(board)) {}

void GesturesManager::_doInitialize() {
    if (!_board) return;
    _recognizers = std::make_shared<GestureRecognizerManager>(_board);
    // The dpi is read once, at initialisation, and handed to the recognisers as a plain number.
    installRecognizers(*_recognizers, _view->getGraphicsDevice()->getInfo().dpi);
}

void GesturesManager::_doRelease() {
    // Another copy of the pointer may outlive the reset, such as the one held by a running
    // onTouchEvent, so the manager is told to release and not merely let go.
    if (_recognizers) _recognizers->releaseInstance();
    _recognizers.reset();
    _board.reset();
}

void GesturesManager::_doEnable() {
    _onInputUpdate =
        _engine->subscribe(EngineEvent::InputUpdate, this, &GesturesManager::updateTimer);
}

void GesturesManager::_doDisable() {
    // The ticks end before the reset, so that no timer runs on for a gesture that is being
    // dropped.
    _onInputUpdate.reset();
    resetTouchEvents();
}

bool GesturesManager::onTouchEvent(TouchEventPhase phase, int id, const TouchPoints& points) {
    // A copy, here and below: the host may remove the view when it hears of a tap.
    if (const auto recognizers = _recognizers) recognizers->onTouchEvent(phase, id, points);
    // Lets the listeners that follow get the event too.
    return false;
}

void GesturesManager::updateTimer() {
    if (const auto recognizers = _recognizers) recognizers->updateTimer();
}

void GesturesManager::resetTouchEvents() {
    if (_recognizers) _recognizers->resetAll();
}

void GesturesManager::enableGesture(GestureType type) {
    // Before initialisation or without a board the switch is dropped, not remembered for later.
    if (_recognizers) _recognizers->enable(type);
}

void GesturesManager::disableGesture(GestureType type) {
    if (_recognizers) _recognizers->disable(type);
}

bool GesturesManager::isEnabled(GestureType type) const {
    // Also false while there are no recognisers.
    return _recognizers && _recognizers->isEnabled(type);
}

}  // namespace zarvo::app::api
