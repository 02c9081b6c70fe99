/*
 * Drives an AppEngine frame by frame and checks the order of its steps, when it draws, what
 * pausing and stopping do to queued work, and what is left afterwards. Tests on the Engine fixture
 * collect step names in `steps`, from event listeners and from queued commands, and compare that
 * list with the expected order. The result of frame() tells whether the engine drew. SettledCity
 * repeats the idle and redraw checks on a loaded map by counting GL calls, and NewEngine builds
 * bare engines to test how they start.
 */
#include <atomic>
#include <filesystem>
#include <future>
#include <stdexcept>
#include <thread>

#include <gmock/gmock.h>

#include "tests/app/BareViewManager.h"
#include "tests/app/GLCalls.h"
#include "tests/support/CityMap.h"
#include "tests/support/EngineTest.h"
#include "zarvo/app/AppEngine.h"
#include "zarvo/base/command/Command.h"
#include "zarvo/content/ContentManagerOption.h"
#include "zarvo/content/asset/AssetManager.h"

namespace zarvo::app {
namespace {

using namespace std::chrono_literals;
using base::command::makeCommand;
using testing::ElementsAre;
using testing::IsEmpty;
using view::ViewEvent;

class Engine : public test::EngineTest {
protected:
    // Captures the pointer `step`, not its text, so pass a string literal.
    void note(base::event::IEventDispatcher& source, base::event::EventType type,
              const char* step) {
        source.addEventListener(
            type, base::event::makeListener([this, step] { steps.emplace_back(step); }));
    }

    auto noting(const char* step) {
        return makeCommand([this, step] { steps.emplace_back(step); });
    }

    void noteEngineEvents() {
        note(*engine(), EngineEvent::InputUpdate, "input update");
        note(*engine(), EngineEvent::Update, "update");
        note(*engine(), EngineEvent::PreRender, "pre-render");
        note(*engine(), EngineEvent::PostRender, "post-render");
        note(*engine(), EngineEvent::PostUpdate, "post-update");
        note(*engine(), EngineEvent::DrawFinished, "draw finished");
    }

    std::vector<std::string> steps;
};

auto throwing() {
    return makeCommand([] { throw std::runtime_error("out of tiles"); });
}

TEST_F(Engine, RunsTheStepsOfAFrameInOrder) {
    noteEngineEvents();
    note(view(), ViewEvent::SceneUpdated, "scene");
    note(view(), ViewEvent::PreRender, "view begins");
    note(view(), ViewEvent::PostRender, "view ends");
    engine()->invoke(noting("command"));
    // Queued after the command, yet expected before it: input commands run ahead of ordinary ones.
    engine()->invokeInputCommand(noting("touch"));

    EXPECT_TRUE(frame(21ms));

    // DrawFinished is noted too but must not show up in this list.
    EXPECT_THAT(steps,
                ElementsAre("input update", "touch", "command", "update", "scene", "pre-render",
                            "view begins", "view ends", "post-render", "post-update"));
    EXPECT_EQ(engine()->getElapsedTimeForCurrentFrame(), 21U);
    EXPECT_EQ(view().getTickMilliseconds(), 21);
}

TEST_F(Engine, DrawsOnlyWhenSomethingAsks) {
    view();
    ASSERT_TRUE(frame());
    noteEngineEvents();

    EXPECT_FALSE(frame());
    EXPECT_THAT(steps, ElementsAre("input update", "update", "post-update"));

    test::lookDown(view(), {5, 0, 0});
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame());

