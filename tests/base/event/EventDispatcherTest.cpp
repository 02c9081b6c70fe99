#include <gtest/gtest.h>

#include "zarvo/base/event/EventDispatcherBase.h"

namespace zarvo::base::event {
namespace {

enum class Signal { Moved = 3, Tapped = 7 };

class EventDispatcher : public testing::Test {
public:
    void hearEvent(const Event& event) { heard += std::to_string(event.argument); }
    void hearPayload(const Event&, const std::shared_ptr<object::IObject>& object) {
        payload = object;
    }

protected:
    /// Adds a listener that notes its name and then does `action`.
    std::shared_ptr<EventListener> add(
        char name, std::function<void()> action = [] {}, Signal type = Signal::Moved) {
        auto listener = makeListener([this, name, action] {
            heard += name;
            action();
        });
        source->addEventListener(type, listener);
        return listener;
    }

    /// The names of the listeners that one dispatch calls.
    std::string fire(Signal type = Signal::Moved) {
        heard.clear();
        source->dispatch(Event(source.get(), type, 5));
        return heard;
    }

    std::shared_ptr<IEventDispatcher> source = std::make_shared<EventDispatcherBase<>>();
    std::string heard;
    std::shared_ptr<object::IObject> payload;
};

TEST_F(EventDispatcher, CallsListenersOfTheTypeInOrderOncePerRegistration) {
    const auto a = add('a');
    source->addEventListener(Signal::Moved, std::shared_ptr<EventListener>());
    const auto b = add('b');
    add(
        'x', [] {}, Signal::Tapped);
    source->addEventListener(3, a);
    EXPECT_EQ(fire(), "aba");
    EXPECT_GT(b->getHandle(), a->getHandle());

    source->removeEventListener(Signal::Moved, a);
    source->removeEventListener(Signal::Tapped, b);
    source->removeEventListener(99, b);
    EXPECT_EQ(fire(), "b");

    source->deactivateDispatch();
    EXPECT_EQ(fire(), "");
    source->activateDispatch();
    EXPECT_EQ(fire(), "b");
}

TEST_F(EventDispatcher, KeepsPlainAndPayloadListenersApart) {
    const auto plain = source->subscribe(Signal::Moved, this, &EventDispatcher::hearEvent);
    const auto withPayload = makeListener(this, &EventDispatcher::hearPayload);
    source->addEventListener(Signal::Moved, withPayload);
    const auto object = std::make_shared<object::ObjectBase<>>();

    source->dispatch(Event(nullptr, Signal::Moved), object);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(fire(), "5");
    EXPECT_EQ(payload, object);

    source->removeEventListener(Signal::Moved, withPayload);
    source->dispatch(Event(nullptr, Signal::Moved), nullptr);
    EXPECT_EQ(payload, object);
}

TEST_F(EventDispatcher, DefersChangesToTheRunningTypeOnly) {
    std::shared_ptr<EventListener> a, b;
    a = add('a', [&] {
        source->removeEventListener(Signal::Moved, a);
        source->removeEventListener(Signal::Moved, b);
        source->removeEventListener(Signal::Moved, add('d'));
        add(
            'x', [] {}, Signal::Tapped);
        source->dispatch(Event(nullptr, Signal::Tapped));
    });
    b = add('b');
    add('c');

    EXPECT_EQ(fire(), "axbc");
    EXPECT_EQ(fire(), "cd");  // Removals come before additions, so d stays.
}

TEST_F(EventDispatcher, KeepsDeferringAfterANestedDispatch) {
    bool nested = false;
    std::shared_ptr<EventListener> a;
    a = add('a', [&] {
        if (std::exchange(nested, true)) return;
        source->removeEventListener(Signal::Moved, a);
        source->dispatch(Event(nullptr, Signal::Moved));
        add('c');
    });
    add('b');

    EXPECT_EQ(fire(), "aabb");
    EXPECT_EQ(fire(), "bc");
}

TEST_F(EventDispatcher, RecoversFromAThrowingListener) {
    const auto thrower = add('t', [&] {
        add('c');
        throw std::runtime_error("listener failed");
    });
    add('b');
    EXPECT_THROW(fire(), std::runtime_error);
    EXPECT_EQ(heard, "t");

    source->removeEventListener(Signal::Moved, thrower);
    EXPECT_EQ(fire(), "bc");
}

TEST_F(EventDispatcher, ListenerMayClearOrDestroyIt) {
    add('a', [&] {
        add('p');
        source->clear();
        add('c', [&] { source.reset(); });
    });
    add('b');
    EXPECT_EQ(fire(), "a");

    add('d');
    EXPECT_EQ(fire(), "c");
}

TEST_F(EventDispatcher, HandsOutTheLiveList) {
    source->getEventListeners(Signal::Moved)->push_back(makeListener([&] { heard += '!'; }));
    add('a');
    add('b');
    const auto live = source->getEventListeners(Signal::Moved);
    live->reverse();
    EXPECT_EQ(fire(), "ba");

    source->clear();
    EXPECT_TRUE(live->empty());
}

TEST_F(EventDispatcher, EndedSubscriptionIsNeverCalledAgain) {
    Subscription later;
    add('a', [&] { later.reset(); });
    later = source->subscribe(Signal::Moved, [&] { heard += 'b'; });
    auto replaced = source->subscribe(Signal::Moved, [&] { heard += 'c'; });
    replaced = source->subscribe(Signal::Moved, [&] { heard += 'd'; });

    EXPECT_EQ(fire(), "ad");
    EXPECT_FALSE(later);
    EXPECT_TRUE(replaced);
    source.reset();
    EXPECT_FALSE(replaced);
}

TEST_F(EventDispatcher, EndedSubscriptionsDoNotPileUp) {
    const auto captured = std::make_shared<int>();
    for (int i = 0; i < 100; ++i) {
        const auto subscription = source->subscribe(Signal::Moved, [captured] {});
    }
    EXPECT_LE(captured.use_count(), 2);
    fire();
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(EventDispatcher, CopyStartsWithoutListeners) {
    add('a');
    auto copy = dynamic_cast<EventDispatcherBase<>&>(*source);
    copy.dispatch(Event(nullptr, Signal::Moved));
    EXPECT_EQ(heard, "");
    copy.clear();
    EXPECT_EQ(fire(), "a");
}

}  // namespace
}  // namespace zarvo::base::event
