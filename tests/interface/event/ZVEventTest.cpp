/*
 * Checks the order and lifetime rules of an event by letting handlers append letters to one
 * string, so that the string shows who ran and when.
 */
#include <string>

#include <gtest/gtest.h>

#include "zarvo/openapi/event/ZVEvent.h"

namespace zarvo::openapi {
namespace {

struct Listener {
    void hear(const char& letter) { heard += letter; }
    std::string heard;
};

TEST(ZVEvent, CallsEveryKindOfHandlerInOrderWhileItsTargetLives) {
    ZVEvent<char> event;
    const auto listener = std::make_shared<Listener>();
    auto shortLived = std::make_shared<int>();
    event.addHandler(listener, &Listener::hear);
    // Resetting shortLived later silences this handler, which shows that the event does not keep a
    // target alive.
    event.addHandler(shortLived, [&](char) { listener->hear('s'); });
    event.addHandler(listener, [](Listener& self, char) { self.hear('l'); });

    event.raise('1');
    shortLived.reset();
    event.raise('2');

    EXPECT_EQ(listener->heard, "1sl2l");
}

TEST(ZVEvent, ChangesDuringARaisingCountFromTheNext) {
    ZVEvent<char> event;
    const auto listener = std::make_shared<Listener>();
    EventHandle first, second;
    first = event.addHandler(listener, [&](char) {
        // Disposing second does not stop it in the raising under way, so it still adds the 1. The
        // handler added here waits for the next raising and adds the n.
        first->dispose();
        second->dispose();
        event.addHandler(listener, [&](char) { listener->hear('n'); });
    });
    second = event.addHandler(listener, &Listener::hear);

    event.raise('1');
    event.raise('2');

    EXPECT_EQ(listener->heard, "1n");
}

TEST(ZVEvent, HandlerMayDestroyTheEventAndItsHandleOutlivesIt) {
    auto event = std::make_unique<ZVEvent<char>>();
    const auto listener = std::make_shared<Listener>();
    // The handler after this one must still run, so raise cannot depend on the event once handlers
    // have started.
    const auto handle = event->addHandler(listener, [&](char) { event.reset(); });
    event->addHandler(listener, &Listener::hear);

    event->raise('1');
    handle->dispose();

    EXPECT_EQ(listener->heard, "1");
}

}  // namespace
}  // namespace zarvo::openapi
