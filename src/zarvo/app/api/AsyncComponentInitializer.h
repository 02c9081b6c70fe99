#pragma once

#include <functional>
#include <memory>
#include <string>

#include "zarvo/app/api/ApiObjectBase.h"
#include "zarvo/app/api/PendingRequests.h"

namespace zarvo::app::api {

/// Builds a map object's new components on the background thread after a change of its data or
/// style. The object owns it and drives its life cycle along with its own.
class AsyncComponentInitializer final : public ApiObjectBase<> {
public:
    AsyncComponentInitializer(IAppEngine* engine, view::IRenderView* view, std::string id);

    /// Initialises `components`, then runs `install` on the frame thread unless the initialiser
    /// was released meanwhile. While it is not enabled, only the latest request is kept for later.
    void initializeComponent(std::shared_ptr<IApiObject> components, std::function<void()> install,
                             std::string jobName);

private:
    struct Request {
        std::shared_ptr<IApiObject> components;
        std::function<void()> install;
        std::string jobName;
    };

    void _doEnable() override;
    void _doRelease() override;
    void _post(Request request);

    PendingRequests _requests;
    /// Held apart, since every label and shape has an initialiser and few ever wait.
    std::unique_ptr<Request> _deferred;
};

/// An AsyncComponentInitializer made on the first change, for objects of which there are many and
/// most never change. Its owner drives it as it would the initialiser itself, on the frame thread,
/// and the one made later starts out as enabled or not as the owner has left it.
class LazyComponentInitializer {
public:
    void initializeComponent(IAppEngine* engine, view::IRenderView* view, const std::string& id,
                             std::shared_ptr<IApiObject> components, std::function<void()> install,
                             std::string jobName);

    void enable();
    void disable();
    void release();

private:
    std::unique_ptr<AsyncComponentInitializer> _initializer;
    bool _enabled = false;
};

}  // namespace zarvo::app::api