    // This listener asks again in every drawn frame, so it is dropped before the second one, which
    // then draws only because of the wish left by the first.
    auto once = view().subscribe(ViewEvent::PostRender, [&] { view().needDrawingAtNextFrame(); });
    engine()->needDrawing();
    EXPECT_TRUE(frame());
    once.reset();
    EXPECT_TRUE(frame()) << "a wish made while drawing is for the next frame";
    EXPECT_FALSE(frame());
}

TEST_F(Engine, ErasesAHiddenViewAndThenIdlesWhileItsCameraMoves) {
    auto& hidden = addView("hidden", {0, 0, 32, 64});
    useEffect(hidden, "textured", test::kRed);
    useEffect(addView("shown", {32, 0, 32, 64}), "textured", test::kBlue);
    ASSERT_TRUE(test::onlyAreaIs(draw(), {0, 0, 32, 64}, test::kRed));

    hidden.setVisible(false);
    // Hiding takes one drawn frame, which removes the red pixels; after it, moving the hidden
    // view's camera asks for nothing.
    EXPECT_TRUE(frame());
    EXPECT_EQ(surface().read().count(test::kRed), 0);

    test::lookDown(hidden, {5, 0, 0});
    EXPECT_FALSE(frame());

    hidden.setVisible(true);
    EXPECT_TRUE(frame());
}

TEST_F(Engine, MakesNoGLCallInAFrameThatDoesNotDraw) {
    useEffect(view(), "textured");
    test::bindLayer(view(), "textured", "ground");
    test::addQuad(view(), "ground", {.size = {8, 8}, .stripes = {test::kRed}});
    ASSERT_TRUE(frame());

    // Counting starts here, after the first drawn frame has done its GL work. A command alone must
    // not cause drawing either.
    const test::GLCalls calls;
    EXPECT_FALSE(frame());
    engine()->invoke(noting("command"));
    EXPECT_FALSE(frame());
    EXPECT_EQ(calls.count(), 0);
}

TEST_F(Engine, DoesNothingWhilePausedAndDropsTheTouchesOfThatTime) {
    view();
    engine()->invokeInputCommand(noting("early touch"));
    engine()->pause();
    // No frame has run yet: pause itself runs the input commands that are still queued.
    EXPECT_THAT(steps, ElementsAre("early touch"));

    steps.clear();
    noteEngineEvents();
    engine()->invoke(noting("command"));
    // While paused, an ordinary command stays queued until resume, but an input command is
    // dropped.
    engine()->invokeInputCommand(noting("stale touch"));
    EXPECT_FALSE(frame());
    EXPECT_THAT(steps, IsEmpty());

    engine()->resume();
    EXPECT_TRUE(frame());
    EXPECT_THAT(steps, testing::Contains("command"));
    EXPECT_THAT(steps, testing::Not(testing::Contains("stale touch")));
}

TEST_F(Engine, LeavesCommandsBeyondTheBudgetForTheNextFrame) {
    // The clock is moved by hand. After 49 ms the touch still runs; the next command brings the
    // total to 50 ms, which uses up the budget that both queues share, so `command` waits for the
    // second frame.
    engine()->invokeInputCommand(makeCommand([&] { clock().advance(49ms); }));
    engine()->invokeInputCommand(noting("touch"));
    engine()->invoke(makeCommand([&] { clock().advance(1ms); }));
    engine()->invoke(noting("command"));

    frame();
    EXPECT_THAT(steps, ElementsAre("touch"));
    frame();
    EXPECT_THAT(steps, ElementsAre("touch", "command"));
}

TEST_F(Engine, LogsACommandThatThrowsAndFinishesTheFrame) {
    view();
    engine()->invokeInputCommand(throwing());
    engine()->invoke(throwing());
    engine()->invoke(noting("next"));

    EXPECT_TRUE(frame());
    EXPECT_EQ(log().count("out of tiles"), 2);
    // Checking after a second frame leaves open whether `next` runs in the frame of the failures
    // or in the one after.
    frame();
    EXPECT_THAT(steps, ElementsAre("next"));
}

TEST_F(Engine, StopRunsEveryQueuedCommandBeforeTheViewsGo) {
    view();
    engine()->invoke(throwing());
    // Reads the first view by index, so it works only if commands run before the views are
    // removed. The throwing command ahead of it must not end the run.
    engine()->invoke(
        makeCommand([&] { steps.push_back(engine()->getRenderViews()[0]->getName()); }));

    engine()->stop();

    EXPECT_THAT(steps, ElementsAre("map"));
    EXPECT_THAT(engine()->getRenderViews(), IsEmpty());
    EXPECT_FALSE(engine()->isActive());
}

TEST_F(Engine, SurvivesBeingStoppedOrLosingAViewInTheMiddleOfAFrame) {
    auto& first = addView("first", {0, 0, 32, 64});
    note(addView("second", {32, 0, 32, 64}), ViewEvent::SceneUpdated, "second");
    // The view goes away inside its own dispatch, and the engine must still reach the second view.
    const auto removal =
        first.subscribe(ViewEvent::SceneUpdated, [&] { engine()->removeRenderView("first"); });
    EXPECT_TRUE(frame());
    EXPECT_THAT(steps, ElementsAre("second"));

    engine()->needDrawing();
    // Stopping from a command overrides the wish to draw: the frame returns false.
    engine()->invoke(makeCommand([&] { engine()->stop(); }));
    EXPECT_FALSE(frame());
}

TEST_F(Engine, RunsAJobInTheBackgroundAndCompletesItOnTheFrameThread) {
    std::thread::id jobThread;
    std::thread::id completionThread;
    auto captured = std::make_shared<int>();
    const std::weak_ptr<int> watched = captured;

    // The job holds the only strong reference, so `watched` expires when the job is destroyed,
    // while `handle` is still in scope.
    const auto handle = engine()->requestProcessing(
        [&, held = std::move(captured)] { jobThread = std::this_thread::get_id(); },
        [&] { completionThread = std::this_thread::get_id(); }, "job");

    ASSERT_TRUE(runUntil([&] { return completionThread != std::thread::id(); }));
    EXPECT_EQ(completionThread, std::this_thread::get_id());
    EXPECT_NE(jobThread, std::this_thread::get_id());
    EXPECT_TRUE(watched.expired()) << "the handle must not keep what the job captured";
}

TEST_F(Engine, FreesWhatABackgroundJobMadeOnceTheUpdateIsDone) {
    auto made = std::make_shared<int>();
    const std::weak_ptr<int> watched = made;
    engine()->releaseAfterUpdate(std::move(made));
    EXPECT_FALSE(watched.expired());

    ASSERT_TRUE(runUntil([&] { return watched.expired(); }));
}

TEST_F(Engine, NeverCompletesAJobThatWasCancelledOrThrew) {
    // The first job blocks on `mayFinish`, which holds back those queued behind it, so `waiting`
    // can be cancelled before it starts.
    std::promise<void> started;
    std::promise<void> mayFinish;
    const auto complete = [&] { steps.emplace_back("completed"); };
    const auto running = engine()->requestProcessing(
        [&] {
            started.set_value();
            mayFinish.get_future().wait();
        },
        complete, "running");
    std::atomic<bool> waitingRan = false;
    const auto waiting = engine()->requestProcessing([&] { waitingRan = true; }, complete, "wait");
    engine()->requestProcessing([] { throw std::runtime_error("bad tile"); }, complete, "decode");
    engine()->requestProcessing([] {}, [&] { steps.emplace_back("last"); }, "last");

    started.get_future().wait();
    waiting->cancel();
    mayFinish.set_value();
    // The job may already have ended here, but its completion needs a frame on this thread and
    // none has run yet, so the cancel still comes in time.
    running->cancel();

    // `last` was queued last, so once it completes the others have had their turn.
    ASSERT_TRUE(runUntil([&] { return !steps.empty(); }));
    EXPECT_THAT(steps, ElementsAre("last"));
    EXPECT_FALSE(waitingRan);
    EXPECT_TRUE(log().contains("decode: bad tile"));
}

TEST_F(Engine, KeepsOneViewAndOneManagerPerName) {
    const auto map = engine()->createRenderView("map", {0, 0, 64, 64}, {});
    // The name decides: the second call returns the first view and ignores the smaller rectangle.
    EXPECT_EQ(engine()->createRenderView("map", {0, 0, 8, 8}, {}), map);
    EXPECT_EQ(map->getViewport().getRectangle().width, 64);
    EXPECT_EQ(engine()->getViewManager(*map), nullptr);

    const auto info = std::make_shared<test::BareViewInfo>();
    const auto manager = engine()->makeView(map.get(), info);
    // The same manager comes back, but createView is called on it a second time, as the list of
    // calls below shows.
    EXPECT_EQ(engine()->makeView(map.get(), info), manager);

    engine()->removeRenderView("atlas");
    EXPECT_TRUE(log().contains("없는 render view를 지우려 함. atlas"));
    engine()->removeRenderView("map");

    EXPECT_THAT(dynamic_cast<test::BareViewManager&>(*manager).calls,
                ElementsAre("initialize", "createView", "createView", "release"));
    EXPECT_TRUE(map->isReleasing());
    EXPECT_EQ(engine()->getRenderView("map"), nullptr);
    EXPECT_EQ(engine()->getViewManager(*map), nullptr);
    EXPECT_THROW((void)engine()->getTouchEventManager(map.get()), std::logic_error);
}

// Each entry in that Linux directory is one thread; `{}` is the end iterator.
std::ptrdiff_t countThreads() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

TEST_F(Engine, LeavesNoObjectThreadOrListenerBehindWhenRestarted) {
    // Draws through a texture target, so that there are GL objects to free, then checks that stop
    // frees them, the view and the subscription.
    const auto drawAndStop = [&] {
        useTechniqueDocument(view(), R"({"render_targets": [{"type": "texture"}],
            "render_pass": [{"operations": [{"type": "effect", "name": "p", "effect": "textured"}]}]
        })");
        test::bindLayer(view(), "p", "ground");
        test::addQuad(view(), "ground", {.size = {8, 8}, .stripes = {test::kRed}});
        EXPECT_TRUE(test::onlyAreaIs(draw(), {28, 28, 8, 8}, test::kRed));
        const std::weak_ptr watchedView = engine()->getRenderView("map");
        const auto listening = engine()->subscribe(EngineEvent::Update, [] {});

        engine()->stop();

        EXPECT_EQ(surface().countObjects(), 0);
        EXPECT_TRUE(watchedView.expired());
        EXPECT_FALSE(listening);
    };

