/*
 * Takes a map host through its life: making the engine, starting it, adding views, drawing,
 * stopping, restarting and destroying, and checks what the host sees at each step. The order that
 * works is initEngine, startEngine, then startRendering and addView; the tests also leave steps
 * out, repeat them or call them from other threads. Evidence comes from three places: the rows of
 * a recording delegate, posted notifications and captured log lines, next to the drawn pictures.
 * Device, bundle, application state and log handler are shared by the whole process, so tests that
 * change them take care of when they do so and mostly put them back.
 */
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <thread>

#include <gmock/gmock.h>
#include <unistd.h>

#include "bridge/container/GLMapContainer.h"
#include "bridge/protocol/MapViewInfoManagerProtocol.h"
#include "sample/SampleServer.h"
#include "tests/support/HostTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingHostDelegate.h"
#include "tests/support/StandardOutputCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestAssets.h"
#include "zarvo/app/AppInfo.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/base/cache/DiskCache.h"
#include "zarvo/common/Log.h"
#include "zarvo/platform/UIDevice.h"

using namespace zarvo::openapi;
using testing::ElementsAre;
using Rows = zarvo::test::CallLog::Rows;

namespace zarvo::test {
namespace {

// The size of one of two views side by side: with the second moved to x = 128, the two meet
// without overlapping, and (64, 128) is the centre of a view in its own coordinates.
constexpr CGSize kHalf{128, 256};

// The delegate is in place before a test makes the engine, so its rows begin with the first call
// the controller makes, addViews().
class LifeCycle : public HostTest {
protected:
    explicit LifeCycle(const HostOptions& options = {}) : HostTest(options) {
        controller().setDelegate(delegate);
    }

    // Throws ZVInitializeException while there is no engine. The view's name and its configuration
    // are separate, so a test can try a name again with another configuration after a failure.
    AddViewResult add(const std::string& name, const std::string& configuration = "map") {
        return controller().addView(MapviewInfo{.viewName = name, .viewInfoName = configuration},
                                    kHalf);
    }

