#include "zarvo/gui/InfoWindowAnimators.h"

#include "zarvo/app/AppInfo.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/view/IRenderView.h"
#include "zarvo/view/ShownPosition.h"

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
    _windows.clear();
}

InfoWindowDropAnimator::InfoWindowDropAnimator(IAppEngine* engine, view::IRenderView* view,
                                               const InfoWindowDropAnimationData& data)
    : InfoWindowAnimatorBase(engine, view, data.id, data.interpolation),
      _pixelHeight(data.pixelHeight) {
    _setHideAtStop(data.hideAtStop);
}

void InfoWindowDropAnimator::_initializeWindow(const std::shared_ptr<IInfoWindow>& window) {
    _initialData.push_back(window->getPosition());
}

void InfoWindowDropAnimator::clearInfoWindows() {
    if (isStart()) return;
    InfoWindowAnimatorBase::clearInfoWindows();
    // Windows added later must not take the places of these.
    _initialData.clear();
}

void InfoWindowDropAnimator::_doUpdate(float progress) {
    if (!_view || !_engine) return;
    const float density = _engine->getAppInfo().graphicsDeviceInfo.displayScale;
    const double drop = (1.0 - progress) * _pixelHeight * density;
    for (std::size_t i = 0; i < _windows.size() && i < _initialData.size(); ++i) {
        Vector2d screen = _view->project2d(_initialData[i]);
        screen.y -= drop;
        // A window lifted above the horizon stands in the air over its anchor, where it is drawn.
        _windows[i]->setPosition(view::GetPositionShownAt(*_view, screen, _initialData[i]));
    }
}

void InfoWindowDropAnimator::_stop() {
    for (std::size_t i = 0; i < _windows.size() && i < _initialData.size(); ++i) {
        _windows[i]->setPosition(_initialData[i]);
    }
    _initialData.clear();
}

NullInfoWindowAnimator::NullInfoWindowAnimator(IAppEngine* engine, view::IRenderView* view)
    : InfoWindowAnimatorBase(engine, view, "", {.duration = 0, .repeat = 1}) {}

}  // namespace zarvo::app::api::gui
