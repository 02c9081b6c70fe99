#pragma once
#pragma GCC visibility push(default)

#include <functional>
#include <utility>

namespace zarvo::platform {

/// Keeps a callback registered; whoever holds it owns the registration. Dropping it, also from
/// inside the callback, ends the calls. Drop it on the thread of what it registers with: the run
/// loop and the notification centre belong to the main thread.
class [[nodiscard]] Registration {
public:
    Registration() = default;
    explicit Registration(std::function<void()> cancel) : _cancel(std::move(cancel)) {}
    Registration(Registration&& other) noexcept : _cancel(std::exchange(other._cancel, nullptr)) {}
    ~Registration() { invalidate(); }

    Registration& operator=(Registration&& other) noexcept {
        if (this != &other) {
            invalidate();
            _cancel = std::exchange(other._cancel, nullptr);
        }
        return *this;
    }

    void invalidate() {
        if (const auto cancel = std::exchange(_cancel, nullptr)) cancel();
    }

    explicit operator bool() const { return static_cast<bool>(_cancel); }

private:
    std::function<void()> _cancel;
};

}  // namespace zarvo::platform

#pragma GCC visibility pop