    // Initialised here, ahead of the constructor's body, which hands it to the controller.
    std::shared_ptr<RecordingHostDelegate> delegate = std::make_shared<RecordingHostDelegate>();
};

// Fixes the back end to OpenGL ES, for tests whose notifications, standard output or container
// belong to that one.
class GLLifeCycle : public LifeCycle {
protected:
    GLLifeCycle() : LifeCycle({.renderMode = RenderMode::openGL}) {}
};

// The kWillDestroy observer is there to show that it stays silent: the engine has been stopped by
// the time the container goes.
TEST_F(GLLifeCycle, NotificationsComeInOrderAndStepsOutOfTurnAreIgnored) {
    using namespace notification;
    // Declared before the observers, and so destroyed after them, since their lambdas hold a
    // reference to it.
    std::vector<std::string_view> heard;
    std::vector<platform::Registration> observers;
    for (const auto name : {kEngineStarted, kCreateConfigs, kRenderingStarted, kRenderingStopped,
                            kEngineStopped, kViewResized, kWillDestroy, kDidDestroy}) {
        observers.push_back(NotificationCenter::defaultCenter().addObserver(
            name, &container()->renderView(),
            [&heard, name](const auto&) { heard.push_back(name); }));
    }

    // Starting comes before there is an engine, and rendering before the engine has started.
    // Neither may post anything, nor may making the engine.
    controller().startEngine();
    controller().initEngine();
    controller().startRendering();
    EXPECT_TRUE(heard.empty());

    // The second start and the second initEngine must add nothing: the list below holds
    // kEngineStarted and kCreateConfigs once.
    controller().startEngine();
    controller().startEngine();
    controller().initEngine();
    controller().startRendering();
    // The new size is told in the frame that follows. Here rendering goes on through it, whereas
    // on Metal it is stopped and started around the resize.
    container()->setFrame({.size = {100, 100}});
    frame();
    controller().stopEngine();
    EXPECT_FALSE(controller().rendering());
    // Has to come before the list is checked, as kDidDestroy is posted on the way down.
    destroy();

    EXPECT_THAT(heard, ElementsAre(kEngineStarted, kCreateConfigs, kRenderingStarted, kViewResized,
                                   kRenderingStopped, kEngineStopped, kDidDestroy));
}

class MetalLifeCycle : public LifeCycle {
protected:
    MetalLifeCycle() : LifeCycle({.renderMode = RenderMode::metal}) {}
};

// A second initEngine keeps the engine, and with it the drawable's size: a layout at that size
// afterwards neither stops drawing nor tells of a resize. (A size that changes before the second
// initEngine is told at the next layout: LifeCycle.DoesNotStartWithoutAnArea on Metal.)
TEST_F(MetalLifeCycle, ALayoutAtTheSameSizeAfterASecondInitEngineChangesNothing) {
    using namespace notification;
    // The engine starts and draws before anyone listens, so the first start of rendering does not
    // count as a change.
    start();
    frame();
    std::vector<std::string_view> heard;
    std::vector<platform::Registration> observers;
    for (const auto name : {kRenderingStarted, kRenderingStopped, kViewResized}) {
        observers.push_back(NotificationCenter::defaultCenter().addObserver(
            name, &container()->renderView(),
            [&heard, name](const auto&) { heard.push_back(name); }));
    }
    const auto engineSize = engine().getViewSize();
    controller().initEngine();
    const CGRect frameBefore = container()->renderView().frame();
    // To 100 x 100 and back with no turn of the run loop between, so the next frame finds the size
    // that the drawable already has.
    container()->renderView().setFrame({.size = {100, 100}});
    container()->renderView().setFrame(frameBefore);
    frame();
    EXPECT_TRUE(heard.empty()) << testing::PrintToString(heard);
    EXPECT_EQ(engine().getViewSize(), engineSize);

    // A layout at another size still tells of it.
    container()->renderView().setFrame({.size = {100, 100}});
    frame();
    EXPECT_THAT(heard, ElementsAre(kRenderingStopped, kViewResized, kRenderingStarted));
}

// What is heard depends on the back end alone, so each is tried both with an engine that was
// started and with one that was only made.
TEST(LifeCycleNotifications, OnlyTheOpenGLContainerNamesItselfWhenItsEngineGoes) {
    using namespace notification;
    struct Case {
        RenderMode mode;
        bool started;
        std::vector<std::string> heard;
    };
    // The form is the notification's name with its sender in brackets: a container that posts
    // about itself gives "XfwEngineDidDestroy(container)", a post without an object gives
    // "(none)".
    const std::vector<std::string> glContainer{"XfwEngineDidDestroy(container)"};
    const std::vector<std::string> metalNone{"XfwEngineWillDestroy(none)",
                                             "XfwEngineDidDestroy(none)"};
    for (const auto& [mode, started, expected] :
         {Case{RenderMode::openGL, true, glContainer}, Case{RenderMode::openGL, false, glContainer},
          Case{RenderMode::metal, true, metalNone}, Case{RenderMode::metal, false, metalNone}}) {
        // No addresses are needed, as no view is added and so no configuration is asked for.
        TestHost host({}, {.renderMode = mode});
        // Kept as a bare address because it is compared with the sender while the container is
        // being destroyed; it is not followed.
        const void* container = &host.container()->renderView();
        std::vector<std::string> heard;
        std::vector<platform::Registration> observers;
        for (const auto name : {kWillDestroy, kDidDestroy}) {
            // With a null object the observer hears the name from any sender, including posts that
            // carry none. An observer tied to the container would miss those of Metal.
            observers.push_back(NotificationCenter::defaultCenter().addObserver(
                name, nullptr, [&heard, container](const platform::Notification& posted) {
                    const char* object = posted.object == container ? "container"
                                         : posted.object            ? "another"
                                                                    : "none";
                    heard.push_back(std::string(posted.name) + '(' + object + ')');
                }));
        }
        host.controller().initEngine();
        if (started) {
            host.controller().startEngine();
            host.controller().startRendering();
        }
        // The controller stops the engine first, so the OpenGL ES container warns of nothing.
        host.destroy();
        EXPECT_EQ(heard, expected)
            << (mode == RenderMode::metal ? "Metal" : "OpenGL ES") << started;
    }
}

// The render view's frame is in the coordinates of the host's view, so the origin (50, 30) falls
// away and the size 100 x 80 stays.
TEST_F(LifeCycle, MapFillsTheHostsViewWhereverThatStands) {
    const ZVViewContainer placed(CGRect{{50, 30}, {100, 80}});
    EXPECT_EQ(placed.renderView().frame(), (CGRect{{0, 0}, {100, 80}}));
}

TEST(ViewContainer, MetalIsChosenWhereOfferedUnlessTheHostAsksForOpenGL) {
    TestHost host({}, {.renderMode = RenderMode::metal});
    // A copy of the whole device, put back once the older system version has been tried, because
    // later tests in this process read the same one.
    const platform::UIDevice device = platform::UIDevice::currentDevice();
    EXPECT_EQ(ZVViewContainer::checkRenderAPI(), RenderMode::metal);
    // The version alone turns the choice to OpenGL ES, though the host's device offers Metal.
    platform::UIDevice::currentDevice().systemVersion = {12, 4};
    EXPECT_EQ(ZVViewContainer::checkRenderAPI(), RenderMode::openGL);
    platform::UIDevice::currentDevice() = device;

    // The switch holds for the whole process, so both results are taken while it is on and looked
    // at after it is off again.
    ZVViewContainer::setUseGL(true);
    const auto chosen = ZVViewContainer::checkRenderAPI();
    const ZVViewContainer forcedGL(CGRect{.size = {16, 16}});
    ZVViewContainer::setUseGL(false);
    EXPECT_EQ(chosen, RenderMode::openGL);
    EXPECT_EQ(forcedGL.renderMode(), RenderMode::openGL);
    // A container keeps the back end it was made with, whatever the switch said in the meantime.
    EXPECT_EQ(host.container()->renderMode(), RenderMode::metal);

    EXPECT_EQ(host.container()->getEngine(), nullptr);
    host.controller().initEngine();
    ASSERT_NE(host.container()->getEngine(), nullptr);
    // The container and the host must lead to one and the same engine, hence the comparison of
    // addresses rather than of contents.
    EXPECT_EQ(&host.container()->getEngine()->getAppInfo(), &host.engine().getAppInfo());
}

// A refused start leaves no trace: the delegate hears nothing, and the usual order still works
// afterwards. addViews() comes from startEngine, not from initEngine.
TEST_F(LifeCycle, RefusesToStartBeforeTheEngineIsMade) {
    const LogCapture log;
    EXPECT_FALSE(controller().startEngine());
    EXPECT_EQ(log.count("startEngine refused: there is no engine yet; call initEngine first"), 1);
    EXPECT_FALSE(controller().engineStarted());
    EXPECT_TRUE(delegate->calls().rows().empty());

    controller().initEngine();
    EXPECT_TRUE(controller().startEngine());
    EXPECT_THAT(delegate->calls().rows(), ElementsAre("addViews()"));
}

TEST_F(LifeCycle, DoesNotStartWithoutAnArea) {
    // An empty frame lets the engine be made but not started. Giving it an area later is enough;
    // initEngine need not be called again.
    container()->setFrame({});
    controller().initEngine();
    EXPECT_FALSE(controller().startEngine());

    container()->setFrame({.size = {40, 30}});
    EXPECT_TRUE(controller().startEngine());
    EXPECT_THAT(delegate->calls().rows(), ElementsAre("addViews()"));

    map();
    // 40 x 30 points at two pixels a point make 80 x 60 pixels, so the picture follows the new
    // frame and not the one the host began with.
    EXPECT_EQ(settle().bounds(), (Picture::Rect{0, 0, 80, 60}));
}

TEST_F(LifeCycle, AddingTellsCreatedDuplicateAndFailedApart) {
    // Without an engine the call throws; once there is one, the outcomes below are told through
    // the result instead.
    EXPECT_THROW(add("early"), ZVInitializeException);
    start();
    const LogCapture log;

    EXPECT_EQ(add("first"), AddViewResult::created);
    EXPECT_EQ(add("first"), AddViewResult::duplicate);
    // A failed view must not hold on to its name, which the next line takes with a configuration
    // that exists.
    EXPECT_EQ(add("unknown", "no_such_configuration"), AddViewResult::failed);
    EXPECT_EQ(add("unknown"), AddViewResult::created);
    server().stop();
    // Asks for a configuration that this test has not fetched yet, so that the answer has to come
    // from the stopped server.
    EXPECT_EQ(add("unreachable", "other"), AddViewResult::failed);

    EXPECT_NE(controller().getView<ZarvoMap>("first"), nullptr);
    EXPECT_NE(controller().getView<ZarvoMap>("unknown"), nullptr);
    EXPECT_EQ(controller().getView("unreachable"), nullptr);
    EXPECT_TRUE(log.contains("ZARVO_SERVICE_ADDRESS"));
}

/// A host whose own bundle is the library's with a layer description "wrong" added, which holds
/// a text where true or false belongs.
class HostBundle {
protected:
    // The mirrored bundle's entries are moved into a folder laid out like a host's own bundle, the
    // one bad description is added beside them, and the main bundle is then pointed there. The
    // path is set last, when the tree is whole.
    HostBundle() {
        const std::string assets = "ZarvoMapOpenApiBundle.bundle/assets/";
        const std::string mirrored = mirrorBundle(_bundle);
        std::filesystem::create_directories(_host.path(assets));
        for (const auto& entry : std::filesystem::directory_iterator(mirrored)) {
            std::filesystem::rename(entry.path(), _host.path(assets) / entry.path().filename());
        }
        // The text "yes" stands at [0].policy.keep_max_level: the first element of the array, its
        // policy, that key. The error line has to give this path.
        _host.write(assets + "svc/config/layers/wrong",
                    R"([{"type": "xgm", "policy": {"type": "visible_node", "check_frustum": 1,
                         "keep_max_level": "yes"}}])");
        Bundle::mainBundle().setResourcePath(_host.path());
    }

