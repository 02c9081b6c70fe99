#include "zarvo/platform/NotificationCenter.h"

#include <utility>

#include "platform/loop/Registry.h"

namespace zarvo::platform {
namespace {

struct Observer {
    std::string name;
    const void* object = nullptr;
    NotificationCenter::Handler handler;

    bool wants(const Notification& notification) const {
        return name == notification.name && (!object || object == notification.object);
    }
};

}  // namespace

struct NotificationCenter::Observers : Registry<Observer> {};

NotificationCenter::NotificationCenter() : _observers(std::make_unique<Observers>()) {}

NotificationCenter::~NotificationCenter() = default;

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

Registration NotificationCenter::addObserver(std::string_view name, const void* object,
                                             Handler handler) {
    return _observers->add({std::string(name), object, std::move(handler)});
}

void NotificationCenter::post(std::string_view name, const void* object) {
    const Notification notification{name, object};
    _observers->forEach([&](const Observer& observer) {
        if (observer.wants(notification)) observer.handler(notification);
    });
}

}  // namespace zarvo::platform
