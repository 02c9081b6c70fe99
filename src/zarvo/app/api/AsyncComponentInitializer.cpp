/*
 * Runs the initialisation of new components through PendingRequests, followed by the install
 * callback, at once while the object is enabled and otherwise as soon as it becomes so. A request
 * made too early waits in _deferred until enabling moves it out and posts it; release cancels the
 * posted requests and drops the waiting one. The lazy variant creates its initialiser at the first
 * change and tracks its owner's calls in _enabled until then.
 */
#include "zarvo/app/api/AsyncComponentInitializer.h"

#include <utility>

namespace zarvo::app::api {

AsyncComponentInitializer::AsyncComponentInitializer(IAppEngine* engine, view::IRenderView* view,
                                                     std::string id)
    : ApiObjectBase(engine, view, std::move(id)) {}

void AsyncComponentInitializer::initializeComponent(std::shared_ptr<IApiObject> components,
                                                    std::function<void()> install,
                                                    std::string jobName) {
    Request request{std::move(components), std::move(install), std::move(jobName)};
    if (isEnable()) {
        _post(std::move(request));
    } else {
        // Deferring A and then B destroys A, so A's install never runs.
        _deferred = std::make_unique<Request>(std::move(request));
    }
}

void AsyncComponentInitializer::_doEnable() {
    // The exchange empties _deferred before the post, so enabling again does not post the same
    // request twice.
    if (const auto request = std::exchange(_deferred, nullptr)) _post(std::move(*request));
}

void AsyncComponentInitializer::_doRelease() {
    _requests.cancelAll();
    _deferred.reset();
}

void AsyncComponentInitializer::_post(Request request) {
    _requests.post(
        *_engine, [components = std::move(request.components)] { components->initialize(); },
        std::move(request.install), std::move(request.jobName));
}

void LazyComponentInitializer::initializeComponent(IAppEngine* engine, view::IRenderView* view,
                                                   const std::string& id,
                                                   std::shared_ptr<IApiObject> components,
                                                   std::function<void()> install,
                                                   std::string jobName) {
    if (!_initializer) {
        _initializer = std::make_unique<AsyncComponentInitializer>(engine, view, id);
        // Comes before enable, which does nothing on an object that is not yet initialised.
        _initializer->initialize();
        if (_enabled) _initializer->enable();
    }
    _initializer->initializeComponent(std::move(components), std::move(install),
                                      std::move(jobName));
}

void LazyComponentInitializer::enable() {
    _enabled = true;
    if (_initializer) _initializer->enable();
}

void LazyComponentInitializer::disable() {
    _enabled = false;
    if (_initializer) _initializer->disable();
}

void LazyComponentInitializer::release() {
    _enabled = false;
    if (_initializer) _initializer->release();
}

}  // namespace zarvo::app::api