private:
    TempFolder _bundle;
    TempFolder _host;
};

// Bases are built in the order they are listed, so the bundle is in place before LifeCycle makes
// its host. The other way round, the container would be made with the bundle path not yet set.
class LifeCycleOfHostBundle : protected HostBundle, public LifeCycle {};

TEST_F(LifeCycleOfHostBundle, LayerDescriptionItCannotReadFailsTheViewInOneLineAndFreesItsName) {
    start();
    serveConfig("wrong", configDocument(R"({"id": "roads", "type": "wrong"})"));
    const LogCapture log;
    EXPECT_EQ(add("streets", "wrong"), AddViewResult::failed);
    EXPECT_EQ(log.count("svc/config/layers/wrong holds \"yes\" at [0].policy.keep_max_level, "
                        "where true or false belongs"),
              1);
    // The count covers the errors of the whole attempt, so the line checked above is the only one,
    // with no second error from a caller further up.
    EXPECT_EQ(log.count("[E]"), 1);
    EXPECT_EQ(controller().getView("streets"), nullptr);
    EXPECT_EQ(add("streets"), AddViewResult::created);
}

/// What reaches the host's log handler while it lives.
class HostLog {
public:
    // The handler keeps a pointer to this object, which is why the class cannot be copied and the
    // destructor takes the handler away. Lines are copied into strings, as the view handed in need
    // not outlast the call.
    HostLog() {
        setLogHandler([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::error) errors.emplace_back(line);
        });
    }
    ~HostLog() { setLogHandler({}); }
    HostLog(const HostLog&) = delete;
    HostLog& operator=(const HostLog&) = delete;

    std::vector<std::string> errors;
};

// The host hears, through its own handler, one error that names the cause and what to do.
TEST_F(LifeCycle, AFailedViewNamesItsCauseInOneLineOfTheHostsLog) {
    start();
    serveConfig("garbled", "{ not a configuration");
    // The handler lives for one attempt only, so each list holds the errors of that attempt. The
    // view is named after its configuration, which keeps the names apart.
    const auto errorsOfAdding = [&](const std::string& configuration) {
        const HostLog log;
        EXPECT_EQ(add(configuration, configuration), AddViewResult::failed);
        return log.errors;
    };
    using testing::AllOf;
    using testing::HasSubstr;

    EXPECT_THAT(errorsOfAdding("garbled"),
                ElementsAre(AllOf(HasSubstr("/zarvomap/garbled is not a JSON document"),
                                  HasSubstr("names a configuration server"))));
    // A whole configuration followed by more is no configuration either: the server sent
    // something other than what it meant to.
    const std::string whole = configDocument(R"({"id": "nothing", "type": "nothing"})");
    // The byte in the message is where the first document ends, which is the length of the valid
    // text in front of the line break.
    serveConfig("trailing", whole + "\n{\"maps\": {}}");
    EXPECT_THAT(errorsOfAdding("trailing"),
                ElementsAre(AllOf(HasSubstr("/zarvomap/trailing is not a JSON document"),
                                  HasSubstr("the document ends at byte " +
                                            std::to_string(whole.size()) + " and more follows"))));
    EXPECT_THAT(
        errorsOfAdding("absent"),
        ElementsAre(AllOf(HasSubstr("/zarvomap/absent: the server answered with status 404"),
                          HasSubstr("ZARVO_SERVICE_ADDRESS"))));
    server().stop();
    // The client's own line about the connection comes first.
    const auto unreachable = errorsOfAdding("elsewhere");
    // Checked first because back() on an empty vector is undefined; an assertion ends the test
    // here.
    ASSERT_FALSE(unreachable.empty());
    EXPECT_THAT(unreachable.back(),
                AllOf(HasSubstr("nothing listens at its port"), HasSubstr("that its server runs")));
    for (const auto& line : unreachable) {
        EXPECT_THAT(line, testing::Not(HasSubstr("app_info")));
    }
}

