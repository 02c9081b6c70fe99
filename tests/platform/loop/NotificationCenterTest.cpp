/*
 * Posts notifications through the process's default center and records, one letter per call, which
 * handlers ran and in what order. The second test changes the list of observers from inside a
 * handler while a post is under way.
 */
#include <gtest/gtest.h>

#include "zarvo/platform/NotificationCenter.h"

namespace zarvo::platform {
namespace {

struct NotificationCenterTest : testing::Test {
    NotificationCenter::Handler writes(char letter) {
        return [this, letter](const Notification&) { heard += letter; };
    }

    NotificationCenter& center = NotificationCenter::defaultCenter();
    std::string heard;
};

TEST_F(NotificationCenterTest, FiltersByNameAndSender) {
    // The two values are equal, so only their addresses can tell the senders apart.
    const int sender = 0;
    const int other = 0;
    const auto fromSender = center.addObserver("Started", &sender, writes('s'));
    const auto fromAnyone = center.addObserver("Started", nullptr, writes('a'));

    center.post("Started", &sender);
    center.post("Started", &other);
    center.post("Stopped", &sender);

    // The first post reaches both ("sa"), the second only the observer without a sender ("a"), and
    // the third has another name.
    EXPECT_EQ(heard, "saa");
}

TEST_F(NotificationCenterTest, ObserverMayChangeTheObserversAndPostAgain) {
    // Declared ahead of the handler, which captures them by reference and changes them while it
    // runs.
    Registration first, second, late;
    first = center.addObserver("Outer", nullptr, [&](const Notification&) {
        first.invalidate();
        second.invalidate();
        late = center.addObserver("Outer", nullptr, writes('l'));
        center.post("Inner");
    });
    second = center.addObserver("Outer", nullptr, writes('2'));
    const auto third = center.addObserver("Outer", nullptr, writes('3'));
    const auto inner = center.addObserver("Inner", nullptr, writes('i'));

    center.post("Outer");
    center.post("Outer");

    // In the first post the handler removes itself and `second`, adds `late` and posts "Inner"
    // (i); `third` follows (3), while `late` is too new to be called. The second post reaches
    // `third` and `late` (3l).
    EXPECT_EQ(heard, "i33l");
}

}  // namespace
}  // namespace zarvo::platform
