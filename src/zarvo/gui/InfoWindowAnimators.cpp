/*
 * Runs one appearance animation over a set of info windows. Windows are added while the animator
 * stands still; a start shows them, puts them at progress zero and then calls the subclass hook,
 * and updates place them from there on. A stop lets the subclass undo its changes, hides the
 * windows if that was asked for, and empties the set.
 */
#include "zarvo/gui/InfoWindowAnimators.h"

#include "zarvo/app/AppInfo.h"
#include "zarvo/app/IAppEngine.h"

namespace zarvo::app::api::gui {

void InfoWindowAnimatorBase::addInfoWindow(const std::shared_ptr<IInfoWindow>& window) {
    if (isStart() || !window) return;
    _windows.push_back(window);
    _initializeWindow(window);
}

void InfoWindowAnimatorBase::clearInfoWindows() {
    if (isStart()) return;
    _windows.clear();
}

void InfoWindowAnimatorBase::_doStart() {
    for (const auto& window : _windows)
        window->show();
    _doUpdate(0.0F);
    _start();
}

void InfoWindowAnimatorBase::_doStop() {
    _stop();
    if (_hideAtStop) {
        for (const auto& window : _windows)
            window->hide();
    }
    // Emptied last, since the subclass hook and the hiding both walk this list.
    _windows.clear();
}

InfoWindowDropAnimator::InfoWindowDropAnimator(IAppEngine* engine, view::IRenderView* view,
                                               const InfoWindowDropAnimationData& data)
    : InfoWindowAnimatorBase(engine, view, data.id, data.interpolation),
      _pixelHeight(data.pixelHeight) {
    _setHideAtStop(data.hideAtStop);
}

void InfoWindowDropAnimator::_doUpdate(float progress) {
    if (!_view || !_engine) return;
    const float density = _engine->getAppInfo().graphicsDeviceInfo.displayScale;
    // The lift shrinks linearly: 500 pixels at density 2 give 1000 at progress 0, 250 at 0.75 and
    // 0 at 1.
    const double drop = (1.0 - progress) * _pixelHeight * density;
    // Only where the windows are drawn is lifted, so that one moved while it falls lands on its
    // new anchor.
    for (const auto& window : _windows) {
        window->setDropLift(drop);
    }
}

void InfoWindowDropAnimator::_stop() {
    for (const auto& window : _windows) {
        window->setDropLift(0.0);
    }
}

NullInfoWindowAnimator::NullInfoWindowAnimator(IAppEngine* engine, view::IRenderView* view)
    : InfoWindowAnimatorBase(engine, view, "", {.duration = 0, .repeat = 1}) {}

}  // namespace zarvo::app::api::gui