// The handler must not call the library, but one that does gets its own lines on standard error,
// not a hang. Run apart, so that a hang ends in the alarm and fails rather than stopping the run.
TEST_F(LifeCycle, HandlerThatCallsTheLibraryGoesOnAndItsOwnLinesGoToStandardError) {
    // In this style the child process runs the program anew up to the exit check, rather than
    // carrying on from a fork of a process that has other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    start();
    const auto refusedInside = [this] {
        constexpr unsigned kLongestWait = 20;  // s
        // If the handler deadlocks, the alarm's signal ends the child. That is no exit with code
        // 0, so the test fails instead of waiting for ever.
        alarm(kLongestWait);
        // The refusal of "outside" is heard, making 1. The call made inside the handler is not
        // heard, as its line goes to standard error. The refusal of "after" makes 2, the number
        // the exit code is drawn from.
        int heard = 0;
        setLogHandler([&](LogLevel, std::string_view line) {
            ++heard;
            if (line.find("outside") != std::string_view::npos) {
                (void)controller().addView(MapviewInfo{.viewName = "inside"}, CGSize{0, 0});
            }
        });
        (void)controller().addView(MapviewInfo{.viewName = "outside"}, CGSize{0, 0});
        // Both calls are over; the handler still hears the next line, and only once.
        (void)controller().addView(MapviewInfo{.viewName = "after"}, CGSize{0, 0});
        // Taken away while the counter that it refers to still exists.
        setLogHandler({});
        // _Exit does not flush the C streams, and the parent reads the line about "inside" from
        // standard error.
        std::fflush(stderr);
        std::_Exit(heard == 2 ? 0 : 1);
    };
    // Both halves are needed: the code shows which lines the handler heard, the pattern shows that
    // the inner refusal was written and not dropped.
    EXPECT_EXIT(refusedInside(), testing::ExitedWithCode(0), "addView refused.*inside");
}

// A refusal must leave neither a view nor a taken name, and a refused camera call must change no
// part of the camera.
TEST_F(LifeCycle, CallsThatCanOnlyBeWrongAreRefusedAndChangeNothing) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    start();
    const LogCapture log;
    EXPECT_EQ(controller().addView(MapviewInfo{.viewName = "flat"}, CGSize{0, 0}),
              AddViewResult::failed);
    EXPECT_EQ(controller().addView(
                  MapviewInfo{.viewName = "nowhere", .defaultPosition = {kNaN, 37.5}}, kHalf),
              AddViewResult::failed);
    EXPECT_EQ(log.count("addView refused"), 2);
    EXPECT_EQ(controller().getView("flat"), nullptr);
    EXPECT_EQ(controller().getView("nowhere"), nullptr);

    // The names are still free.
    ASSERT_EQ(add("flat"), AddViewResult::created);
    const auto flat = controller().getView<ZarvoMap>("flat");
    frame();
    const double height = flat->cameraHeight();
    bool called = false;
    // Half the height would be a valid change by itself. With a target that is not a number the
    // whole update is refused, so the height has to stay and the callback must not run.
    flat->moveCamera(CameraUpdate(CameraPosition{{kNaN, 37.5}, height / 2}),
                     [&] { called = true; });
    flat->animateCamera(CameraUpdate::makeWithTransform({.deltaRotation = kNaN}));
    // Two turns, so that a camera change that had been queued in spite of the refusal would show
    // in the values below.
    frame();
    frame();
    EXPECT_EQ(log.count("moveCamera refused on view flat"), 1);
    EXPECT_EQ(log.count("animateCamera refused on view flat"), 1);
    EXPECT_FALSE(called);
    EXPECT_DOUBLE_EQ(flat->cameraHeight(), height);
    EXPECT_DOUBLE_EQ(flat->rotationAngle(), 0);
}

// A resize with no view to apply to is held back, not lost: 200x100 is told once a view exists,
// ahead of 300x100, and once although two views were added.
TEST_F(LifeCycle, ResizeBeforeTheFirstViewIsReportedWithIt) {
    start();
    container()->setFrame({.size = {200, 100}});
    frame();
    EXPECT_THAT(delegate->calls().rows(), ElementsAre("addViews()"));

    add("first");
    add("second");
    container()->setFrame({.size = {300, 100}});
    frame();

    EXPECT_THAT(delegate->calls().rows(), ElementsAre("addViews()", "containerDidResized(200x100)",
                                                      "containerDidResized(300x100)"));
}

// The right view starts at x = 128 in the container. The drag from (168, 100) to (218, 160)
// therefore runs from (40, 100) to (90, 160) in its own coordinates, and the place grabbed at the
// first point must end under the second.
TEST_F(LifeCycle, TwoViewsShareTheContainerEachWithItsOwnCamera) {
    start();
    add("left");
    add("right");
    const auto left = controller().getView<ZarvoMap>("left");
    const auto right = controller().getView<ZarvoMap>("right");
    controller().resizeSubView(*right, {{128, 0}, kHalf});
    settle();
    const MapPoint leftCentre = left->getPosition({64, 128});
    const MapPoint grabbed = right->getPosition({40, 100});

    drag({168, 100}, {218, 160});
    settle();

    EXPECT_EQ(left->getPosition({64, 128}), leftCentre);
    EXPECT_NEAR(right->getPosition({90, 160}).wgsCoord().longitude, grabbed.wgsCoord().longitude,
                1e-4);
    // x = 200 lies beyond 128, so the touch belongs to the right view, which takes the focus
    // alone.
    input().touchesBegan({{1, {200, 30}}});
    frame();
    EXPECT_TRUE(right->isFocused());
    EXPECT_FALSE(left->isFocused());
}