    drawAndStop();
    // Counted only now, as the driver and the disk cache start threads that last.
    const auto threads = countThreads();
    engine()->start();
    drawAndStop();
    engine()->release();
    // release must also end threads that stop leaves running, hence fewer than after the first
    // stop. Threads may take a moment to vanish, so the count is polled.
    EXPECT_TRUE(test::waitUntil([&] { return countThreads() < threads; }));
}

/// The sample city through the bundle's own technique, once everything has loaded.
class SettledCity : public test::GLTest {
protected:
    SettledCity() : GLTest(256, 256), map(surface(), server) {
        map.open("map", {.level = 17, .tilt = 40});
        (void)map.settle();
    }

    // Declared before the map, which is constructed with it and destroyed before it.
    sample::SampleServer server;
    test::CityMap map;
};

TEST_F(SettledCity, NeitherDrawsNorCallsGLWhileNothingChanges) {
    const test::GLCalls calls;
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_FALSE(map.frame());
    }
    EXPECT_EQ(calls.count(), 0);
}

TEST_F(SettledCity, DrawingAgainCompilesNothingUploadsNothingAndRepeatsNoState) {
    const test::GLCalls calls;
    map.engine()->needDrawing();
    ASSERT_TRUE(map.frame());

    // Shows that the frame really drew, without which the zero counts below would prove nothing.
    EXPECT_GT(calls.count("glDrawElements"), 10);
    // The labels are placed anew for every frame, so their vertices are sent again.
    for (const char* work : {"glCompileShader", "glLinkProgram", "glCreateProgram", "glTexImage2D",
                             "glTexSubImage2D", "glGenBuffers", "glBufferData"}) {
        EXPECT_EQ(calls.count(work), 0) << work;
    }
    EXPECT_THAT(calls.unchanging(), IsEmpty());
}

