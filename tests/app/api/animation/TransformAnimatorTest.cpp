/*
 * Steps a passive animator by hand over a list of keys and checks the node's pose, the current key
 * and the events told. The fixture binds a camera as the node, counts the stops and offers helpers
 * that add a key and advance the clock before an update. Keys play in the order they were added,
 * each from the pose that the one before it left. Expected positions follow from linear easing
 * unless a test sets another method.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/SteppedClock.h"
#include "zarvo/app/api/animation/KeyTransform.h"
#include "zarvo/app/api/animation/TransformAnimator.h"
#include "zarvo/scene/node/camera/Camera.h"

namespace zarvo::app::api::animation {
namespace {

using namespace std::chrono_literals;
using math::interpolation::InterpolationMethod;

class TransformAnimation : public testing::Test {
protected:
    TransformAnimation() { animator->setNode(node); }

    // The returned reference stays usable after the local pointer has gone because the animator
    // keeps the key, so a test can go on changing it, even while it plays.
    KeyTransform& addKey(const Vector3d& position, std::uint32_t duration) {
        const auto key = std::make_shared<KeyTransform>();
        key->setPosition(position);
        key->setDuration(InterpolationType::All, duration);
        animator->addKeyTransform(key);
        return *key;
    }

    const Vector3d& positionAfter(std::chrono::milliseconds time) {
        clock.advance(time);
        animator->update();
        return node->getPosition();
    }

    test::SteppedClock clock;
    int stops = 0;
    std::shared_ptr<scene::node::INode> node = std::make_shared<scene::node::camera::Camera>();
    std::shared_ptr<PassiveTransformAnimator> animator =
        std::make_shared<PassiveTransformAnimator>();
    // Declared last and so destroyed first, while the animator and the counter that the callback
    // writes to still exist.
    base::event::Subscription onStop =
        animator->subscribe(TransformAnimatorEvent::Stopped, [this] { ++stops; });
};

TEST_F(TransformAnimation, TellsItsStartThenItsEndOnceEach) {
    std::vector<std::string> told;
    std::vector<base::event::Subscription> listeners;
    for (const auto& [event, name] : {std::pair{TransformAnimatorEvent::Started, "started"},
                                      {TransformAnimatorEvent::Paused, "paused"},
                                      {TransformAnimatorEvent::Resumed, "resumed"},
                                      {TransformAnimatorEvent::Stopped, "stopped"}}) {
        listeners.push_back(animator->subscribe(event, [&told, name] { told.push_back(name); }));
    }
    addKey({100, 0, 0}, 100);
    addKey({100, 200, 0}, 100);
    animator->start();
    EXPECT_EQ(told, std::vector<std::string>{"started"});
    positionAfter(50ms);
    animator->pause();
    animator->resume();
    // These ten frames add 500 ms to the 50 ms already played, far past the 200 ms of both keys,
    // so a repeated end would show up in the list.
    for (int frame = 0; frame < 10; ++frame) {
        positionAfter(50ms);
    }
    EXPECT_EQ(told, (std::vector<std::string>{"started", "paused", "resumed", "stopped"}));

    // Started again, and stopped by hand.
    told.clear();
    animator->start();
    positionAfter(50ms);
    animator->stop();
    animator->stop();
    EXPECT_EQ(told, (std::vector<std::string>{"started", "stopped"}));
}

TEST_F(TransformAnimation, CarriesLeftoverTimeIntoTheNextKey) {
    addKey({100, 0, 0}, 100);
    addKey({100, 200, 0}, 100);
    animator->start();
    // The first key uses 100 of the 150 ms. The other 50 ms bring the second key half way, to y =
    // 100.
    EXPECT_EQ(positionAfter(150ms), Vector3d(100, 100, 0));
    EXPECT_EQ(animator->getCurrentKeyIndex(), 1U);
    EXPECT_EQ(stops, 0);
}

TEST_F(TransformAnimation, AFrameOnAKeyBoundaryPosesTheNextKeyAtItsFirstMillisecond) {
    addKey({100, 0, 0}, 100);
    addKey({100, 200, 0}, 100);
    animator->start();
    // No time is left over at the boundary, yet the second key is posed as if 1 ms had passed: 200
    // * 1 / 100 = 2.
    EXPECT_EQ(positionAfter(100ms), Vector3d(100, 2, 0));
    EXPECT_EQ(animator->getCurrentKeyIndex(), 1U);
}

TEST_F(TransformAnimation, StartingAPausedAnimationBeginsAgainFromTheFirstKey) {
    addKey({100, 0, 0}, 100);
    addKey({100, 200, 0}, 100);
    animator->start();
    positionAfter(150ms);
    animator->pause();
    animator->start();
    EXPECT_TRUE(animator->isRunning());
    EXPECT_EQ(animator->getCurrentKeyIndex(), 0U);
    // The pause left the node at (100, 100, 0). The first key now runs from there to (100, 0, 0),
    // so half of its time gives y = 50.
    EXPECT_EQ(positionAfter(50ms), Vector3d(100, 50, 0)) << "it starts from where it stood";
}

TEST_F(TransformAnimation, ALongFrameEndsAtTheLastTargetAndStopsOnce) {
    for (const double x : {1.0, 2.0, 3.0}) {
        addKey({x, 0, 0}, 100);
    }
    animator->start();
    EXPECT_EQ(positionAfter(1s), Vector3d(3, 0, 0));
    positionAfter(1s);
    EXPECT_EQ(stops, 1);
    // Once the last key has ended, no key is current, and asking for one throws.
    EXPECT_THROW((void)animator->getCurrentKeyTransform(), std::out_of_range);
}

TEST_F(TransformAnimation, ComponentsKeepTheirOwnDurationAndEasing) {
    auto& key = addKey({80, 80, 80}, 400);
    key.setDuration(InterpolationType::PositionX, 800);
    key.setInterpolationMethod(InterpolationType::PositionZ, InterpolationMethod::CubicIn);
    key.setScale({3, 3, 3});
    EXPECT_EQ(key.getDuration(), 800U);

    animator->start();
    // After 200 ms x has done 200 / 800 of its way, giving 20, and y 200 / 400, giving 40. Z eases
    // with the cube of one half, giving 80 * 0.125 = 10.
    EXPECT_EQ(positionAfter(200ms), Vector3d(20, 40, 10));
    EXPECT_EQ(node->getScale(), Vector3d::UnitScale());
    // The scale was set from the beginning but stays at one until it is enabled. It then reaches
    // its target at 400 ms, its own duration, while x still has half its way to go.
    key.enableScale(true);
    EXPECT_EQ(positionAfter(200ms), Vector3d(40, 80, 80));
    EXPECT_EQ(node->getScale(), Vector3d(3, 3, 3));
    EXPECT_EQ(stops, 0);
}

TEST_F(TransformAnimation, AKeyThatEndsEarlyDoesNotSkipTheNext) {
    // Scale has 900 ms but is not enabled, so it does not hold the key back. The next key starts
    // after 100 ms, and 50 ms later x is half way from 10 to 20.
    addKey({10, 0, 0}, 100).setDuration(InterpolationType::Scale, 900);
    addKey({20, 0, 0}, 100);
    animator->start();
    positionAfter(100ms);
    EXPECT_EQ(positionAfter(50ms), Vector3d(15, 0, 0));
}

TEST_F(TransformAnimation, PausedTimeDoesNotCount) {
    addKey({100, 0, 0}, 100);
    animator->start();
    positionAfter(20ms);
    animator->pause();
    // Stopping while paused neither ends the animation nor tells a stop. Resuming goes on from 20
    // ms, and 30 ms more give x = 50.
    animator->stop();
    EXPECT_EQ(positionAfter(1s), Vector3d(20, 0, 0));
    animator->resume();
    EXPECT_EQ(positionAfter(30ms), Vector3d(50, 0, 0));
    EXPECT_EQ(stops, 0);
}

TEST_F(TransformAnimation, RefusesToStartWithoutAKey) {
    EXPECT_THROW(animator->start(), std::out_of_range);
    EXPECT_FALSE(animator->isRunning());
}

}  // namespace
}  // namespace zarvo::app::api::animation