TEST_F(LifeCycle, NameOfARemovedViewIsFreeAtOnce) {
    start();
    add("main");
    // Holding the old view keeps its memory in use, so the new one cannot get the same address and
    // the comparison below means something.
    const auto removed = controller().getView<ZarvoMap>("main");

    controller().removeView("main");
    EXPECT_EQ(add("main"), AddViewResult::created);
    settle();

    EXPECT_THAT(delegate->calls().rows(), ElementsAre("addViews()", "viewWillDestroyed(main)"));
    EXPECT_NE(controller().getView("main"), removed);
    // The new view starts from its defaults and takes nothing over from the one that had the name
    // before.
    EXPECT_EQ(controller().getView<ZarvoMap>("main")->zoomLevel(), 15);
}

// The pointer outlives the view in three stages. With the view removed, a move is dropped with its
// callback and the zoom level reads 0; with the engine stopped, changes throw; with everything
// destroyed, even reading throws.
TEST_F(LifeCycle, CallsOnAViewThatIsGoneDoNothingAndThrowOnceTheEngineStops) {
    start();
    add("main");
    const auto view = controller().getView<ZarvoMap>("main");
    controller().removeView("main");
    bool called = false;
    view->moveCamera(CameraUpdate(CameraTransform{}), [&] { called = true; });
    settle();
    EXPECT_FALSE(called);
    EXPECT_EQ(view->zoomLevel(), 0);

    controller().stopEngine();
    EXPECT_THROW(view->refresh(), ZVInitializeException);
    EXPECT_THROW(view->moveCamera(CameraUpdate(CameraTransform{})), ZVInitializeException);
    destroy();
    EXPECT_THROW((void)view->zoomLevel(), ZVInitializeException);
}

// Stopping takes the views away, so the delegate hears of the loss and is asked to add views again
// at the next start. map() does that start and makes the view anew.
TEST_F(LifeCycle, RestartDrawsTheSameAgain) {
    map();
    const Picture before = settle();

    controller().stopEngine();
    EXPECT_FALSE(frame());
    map();

    EXPECT_TRUE(frame());
    EXPECT_TRUE(picturesMatch(settle(), before));
    EXPECT_THAT(delegate->calls().rows(),
                ElementsAre("addViews()", "viewWillDestroyed(map)", "addViews()"));
}

// Both consoles are tried with the same start: first the disk space goes to the log alone, then
// also to standard output.
TEST_F(GLLifeCycle, NothingReachesTheHostsStandardOutputUnlessTheDebugConsoleIsOn) {
    const LogCapture log;
    std::string written;
    {
        const StandardOutputCapture output;
        map();
        settle();
        controller().stopEngine();
        // Read before the capture ends with its scope.
        written = output.text();
    }
    EXPECT_EQ(written, "");
    EXPECT_EQ(log.count("free disk space: "), 1);

    // Holds for the whole process, and is switched off again before the check so that it does not
    // leak into other tests.
    common::setUseDebugConsole(true);
    {
        const StandardOutputCapture output;
        map();
        written = output.text();
    }
    common::setUseDebugConsole(false);
    // The bare number, as a console reader expects it.
    EXPECT_THAT(written, testing::ContainsRegex("(^|\n)[0-9]+\n"));
}

// A change made in the background is kept: the frame there presents nothing, and the first one
// after the return to the foreground draws it.
TEST_F(LifeCycle, IdleOrInactiveMapPresentsNothing) {
    map();
    settle();
    EXPECT_FALSE(frame());

    UIApplication::sharedApplication().applicationState = UIApplicationState::background;
    map().moveCamera(CameraUpdate::makeWithZoomLevel(12, map()));
    EXPECT_FALSE(frame());

    UIApplication::sharedApplication().applicationState = UIApplicationState::active;
    EXPECT_TRUE(frame());
}

/// A state that a host may keep for many turns, and the line that tells of it.
struct Lasting {
    const char* what;
    const char* line;
    /// Enters the state; the first time before the map is made.
    std::function<void(TestHost&)> enter;
    /// Turns the run loop once in that state.
    std::function<void(TestHost&)> turn;
    /// Leaves the state and turns once; null where the state lasts as long as the engine.
    std::function<void(TestHost&)> leave;
};

// Takes just the server, not a ready host, since every case needs a fresh one that enters its
// state before its map is made.
class LastingStates : public testing::Test, protected ConfigServer {};

TEST_F(LastingStates, AreToldOnceUntilTheyChange) {
    constexpr int kTurns = 30;
    const TempFolder folders;
    // A regular file where a parent folder is expected makes creating anything beneath it fail,
    // whatever rights the tests run with.
    const auto aFile = folders.path("file");
    std::ofstream(aFile) << "not a folder";
    auto& application = UIApplication::sharedApplication();
    const auto turn = [](TestHost& host) { host.frame(); };
    const std::vector<Lasting> cases{
        {"in the background", "Skip rendering because the application is not in active state",
         [&](TestHost&) { application.applicationState = UIApplicationState::background; }, turn,
         [&](TestHost& host) {
             application.applicationState = UIApplicationState::active;
             host.frame();
         }},
        {"with a cache folder that is a file", "cannot create directory",
         [&](TestHost&) { FileManager::defaultManager().setCachesDirectory(aFile + "/caches"); },
         turn, nullptr},
        {"with a cache folder that cannot be made", "cannot create directory",
         [](TestHost&) { FileManager::defaultManager().setCachesDirectory("/proc/zarvo-caches"); },
         turn, nullptr},
    };
    for (const Lasting& lasting : cases) {
        SCOPED_TRACE(lasting.what);
        TestHost host({appInfo().serviceBaseUrl, appInfo().fontBaseUrl},
                      {.renderMode = RenderMode::openGL});
        // Begins after the host is made and before the state is entered, so that the first telling
        // is in it.
        const LogCapture log;
        lasting.enter(host);
        host.map();
        for (int count = 0; count < kTurns; ++count)
            lasting.turn(host);
        // Thirty turns in the state give one line. Leaving and entering again, with thirty more
        // turns, brings the total to 2, not 60.
        EXPECT_EQ(log.count(lasting.line), 1) << testing::PrintToString(log.lines());
        if (!lasting.leave) continue;
        // Once it has changed, it is told again.
        lasting.leave(host);
        lasting.enter(host);
        for (int count = 0; count < kTurns; ++count)
            lasting.turn(host);
        EXPECT_EQ(log.count(lasting.line), 2);
        // The application's state is shared by the process, so it must be active again before the
        // next case makes its map.
        lasting.leave(host);
    }
}

