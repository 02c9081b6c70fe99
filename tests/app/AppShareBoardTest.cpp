/*
 * Checks AppShareBoard against a live view: the rays it gives on another thread must equal those
 * that the view works out itself, before and after the camera, the viewport and the lens change.
 * The fixture makes the view "map" first and hands it to the board, and the tests then move the
 * camera on their own thread. The last two tests cover the ends of life, with the view removed
 * before the board and the board destroyed before the view.
 */
#include <atomic>
#include <future>

#include "tests/app/BareViewManager.h"
#include "tests/support/EngineTest.h"
#include "zarvo/app/AppShareBoard.h"
#include "zarvo/math/intersection/Ray.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/CameraFactory.h"
#include "zarvo/scene/node/camera/ICamera.h"

namespace zarvo::app {
namespace {

class ShareBoard : public test::EngineTest {
protected:
    ShareBoard() : EngineTest(64, 64, 3.0F) {
        engine()->makeView(&view(), std::make_shared<test::BareViewInfo>());
        board = std::make_unique<AppShareBoard>(engine(), engine()->getRenderView("map"));
    }

    scene::node::camera::ICamera& camera() { return *view().getSceneManager()->getCamera(); }

    void expectSameRayAsView(const char* when) {
        SCOPED_TRACE(when);
        const Vector2d point(11, 23);
        Rayd expected;
        view().unproject(expected, point);
        Rayd actual;
        // The launch policy forces a thread of its own, and get() waits for it, so the captured
        // locals outlive the call and `actual` is complete when it is compared.
        std::async(std::launch::async, [&] { board->unproject(actual, point); }).get();

        EXPECT_EQ(actual.origin, expected.origin);
        EXPECT_EQ(actual.direction, expected.direction);
        EXPECT_EQ(actual.screenPoint, point);
        EXPECT_EQ(actual.pickMin, expected.pickMin);
        EXPECT_EQ(actual.pickMax - actual.pickMin, Vector2d(18, 36));
    }

    std::unique_ptr<AppShareBoard> board;
};

TEST_F(ShareBoard, GivesAnotherThreadTheViewsRay) {
    expectSameRayAsView("at first");

    camera().setPosition({1.4e7, 4.5e6, 900});
    camera().setOrientation({0.3, 0.1, 0.3, 0.9});
    camera().updateTransform();
    expectSameRayAsView("tilted and turned");
    EXPECT_EQ(board->getCameraPosition(), Vector3d(1.4e7, 4.5e6, 900));

    view().setViewport({8, 8, 50, 30});
    expectSameRayAsView("resized");

    camera().setLense(scene::factory::CameraFactory::CreateOrthogonalLense(camera()));
    camera().updateTransform();
    expectSameRayAsView("orthogonal");
}

TEST_F(ShareBoard, NeverShowsHalfOfACameraMove) {
    test::lookDown(view(), {});
    std::atomic<bool> moving = true;
    auto torn = std::async(std::launch::async, [&] {
        bool sawTorn = false;
        for (Rayd ray; moving;) {
            board->unproject(ray, {32, 32});
            // The loop below sets x and y to the same step, so an origin such as (5, 6) would mix
            // two moves.
            sawTorn |= ray.origin.x != ray.origin.y;
        }
        return sawTorn;
    });
    for (int step = 0; step < 20000; ++step) {
        camera().setPosition(Vector3d(step, step, 100));
        camera().updateTransform();
    }
    // Has to come before get(), which waits for a loop that ends only when this is false.
    moving = false;
    EXPECT_FALSE(torn.get());
}

TEST_F(ShareBoard, LeavesTheRayAloneOnceTheViewIsGone) {
    engine()->removeRenderView("map");
    // Values that a default ray would hardly have, so that a write to it shows.
    Rayd ray({1, 2, 3}, {0, 1, 0});
    board->unproject(ray, {5, 5});
    EXPECT_EQ(ray, Rayd({1, 2, 3}, {0, 1, 0}));
}

TEST_F(ShareBoard, TakesItsListenersAwayWithIt) {
    const auto listeners = camera().getEventListeners(0);
    const auto before = listeners->size();
    board.reset();
    EXPECT_EQ(listeners->size(), before - 1);
    // No expectation follows; this has only to run through with the board gone.
    view().setViewport({0, 0, 10, 10});
}

}  // namespace
}  // namespace zarvo::app
