#pragma once

#include <functional>
#include <utility>

namespace zarvo::platform {

/// Keeps a callback registered. Dropping it, also from inside the callback, ends the calls.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : _cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : _cancel(std::exchange(other._cancel, nullptr)) {}
    ~Subscription() { invalidate(); }

    Subscription& operator=(Subscription&& other) noexcept {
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