/// A map on each back end, and calls of its life cycle from threads of their own.
class LifeCycleThreads : public HostTest, public testing::WithParamInterface<RenderMode> {
protected:
    LifeCycleThreads() : HostTest({.renderMode = GetParam()}) {}

    void keepDrawing() {
        // A hundred seconds of animation leave something to draw in any frame of a test. On an
        // idle map frame() answers false anyway, and a frame that was held back could not be told
        // from one with nothing to do.
        map().animateCamera(CameraUpdate::makeWithZoomLevel(12, map()), {.durationMs = 100000});
    }
};

// A turn from another thread than the one that made the map draws nothing there, and is told as a
// call from another thread is, once; the map's own thread draws on.
TEST_P(LifeCycleThreads, ATurnFromAnotherThreadIsToldOnceAndDrawsNothing) {
    constexpr const char* kWarning =
        "a call came from a thread other than the one that turns the run loop";
    map();
    settle();
    keepDrawing();
    const LogCapture log;
    // A plain int is enough, because each thread is joined before the next one starts and before
    // the value is read.
    int drawnThere = 0;
    for (int turn = 0; turn < 30; ++turn) {
        std::jthread([&] { drawnThere += frame() ? 1 : 0; }).join();
    }
    EXPECT_EQ(drawnThere, 0);
    EXPECT_EQ(log.count(kWarning), 1) << testing::PrintToString(log.lines());
    EXPECT_EQ(log.count("[E]"), 0) << testing::PrintToString(log.lines());
    // Shows that the frames above drew nothing because of their thread, not because the animation
    // had run out.
    EXPECT_TRUE(frame());
}

// The frame that runs meanwhile ends before the engine stops, and the frames after draw nothing.
TEST_P(LifeCycleThreads, StoppingTheEngineFromAnotherThreadWhileFramesRunEndsCleanly) {
    map();
    settle();
    keepDrawing();
    const LogCapture log;
    // Atomic, as one thread writes it while the other reads it in the loop. The frame counter
    // belongs to the drawing thread alone.
    std::atomic<bool> stopped = false;
    int framesMeanwhile = 0;
    std::jthread stopper([&] {
        engine().stop();
        stopped = true;
    });
    while (!stopped) {
        // The result is left unchecked: a frame may fall before or after the stop, and either is
        // fine here.
        frame();
        ++framesMeanwhile;
    }
    stopper.join();
    EXPECT_FALSE(engine().isActive());
    EXPECT_TRUE(engine().getRenderViews().empty());
    EXPECT_FALSE(frame());
    EXPECT_EQ(log.count("[E]"), 0) << testing::PrintToString(log.lines());
    // Written to the test report and not checked, because the number depends on how the two
    // threads happen to run.
    RecordProperty("framesMeanwhile", framesMeanwhile);
}

// Views draw with the engine's fonts, which a second initialize keeps.
TEST_P(LifeCycleThreads, ASecondInitializeKeepsTheFontsOfTheLiveViews) {
    map();
    settle();
    const auto fonts = engine().getFontManager();
    const LogCapture log;
    // Joined at once, so the second initialize is over before the fonts are compared.
    std::jthread([&] { engine().initialize(); }).join();
    EXPECT_EQ(engine().getFontManager(), fonts);
    EXPECT_FALSE(log.contains("Initialize appEngine"));
    EXPECT_TRUE(engine().isActive());
    // A change of zoom makes the next frame draw, with the view that was made before the second
    // initialize.
    map().moveCamera(CameraUpdate::makeWithZoomLevel(13, map()));
    EXPECT_TRUE(frame());
}

// Runs each of the tests above on both back ends; the function gives the test names a readable
// ending in place of an index.
INSTANTIATE_TEST_SUITE_P(BothBackEnds, LifeCycleThreads,
                         testing::Values(RenderMode::openGL, RenderMode::metal),
                         [](const testing::TestParamInfo<RenderMode>& info) {
                             return info.param == RenderMode::metal ? "Metal" : "OpenGL";
                         });

// Each view opens the disk cache, and each of its reads finds it closed; saying so once is enough.
TEST_F(LastingStates, CacheFolderThatCannotBeUsedIsToldOnceWithItsCause) {
    const TempFolder folders;
    const auto aFile = folders.path("file");
    std::ofstream(aFile) << "not a folder";
    TestHost host({appInfo().serviceBaseUrl, appInfo().fontBaseUrl},
                  {.renderMode = RenderMode::openGL});
    const LogCapture log;
    // Set once the host exists but before its map is made, so that the first opening of the cache
    // already meets the bad folder.
    FileManager::defaultManager().setCachesDirectory(aFile + "/caches");
    host.map();
    // A second view opens the cache again, which must not bring a second line. It is still
    // created, as maps do without the cache.
    EXPECT_EQ(host.controller().addView(MapviewInfo{.viewName = "second"}, kHalf),
              AddViewResult::created);
    for (int count = 0; count < 30; ++count)
        host.frame();

    EXPECT_EQ(log.count("the cache folder " + aFile +
                        "/caches/vectormap cannot be used: Not a directory. Maps are still drawn"),
              1);
    // The lines about single steps may appear once or not at all. If two of them do, the log must
    // hold three errors: those two and the summary. Anything more is an error that nobody
    // expected.
    int partsLines = 0;
    for (const char* line : {"Error excluding vectormap from backup 20", "cannot create directory",
                             "Failed to open disk cache db", "Diskcache db initialize failed",
                             "DiskCache not initiallized"}) {
        EXPECT_LE(log.count(line), 1) << line;
        partsLines += log.count(line);
    }
    EXPECT_EQ(log.count("[E]"), 1 + partsLines) << testing::PrintToString(log.lines());
}

