#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "zarvo/common/Log.h"
#include "zarvo/openapi/view/NativeEventDelegate.h"

namespace zarvo::bridge {

/// Knows the public object of each view by the view's name, without keeping it alive. The
/// controller owns it. Main thread only.
class NativeConnector {
public:
    NativeConnector() = default;
    ~NativeConnector() { common::log2Debug(common::kApiTag, "NativeConnector dealloc"); }
    NativeConnector(const NativeConnector&) = delete;
    NativeConnector& operator=(const NativeConnector&) = delete;

    void setDelegate(std::weak_ptr<openapi::NativeEventDelegate> delegate,
                     const std::string& viewName) {
        _delegates.insert_or_assign(viewName, std::move(delegate));
    }

    void removeDelegateForView(const std::string& viewName) { _delegates.erase(viewName); }

    /// Null when the view has none, or no longer.
    [[nodiscard]] std::shared_ptr<openapi::NativeEventDelegate> getDelegate(
        const std::string& viewName) const {
        const auto entry = _delegates.find(viewName);
        return entry == _delegates.end() ? nullptr : entry->second.lock();
    }

private:
    std::unordered_map<std::string, std::weak_ptr<openapi::NativeEventDelegate>> _delegates;
};

}  // namespace zarvo::bridge
