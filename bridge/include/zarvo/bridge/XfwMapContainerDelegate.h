#pragma once
#pragma GCC visibility push(default)

#include "zarvo/platform/UITouch.h"

namespace zarvo::bridge {

/// Sees the raw touches on a container view, whether or not the map took them. The container holds
/// it weakly, so the host keeps it alive. Calls come on the main thread, from inside the call that
/// brings the touches to the container.
class XfwMapContainerDelegate {
public:
    virtual ~XfwMapContainerDelegate() = default;

    virtual void touchesBegan(const platform::TouchSet&) {}
    virtual void touchesMoved(const platform::TouchSet&) {}
    virtual void touchesEnded(const platform::TouchSet&) {}
    virtual void touchesCancelled(const platform::TouchSet&) {}
};

}  // namespace zarvo::bridge

#pragma GCC visibility pop