class NewEngine : public test::GLTest {
protected:
    AppInfo info{.graphicsDeviceInfo = surface().deviceInfo()};
};

TEST_F(NewEngine, IsPausedUntilResumedAndIgnoresRepeatedCalls) {
    const test::TestAssets assets;
    AppEngine engine(info);
    int updates = 0;
    engine.initialize();
    engine.start();
    engine.start();
    const auto counting = engine.subscribe(EngineEvent::Update, [&] { ++updates; });

    // Still paused, so this frame counts no update; only the one after resume does.
    engine.render();
    engine.resume();
    engine.resume();
    engine.render();

    EXPECT_EQ(updates, 1);
    EXPECT_EQ(log().count(">>> Start appEngine[RELEASE]"), 1);
    EXPECT_EQ(log().count("resumed."), 1);
}

TEST_F(NewEngine, StaysStoppedWithoutADevice) {
    const test::TestAssets assets;
    AppEngine engine(AppInfo{});
    engine.initialize();
    engine.start();
    engine.resume();
    engine.needDrawing();

    EXPECT_TRUE(log().contains("Error while start"));
    EXPECT_FALSE(engine.isActive());
    EXPECT_FALSE(engine.render());
    // render just answers false without a device, while making a view throws.
    EXPECT_THROW(engine.createRenderView("map", {}, {}), std::logic_error);
}

TEST_F(NewEngine, GivesTheAssetManagerItsPathsWheneverItHasNone) {
    // The temporary engine is gone at the end of its statement, so the path read next lives in the
    // asset manager, not in the engine.
    const auto rootAfterInitializing = [&](const char* root) {
        info.assetRootPath = root;
        AppEngine(info).initialize();
        return content::asset::AssetManager::GetInstance().getRootPath();
    };

    EXPECT_EQ(rootAfterInitializing("/first"), "/first/");
    // The root from the first engine stays until ReleaseSingltonInstance drops it. A missing final
    // slash is added, an existing one is not doubled.
    EXPECT_EQ(rootAfterInitializing("/second"), "/first/");
    AppEngine::ReleaseSingltonInstance();
    EXPECT_EQ(rootAfterInitializing("/third/"), "/third/");
    AppEngine::ReleaseSingltonInstance();
}

}  // namespace
}  // namespace zarvo::app