// A type of its own, so that the checks for a throw cannot be met by an exception from the
// library.
struct HostFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws from the camera's delegate call.
struct ThrowingDelegate : ZarvoMapEventDelegate {
    // Reached when the camera comes to rest, which is inside a frame of the engine.
    void cameraDidStopped(ZarvoMap&, MoveBy) override { throw HostFault("delegate"); }
};

// What a host's own code throws inside a turn: the present handler's comes out of the turn; a
// callback or delegate call that the engine makes in its frame is logged, and the frame goes on.
TEST_F(LifeCycle, ExceptionsOfTheHostsOwnCode) {
    map();
    settle();
    {
        const LogCapture log;
        map().moveCamera(CameraUpdate::makeWithZoomLevel(12, map()),
                         [] { throw HostFault("callback"); });
        EXPECT_NO_THROW(settle());
        EXPECT_EQ(log.count("Error in a command: callback"), 1);
    }
    {
        const LogCapture log;
        const auto delegate = std::make_shared<ThrowingDelegate>();
        map().setEventDelegate(delegate);
        map().moveCamera(CameraUpdate::makeWithZoomLevel(13, map()));
        EXPECT_NO_THROW(settle());
        EXPECT_EQ(log.count("Error in a command: delegate"), 1)
            << testing::PrintToString(log.lines());
    }
    {
        // The timer runs from the run loop and not from an engine command, so its exception leaves
        // frame(). Its handle goes out of scope with this block, before the frames that follow.
        auto timer = RunLoop::mainRunLoop().addTimer(std::chrono::milliseconds{1},
                                                     [] { throw HostFault("timer"); });
        EXPECT_THROW(frame(), HostFault);
    }
    // The loop goes on without it.
    map().moveCamera(CameraUpdate::makeWithZoomLevel(12, map()));
    EXPECT_TRUE(frame());
    container()->setPresentHandler([](const PresentedFrame&) { throw HostFault("present"); });
    map().moveCamera(CameraUpdate::makeWithZoomLevel(14, map()));
    // Up to ten turns, since the new picture need not be presented in the first of them.
    EXPECT_THROW(
        {
            for (int turn = 0; turn < 10; ++turn)
                frame();
        },
        HostFault);
}

// The callbacks run within a frame, so the engine, and then the whole host, goes away beneath the
// code that called them.
TEST_F(LifeCycle, CallbackMayStopTheEngineOrDestroyEverything) {
    map().moveCamera(CameraUpdate::makeWithZoomLevel(12, map()),
                     [&] { controller().stopEngine(); });
    frame();
    EXPECT_FALSE(controller().engineStarted());

    // map() starts the stopped engine again. The animation queued next is still waiting when the
    // first callback destroys everything, and the frame has to end without touching it.
    map().moveCamera(CameraUpdate::makeWithZoomLevel(13, map()), [&] { destroy(); });
    map().animateCamera(CameraUpdate::makeWithZoomLevel(14, map()), {}, [] {});
    frame();
    EXPECT_EQ(container(), nullptr);
    EXPECT_FALSE(frame());
}

TEST_F(GLLifeCycle, TheHostHearsEveryTouchWhileTheMapTakesThemOnlyWhileItDraws) {
    map();
    settle();
    // This is the container's delegate, which hears touches; until here the object was the
    // controller's delegate alone. The rows heard so far are cleared so that they do not mix with
    // the touches.
    container()->setDelegate(delegate);
    delegate->calls().clear();
    // Begins, moves 60 points to the right and ends without a frame between, which gives three
    // calls to the host and, while the map does not draw, three ignored touches in the log.
    const auto drag = [&] {
        input().touchesBegan({{1, {100, 100}}});
        input().touchesMoved({{1, {160, 100}}});
        input().touchesEnded({{1, {160, 100}}});
    };
    const Rows touches{"touchesBegan(1)", "touchesMoved(1)", "touchesEnded(1)"};

    controller().stopRendering();
    const MapPoint centre = map().getPosition({128, 128});
    const LogCapture log;
    drag();
    EXPECT_EQ(delegate->calls().take(), touches);
    EXPECT_EQ(log.count("[W][API] Touch event ignored"), 3);
    controller().startRendering();
    settle();
    // The drag must be dropped, not saved up: after rendering starts again the same place is still
    // in the middle.
    EXPECT_EQ(map().getPosition({128, 128}), centre);

    drag();
    EXPECT_EQ(delegate->calls().take(), touches);
    settle();
    EXPECT_NE(map().getPosition({128, 128}), centre);
}

// Only one OpenGL ES container draws at a time. The change of zoom gives the first map something
// to draw, so the false answer comes from the pause, and the same change is drawn once it is
// started again.
TEST_F(GLLifeCycle, StartingASecondContainerPausesTheFirstUntilItIsStartedAgain) {
    map();
    settle();
    ZVController other(std::make_shared<ZVViewContainer>(CGRect{.size = {16, 16}}));
    other.initEngine();
    other.startEngine();

    map().moveCamera(CameraUpdate::makeWithZoomLevel(12, map()));
    EXPECT_FALSE(frame());

    controller().startRendering();
    EXPECT_TRUE(frame());
}

TEST_F(GLLifeCycle, FrameIntervalRestartsOnlyALoopThatRuns) {
    start();
    // The cast holds because this fixture asks for OpenGL ES.
    auto& gl = static_cast<bridge::GLMapContainer&>(container()->renderView());
    controller().stopRendering();
    // Setting the interval must not bring a stopped loop back to life; while the loop runs, it has
    // to be running afterwards too.
    gl.setAnimationFrameInterval(2);
    EXPECT_FALSE(controller().rendering());

    controller().startRendering();
    EXPECT_TRUE(controller().rendering());
    gl.setAnimationFrameInterval(3);
    EXPECT_TRUE(controller().rendering());
}

// The plain picture must return once the grid is off, so that nothing of it stays behind.
TEST_F(LifeCycle, TileGridShowsAndGoes) {
    map();
    const Picture plain = settle();
    const auto viewInfo = map().engineInterface()->getManager<bridge::MapViewInfoManagerProtocol>();

    viewInfo->setShowTileGrid(true, kMapName);
    EXPECT_FALSE(picturesMatch(settle(), plain));
    viewInfo->setShowTileGrid(false, kMapName);
    EXPECT_TRUE(picturesMatch(settle(), plain));
}

