/*
 * Plays a camera tilt through a passive animator and checks that the view's tilt limits hold at
 * every step examined. Each test places the camera, sets the limits, starts one key and then moves
 * the clock by hand. The first test also follows a ground point, which has to stay under the
 * middle of the screen while the tilt changes.
 */
#include <memory>

#include "tests/app/api/CameraTest.h"
#include "zarvo/app/api/MapGlobalAttributeManager.h"
#include "zarvo/app/api/animation/KeyTransform.h"
#include "zarvo/app/api/animation/TransformAnimator.h"

namespace zarvo::app::api::animation {
namespace {

using namespace std::chrono_literals;
using controller::GetQuaternionRollPitch;

class CameraTilt : public test::CameraTest {
protected:
    /// A tilt to `target` over `duration`, played by its owner.
    void startTilt(const EulerAngled& target, std::uint32_t duration) {
        const auto key = std::make_shared<CameraTiltTransform>(*engine(), view());
        // The key gets the position where the camera stands now, yet keeping a ground point
        // centred while the tilt changes requires the camera to move.
        key->setPosition(camera().getPosition());
        key->setOrientation(GetQuaternionRollPitch(target));
        key->setDuration(InterpolationType::All, duration);
        animator->setNode(view().getSceneManager()->getCamera());
        animator->addKeyTransform(key);
        animator->start();
    }

    // The clock must advance first, because the update reads the time that has passed.
    void step(std::chrono::milliseconds time) {
        clock().advance(time);
        animator->update();
    }

    std::shared_ptr<PassiveTransformAnimator> animator =
        std::make_shared<PassiveTransformAnimator>();
};

TEST_F(CameraTilt, StopsAtTheViewsMaximumWhileTheCentrePointStaysPut) {
    place(kHome, {0, 0.2, 0.5});
    manager<MapGlobalAttributeManager>().setMaxTilt(0.75);
    const Vector3d centre = groundAt(kCenter);
    startTilt({0, 1.3, 0.5}, 400);

    // Linear easing from 0.2 towards 1.3: 0.475 at a quarter, past the limit from half way.
    step(100ms);
    EXPECT_NEAR(tilt(), 0.475, 1e-6);
    EXPECT_TRUE(isSeenAt(centre, kCenter));
    // At 300 ms the easing alone would give 0.2 + 1.1 * 0.75 = 1.025, so the limit of 0.75
    // applies. Reaching it does not end the animation, which runs its full 400 ms.
    step(200ms);
    EXPECT_NEAR(tilt(), 0.75, 1e-9);
    EXPECT_NEAR(heading(), 0.5, 1e-9);
    EXPECT_TRUE(isSeenAt(centre, kCenter));
    EXPECT_TRUE(animator->isRunning());

    step(100ms);
    EXPECT_NEAR(tilt(), 0.75, 1e-9);
    EXPECT_TRUE(isSeenAt(centre, kCenter));
    EXPECT_FALSE(animator->isRunning());
}

TEST_F(CameraTilt, HoldsTheLowerLimitWhenTheLimitsCross) {
    place(kHome, {0, 0.4, 0});
    manager<MapGlobalAttributeManager>().setMinTilt(0.3);
    manager<MapGlobalAttributeManager>().setMaxTilt(0.1);
    startTilt({0, 0.6, 0}, 100);
    step(100ms);
    EXPECT_NEAR(tilt(), 0.3, 1e-6);
}

}  // namespace
}  // namespace zarvo::app::api::animation
