#include "zarvo/app/api/ApiManagerBase.h"

#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/config/IViewManager.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api {

ApiManagerBase::ApiManagerBase(IAppEngine* engine, view::IRenderView* view, std::string name)
    : _engine(engine), _view(view), _name(std::move(name)) {}

void ApiManagerBase::initialize() {
    if (std::exchange(_initialized, true)) return;
    _visibility = _view->subscribe(view::ViewEvent::VisibilityChanged, this,
                                   &ApiManagerBase::_onChangedRenderViewVisible);
    _doInitialize();
}

void ApiManagerBase::release() {
    if (!_initialized || !_view) return;
    disable();
    _initialized = false;
    _doRelease();
    _visibility.reset();
    _view = nullptr;
    _engine = nullptr;
    _released.markReleased();
}

void ApiManagerBase::enable() {
    if (!std::exchange(_enabled, true)) _doEnable();
}

void ApiManagerBase::disable() {
    if (!_enabled) return;
    _doDisable();
    _enabled = false;
}

void ApiManagerBase::_onChangedRenderViewVisible(const base::event::Event& event) {
    if (event.sender != _view) return;
    if (_view->getVisible()) {
        enable();
    } else {
        disable();
    }
}

std::shared_ptr<IApiManager> ApiManagerBase::_Find(const IAppEngine* engine,
                                                   const view::IRenderView* view,
                                                   const std::string& name) {
    if (!engine || !view) return nullptr;
    const auto viewManager = engine->getViewManager(*view);
    return viewManager ? viewManager->getApiManager(name) : nullptr;
}

}  // namespace zarvo::app::api