TEST_F(LifeCycle, NewBuildVersionClearsTheCachedConfigurationsAndStylesOnce) {
    using base::cache::DiskCache;
    using base::cache::DiskCacheType;
    // Opens the folder that the engine keeps its cache in, which lets the test plant entries
    // before a start and look for them after it.
    const auto openCache = [&] {
        return std::make_unique<DiskCache>(folder().path("caches"), "",
                                           base::cache::DiskCacheSpec::Small);
    };
    struct Kept {
        bool configuration;
        bool tile;
        bool operator==(const Kept&) const = default;
    };
    const auto keptAfterStarting = [&](const char* version) {
        // The cache belongs to the loop, so it is closed before initEngine opens the same folder.
        // Both entries are written afresh in each round, one long-term and one normal.
        for (auto cache = openCache();
             const auto& [key, type] : {std::pair{"/v1/view/XFWv2/map", DiskCacheType::LongTerm},
                                        std::pair{"/tiles/1/0/0", DiskCacheType::Normal}}) {
            cache->addCache(key, {.type = type, .data = base::container::ByteArray::CopyOf("x")});
            cache->confirmCache(key, true);
            cache->flush();
        }
        Bundle::mainBundle().setValue(Bundle::kVersionKey, version);
        controller().initEngine();
        const auto cache = openCache();
        return Kept{.configuration = cache->getCache("/v1/view/XFWv2/map").data != nullptr,
                    .tile = cache->getCache("/tiles/1/0/0").data != nullptr};
    };
    const LogCapture log;
    // The versions run 1, 1, 2, 2. The change from 1 to 2 drops the configuration and spares the
    // tile; in the fourth round the newly written configuration stays, which shows that the new
    // version was remembered.
    EXPECT_EQ(keptAfterStarting("1"), (Kept{true, true}));
    EXPECT_EQ(keptAfterStarting("1"), (Kept{true, true}));
    EXPECT_EQ(keptAfterStarting("2"), (Kept{false, true}));
    EXPECT_EQ(keptAfterStarting("2"), (Kept{true, true}));
    EXPECT_EQ(log.count("Clear config caches"), 1);
    EXPECT_FALSE(log.contains("Clear config caches failed"));
}

TEST_F(LifeCycle, MissingResourceBundleIsNamedInTheLog) {
    const LogCapture log;
    Bundle::mainBundle().setResourcePath(folder().path());

    // Making the container is enough to bring out the line; no engine is needed.
    const ZVViewContainer lost(CGRect{.size = {16, 16}});

    EXPECT_TRUE(log.contains("setResourcePath"));
}

// On OpenGL ES the class follows the model, with 36, 40 and 15 giving 0, 1 and 2, and fast math
// stays on. On Metal the class is 2 for the three models tried, and fast math is on for 36 but off
// for 15 and 61.
TEST(DeviceModels, PickTheEngineClassAndWhetherMetalShadersUseFastMath) {
    struct Case {
        RenderMode mode;
        int model;
        int deviceClass;
        bool fastMath;
    };
    const platform::UIDevice device = platform::UIDevice::currentDevice();
    for (const auto& [mode, model, deviceClass, fastMath] :
         {Case{RenderMode::openGL, 36, 0, true}, Case{RenderMode::openGL, 40, 1, true},
          Case{RenderMode::openGL, 15, 2, true}, Case{RenderMode::metal, 36, 2, true},
          Case{RenderMode::metal, 15, 2, false}, Case{RenderMode::metal, 61, 2, false}}) {
        // Set before the engine is made, as the check reads what the engine noted at its start.
        platform::UIDevice::currentDevice().modelNumber = model;
        TestHost host({}, {.renderMode = mode});
        host.controller().initEngine();
        const app::AppInfo& info = host.engine().getAppInfo();
        EXPECT_EQ(info.deviceClass, deviceClass) << model;
        EXPECT_EQ(info.graphicsDeviceInfo.fastMathEnabled, fastMath) << model;
    }
    platform::UIDevice::currentDevice() = device;
}

TEST(CityCaches, EachCacheServesARefreshUntilBothAreCleared) {
    sample::SampleServer server;
    TestHost host({server.configAddress(), server.fontAddress()},
                  {.size = {320, 240}, .screenScale = 1});
    // Before the engine runs there is nothing to clear.
    host.controller().clearDiskCache();
    host.controller().clearMemoryCache(TestHost::kMapName);
    host.controller().clearViewInfoCaches();
    host.map();
    host.settle();
    // Forgets earlier requests, refreshes, and counts the tiles the server is then asked for. A
    // result of 0 means that some cache served them all.
    const auto tilesFetchedByARefresh = [&] {
        server.server().forgetRequests();
        host.map().refresh();
        host.settle();
        return std::ranges::count_if(server.server().requests(), [](const auto& request) {
            return request.path.starts_with("/tiles/");
        });
    };

    host.controller().clearViewInfoCaches();
    // Clearing the configurations leaves the tiles alone.
    EXPECT_EQ(tilesFetchedByARefresh(), 0);
    host.controller().clearMemoryCache(TestHost::kMapName);
    // A name that no view has must do no harm. With the map's memory cache empty, the disk serves
    // the refresh, which fills the memory again for the next step.
    host.controller().clearMemoryCache("unknown");
    EXPECT_EQ(tilesFetchedByARefresh(), 0);
    host.controller().clearDiskCache();
    EXPECT_EQ(tilesFetchedByARefresh(), 0);
    // Both are cleared with no refresh between them, as a refresh would fill one from the other.
    host.controller().clearDiskCache();
    host.controller().clearMemoryCache(TestHost::kMapName);
    EXPECT_GT(tilesFetchedByARefresh(), 0);
}

}  // namespace
}  // namespace zarvo::test
