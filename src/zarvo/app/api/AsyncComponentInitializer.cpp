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
        _deferred = std::make_unique<Request>(std::move(request));
    }
}

void AsyncComponentInitializer::_doEnable() {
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

}  // namespace zarvo::app::api
