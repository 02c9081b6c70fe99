#pragma once

#include <mutex>
#include <string>
#include <utility>

#include "zarvo/app/api/IApiObject.h"
#include "zarvo/base/concurrency/Spinlock.h"
#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
#include "zarvo/common/ReleasedCalls.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::app {
class IAppEngine;
}

namespace zarvo::app::api {

/// The life cycle of IApiObject, carried out through four hooks.
///
/// `_doInitialize` and `_doRelease`, and `_doDisable` on the way to it, run under the object's
/// lock, so they must not call its `initialize`, `enable`, `release` or `isInitialize`. Every hook
/// has to cope with a `_doInitialize` that threw halfway.
template <class I = IApiObject>
class ApiObjectBase : public base::object::ObjectBase<I> {
public:
    void initialize() override {
        const std::lock_guard guard(_lifeCycleLock);
        if (std::exchange(_initialized, true)) return;
        try {
            _doInitialize();
        } catch (...) {
            common::log2Error(common::kCoreTag, "fail to initialize %s",
                              common::LogText(_id).c_str());
        }
    }

    void release() override {
        const std::lock_guard guard(_lifeCycleLock);
        if (!_initialized || !_view) return;
        try {
            ApiObjectBase::disable();
            _initialized = false;
            _doRelease();
            _view = nullptr;
            _engine = nullptr;
            _released.markReleased();
        } catch (...) {
            common::log2Error(common::kCoreTag, "fail to release %s", common::LogText(_id).c_str());
        }
    }

    void enable() override {
        if (!isInitialize() || std::exchange(_enabled, true)) return;
        _doEnable();
    }

    void disable() override {
        if (std::exchange(_enabled, false)) _doDisable();
    }

    [[nodiscard]] bool isEnable() const override { return _enabled; }

    [[nodiscard]] bool isInitialize() const override {
        const std::lock_guard guard(_lifeCycleLock);
        return _initialized;
    }

    [[nodiscard]] const std::string& getId() const override { return _id; }

protected:
    ApiObjectBase(IAppEngine* engine, view::IRenderView* view, std::string id)
        : _engine(engine), _view(view), _id(std::move(id)) {}

    /// True once released, when the view and engine are gone: the call then answers nothing, and
    /// the first such call is told once.
    [[nodiscard]] bool _refuseReleased(const char* call) const {
        return _released.isReleased() && _released.refuse(("object \"" + _id + "\"").c_str(), call);
    }

    virtual void _doInitialize() {}
    virtual void _doRelease() {}
    virtual void _doEnable() {}
    virtual void _doDisable() {}

    IAppEngine* _engine;       ///< Null once released.
    view::IRenderView* _view;  ///< Null once released.

private:
    std::string _id;
    common::ReleasedCalls _released;
    mutable base::concurrency::Spinlock _lifeCycleLock;
    bool _enabled = false;
    bool _initialized = false;
};

}  // namespace zarvo::app::api
