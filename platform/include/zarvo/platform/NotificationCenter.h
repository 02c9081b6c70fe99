#pragma once
#pragma GCC visibility push(default)

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "zarvo/platform/Registration.h"
#include "zarvo/platform/Visibility.h"

namespace zarvo::platform {

struct Notification {
    std::string_view name{};

    /// The sender, to compare with; null when the notification names none.
    const void* object = nullptr;
};

/// Hands named notifications to their observers inside the posting call, oldest observer first.
/// Main thread only.
class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    /// Observes a name from one sender, or from any when `object` is null.
    Registration addObserver(std::string_view name, const void* object, Handler handler);

    void post(std::string_view name, const void* object = nullptr);

private:
    struct Observers;

    ZARVO_LIBRARY_ONLY NotificationCenter();
    ~NotificationCenter();

    std::unique_ptr<Observers> _observers;
};

}  // namespace zarvo::platform

#pragma GCC visibility pop
