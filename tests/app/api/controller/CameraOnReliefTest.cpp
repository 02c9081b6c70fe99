// The camera over the sample city's hills, whose heights come from its relief tiles.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "sample/SampleServer.h"
#include "sample/city/City.h"
#include "sample/map/MeshTiles.h"
#include "sample/map/TileFrame.h"
#include "tests/support/CityMap.h"
#include "tests/support/Fingers.h"
#include "tests/support/GLTest.h"
#include "tests/support/PictureAssertions.h"
#include "tests/support/WaitUntil.h"
#include "zarvo/app/api/MapCameraManager.h"
#include "zarvo/app/api/controller/CameraEvents.h"
#include "zarvo/app/api/controller/ConstraintorFunc.h"
#include "zarvo/app/api/controller/ControllerFunc.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/scene/terrain/TerrainOption.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::controller {
namespace {

using namespace std::chrono_literals;
using sample::City;
using sample::Point;

/// Ends with a rest, so that the camera catches up and does not fling.
constexpr test::Fingers::Pace kCalm{.steps = 10, .rest = 128ms};

class CameraOnRelief : public test::GLTest {
protected:
    static constexpr int kSide = 320;
    /// How far a tilted camera lets the held point slip, in pixels.
    static constexpr double kSlip = 0.5;

    CameraOnRelief() : GLTest(kSide, kSide), map(surface(), server) { map.open("relief"); }

    view::IRenderView& view() { return map.view(); }
    scene::terrain::ITerrain& terrain() { return *view().getSceneManager()->getTerrain(); }
    scene::node::camera::ICamera& camera() { return GetCamera(view()); }
    MapCameraManager& commands() { return map.manager<MapCameraManager>(); }

    static const sample::Hill& hill() {
        return *std::ranges::max_element(City::Get().hills, {}, &sample::Hill::height);
    }
    /// Half way down the highest hill, where the ground is both high and sloping.
    static Point hillside() { return hill().summit + Point(hill().radius * 0.5, 0); }
    double groundAt(const Point& point) { return terrain().getHeightAt(point.x, point.y); }
    /// The floor that the finest levels give, whatever the ground.
    double finestFloor() {
        constexpr int kLevelsBeyondFinest = 2;
        return terrain()
            .getTileSystem()
            ->getTileInfoPerLevel(terrain().getOption().maxLevel + kLevelsBeyondFinest)
            .height;
    }

    /// Looks at `target` from the height of `level` and waits until its relief has arrived.
    void lookAt(const Point& target, int level) {
        map.show({.target = target, .level = level});
        (void)map.settle();
    }

    Vector2d centre() { return view().getVirtualViewport().getCenter(); }
    double tilt() { return GetEulerAngleRollPitch(camera()).pitch; }
    /// How far from the centre of the view the point of the world is drawn, in pixels.
    double slipOf(const Vector3d& held) { return view().project2d(held).distance(centre()); }

    sample::SampleServer server;
    test::CityMap map;
};

TEST_F(CameraOnRelief, FloorStandsAboveTheGroundUnderTheCamera) {
    constexpr double kClearance = 1.2;
    const Point summit = hill().summit;
    const Point shore = summit + Point(0, hill().radius * 4);
    lookAt(summit, 16);
    const double summitFloor = kClearance * groundAt(summit);
    ASSERT_GT(summitFloor, 2 * finestFloor()) << "the hill is too low to raise the floor";
    ASSERT_EQ(City::Get().elevationAt(shore), 0);

    // It is the ground under the camera that counts, not that under the place asked for.
    EXPECT_DOUBLE_EQ(ConstraintorFunc::ConstraintMinMaxPosition(view(), {summit, 1.0}).z,
                     summitFloor);
    EXPECT_DOUBLE_EQ(ConstraintorFunc::ConstraintMinMaxPosition(view(), {shore, 1.0}).z,
                     summitFloor);
    const double above = summitFloor + 10;
    EXPECT_DOUBLE_EQ(ConstraintorFunc::ConstraintMinMaxPosition(view(), {summit, above}).z, above);

    commands().jumpAt({summit, 1.0}, false);
    EXPECT_DOUBLE_EQ(camera().getPosition().z, summitFloor);
    EXPECT_EQ(camera().getPosition().xy(), summit);

    // An animated move is held up after every step, and so ends on the floor too.
    commands().jumpAt({summit, summitFloor + 500}, false);
    commands().moveAt({summit, 1.0}, {.duration = 300});
    map.runFor(1s);
    EXPECT_DOUBLE_EQ(camera().getPosition().z, summitFloor);

    lookAt(shore, 16);
    EXPECT_DOUBLE_EQ(ConstraintorFunc::ConstraintMinMaxPosition(view(), {summit, 1.0}).z,
                     finestFloor());
}

TEST_F(CameraOnRelief, TiltGestureHoldsTheHillsideUnderTheCentre) {
    lookAt(hillside(), 16);
    const Vector3d held = view().getViewPosition(centre());
    ASSERT_GT(held.z, 100) << "the hillside lies too low to show a slip";

    test::Fingers fingers(map);
    const Vector2f middle(static_cast<float>(centre().x), static_cast<float>(centre().y));
    fingers.tilt(middle + Vector2f(0, 60), 200, 240, kCalm);
    map.runFor(2s);

    EXPECT_GT(tilt(), 0.25);
    EXPECT_LT(slipOf(held), kSlip);
    EXPECT_NEAR(view().getViewPosition(centre()).distance(held), 0, 0.5);
}

TEST_F(CameraOnRelief, TiltCommandHoldsTheHillsideUnderTheCentre) {
    lookAt(hillside(), 16);
    const Vector3d held = view().getViewPosition(centre());
    ASSERT_GT(held.z, 100) << "the hillside lies too low to show a slip";

    commands().rotateAt({0, 0.7, 0.4}, {.duration = 400});
    map.runFor(1s);

    EXPECT_NEAR(tilt(), 0.7, 1e-6);
    EXPECT_LT(slipOf(held), kSlip);
    EXPECT_NEAR(view().getViewPosition(centre()).distance(held), 0, 0.5);
}

/// Holds the answers for relief tiles back until it is opened, so that a test chooses the frame in
/// which the heights arrive. Opens when it goes, so that the server can stop.
class ReliefGate {
public:
    explicit ReliefGate(sample::LoopbackServer& server) {
        server.route(kReliefPath, [state = _state](const sample::Request& request) {
            constexpr auto kPatience = 60s;
            const auto frame = frameOf(request);
            if (!frame) return sample::Response{.status = 404};
            std::unique_lock lock(state->mutex);
            state->opened.wait_for(lock, kPatience,
                                   [&] { return frame->level() >= state->coarsestLevel; });
            lock.unlock();
            const auto tile = sample::makeReliefTile(City::Get(), *frame);
            return sample::Response{.body = {tile.begin(), tile.end()}};
        });
    }
    ~ReliefGate() { open(); }
    ReliefGate(const ReliefGate&) = delete;
    ReliefGate& operator=(const ReliefGate&) = delete;

    void open() { openFrom(0); }
    /// Lets the tiles of that level and the finer ones through.
    void openFrom(int level) {
        {
            const std::lock_guard lock(_state->mutex);
            _state->coarsestLevel = level;
        }
        _state->opened.notify_all();
    }

private:
    static constexpr char kReliefPath[] = "/tiles/relief/quadtree/";

    struct State {
        std::mutex mutex;
        std::condition_variable opened;
        int coarsestLevel = std::numeric_limits<int>::max();
    };

    /// From the tile's level, row and column.
    static std::optional<sample::TileFrame> frameOf(const sample::Request& request) {
        std::istringstream numbers(request.path.substr(std::string_view(kReliefPath).size()));
        int level = 0;
        int row = 0;
        int column = 0;
        char slash = 0;
        if (!(numbers >> level >> slash >> row >> slash >> column)) return std::nullopt;
        return sample::TileFrame(sample::Tiling::Quadtree, level, row, column);
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// The sample's relief held back while the camera takes its place, and the camera's moves noted as
/// "start" and "end", followed by the gesture's number for a gesture's.
class ReliefArrival : public CameraOnRelief {
protected:
    ReliefArrival() {
        using event::CameraMoveEventType;
        const auto moves = GetCameraMoveDispatcher(*map.engine(), view());
        const auto note = [&](CameraMoveEventType type, const std::string& name) {
            _listeners.push_back(moves->subscribe(type, [this, name](const base::event::Event& e) {
                const auto cause = static_cast<input::touch::GestureType>(e.argument);
                const bool command = cause == input::touch::GestureType::None;
                this->moves.push_back(command ? name : name + " " + std::to_string(e.argument));
            }));
        };
        note(CameraMoveEventType::MoveStart, "start");
        note(CameraMoveEventType::MoveEnd, "end");
        note(CameraMoveEventType::Callback, "notice");
    }

    /// Puts the camera over the hill while it has no heights, and lets the rest of the map load.
    void placeOverTheHill(const test::CityShot& shot) {
        map.show(shot);
        map.runFor(500ms);
        ASSERT_EQ(groundAt(hill().summit), 0) << "the relief came through";
        moves.clear();
    }

    /// Lets the relief through, from that level on, and runs frames that leave the clock where
    /// it is until the heights under the camera are known.
    void letTheReliefThrough(int coarsestLevel = 0) {
        gate.openFrom(coarsestLevel);
        ASSERT_TRUE(test::waitUntil([&] {
            map.frame(0ms);
            return groundAt(camera().getPosition().xy()) > 0;
        }));
    }

    double floor() { return ConstraintorFunc::GetCameraFloor(view()); }

    ReliefGate gate{server.server()};
    std::vector<std::string> moves;

private:
    std::vector<base::event::Subscription> _listeners;
};

struct ArrivalCase {
    const char* name;
    int level;
    /// In degrees. The camera stands over the summit, and looks at what lies north of it.
    double tilt;
    bool lifts;
};

void PrintTo(const ArrivalCase& c, std::ostream* out) {
    *out << c.name;
}

class ReliefArrivalUnder : public ReliefArrival, public testing::WithParamInterface<ArrivalCase> {};

TEST_P(ReliefArrivalUnder, LiftsTheCameraOntoItsFloorOnceOnlyIfItLeavesItBelow) {
    const ArrivalCase& c = GetParam();
    const double height = commands().getCameraHeightPerLevel(c.level);
    const Point ahead(0, height * std::tan(c.tilt * math::DegToRad));
    placeOverTheHill({.target = hill().summit + ahead, .level = c.level, .tilt = c.tilt});
    const Vector3d before = camera().getPosition();
    const Quaterniond turned = camera().getOrientation();
    const test::Picture held = map.draw();

    letTheReliefThrough();
    const test::Picture arrived = map.settle();

    if (!c.lifts) {
        ASSERT_GT(before.z, floor()) << "the camera should stand above the hill";
        EXPECT_TRUE(moves.empty()) << testing::PrintToString(moves);
        EXPECT_EQ(camera().getPosition(), before);
        EXPECT_EQ(camera().getOrientation(), turned);
        return;
    }
    ASSERT_LT(before.z, groundAt(before.xy())) << "the camera should stand inside the hill";
    EXPECT_EQ(moves, (std::vector<std::string>{"start", "end"}));
    // The lift may take the tiles to the next level, whose heights differ by centimetres.
    constexpr double kLevelsApart = 1.0;
    EXPECT_NEAR(camera().getPosition().z, floor(), kLevelsApart);
    EXPECT_GE(camera().getPosition().z, floor());
    EXPECT_EQ(camera().getPosition().xy(), before.xy());
    EXPECT_EQ(camera().getOrientation(), turned);

    // Inside the hill only the background showed; from above, the ground covers the foot of
    // the picture.
    constexpr int kShades = 24;
    for (const int x : {0, kSide / 2, kSide - 1}) {
        const int y = kSide - 1;
        EXPECT_FALSE(test::isNear(arrived.at(x, y), held.at(x, y), kShades))
            << "at " << x << ", " << y << "; see " << test::savePicture(arrived);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReliefArrivalUnder,
                         testing::Values(ArrivalCase{"StraightDown", 16, 0, true},
                                         ArrivalCase{"Tilted", 16, 40, true},
                                         ArrivalCase{"HighAbove", 12, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReliefArrival, WaitsForTheGestureInProgressAndLiftsOnceItHasEnded) {
    placeOverTheHill({.target = hill().summit, .level = 16});
    test::Fingers fingers(map);
    const Vector2f middle(static_cast<float>(centre().x), static_cast<float>(centre().y));
    fingers.drag(middle, middle + Vector2f(40, 0), {.steps = 10, .lift = false, .rest = 128ms});
    ASSERT_EQ(moves, (std::vector<std::string>{"start 5"}));
    const Vector3d held = camera().getPosition();

    letTheReliefThrough();
    map.runFor(500ms);
    ASSERT_LT(held.z, floor());
    EXPECT_EQ(camera().getPosition(), held) << "the camera was lifted under the finger";
    EXPECT_EQ(moves, (std::vector<std::string>{"start 5"}));

    fingers.upAll();
    (void)map.settle();
    EXPECT_EQ(moves, (std::vector<std::string>{"start 5", "end 5", "start", "end"}));
    EXPECT_GE(camera().getPosition().z, floor());
    EXPECT_EQ(camera().getPosition().xy(), held.xy());
}

TEST_F(ReliefArrival, AnAnimationInProgressLiftsTheCameraItselfAndRunsToItsEnd) {
    const Point shore = hill().summit + Point(0, hill().radius * 4);
    ASSERT_EQ(City::Get().elevationAt(shore), 0);
    placeOverTheHill({.target = hill().summit, .level = 16});
    const double height = camera().getPosition().z;
    commands().moveAt({shore, height}, {.duration = 4000});
    map.runFor(160ms);
    ASSERT_EQ(moves, (std::vector<std::string>{"start"}));

    letTheReliefThrough();
    map.frame();
    EXPECT_GE(camera().getPosition().z, floor());
    EXPECT_EQ(moves, (std::vector<std::string>{"start"}));

    map.runFor(4s);
    EXPECT_EQ(moves, (std::vector<std::string>{"start", "end"}));
    // By the sea the floor lies below the height asked for.
    EXPECT_EQ(camera().getPosition(), Vector3d(shore, height));
}

TEST_F(ReliefArrival, FloorStandsOnTheFinerReliefWhileTheCoarserIsOnItsWay) {
    constexpr int kFine = 16;
    placeOverTheHill({.target = hill().summit, .level = kFine});
    letTheReliefThrough(kFine);
    map.runFor(500ms);
    ASSERT_EQ(moves, (std::vector<std::string>{"start", "end"}));
    ASSERT_LT(terrain().getTileSystem()->getCurrentLevel(), kFine) << "the lift kept the level";
    const double lifted = camera().getPosition().z;
    EXPECT_DOUBLE_EQ(floor(), lifted);

    // A move down ends on the floor without sinking into the hill on the way.
    commands().moveAt({hill().summit, 1.0}, {.duration = 300});
    for (int step = 0; step < 40; ++step) {
        map.frame();
        ASSERT_DOUBLE_EQ(camera().getPosition().z, lifted) << "at step " << step;
    }
    EXPECT_EQ(moves, (std::vector<std::string>{"start", "end", "start", "end"}));
}

TEST_F(ReliefArrival, LiftsTheCameraBackOverAHillWhoseReliefWasDroppedWhenItComesBack) {
    gate.open();
    lookAt(hill().summit, 16);
    const auto reliefRequests = [&] {
        return std::ranges::count_if(server.server().requests(), [](const auto& request) {
            return request.path.starts_with("/tiles/relief/");
        });
    };
    lookAt(hill().summit + Point(hill().radius * 8, hill().radius * 8), 16);
    ASSERT_EQ(groundAt(hill().summit), 0) << "the hill's relief is still held";
    const auto requested = reliefRequests();

    moves.clear();
    map.show({.target = hill().summit, .level = 16});
    const double inside = camera().getPosition().z;
    (void)map.settle();

    EXPECT_EQ(reliefRequests(), requested) << "the relief came back from the server, not a cache";
    ASSERT_LT(inside, groundAt(hill().summit));
    EXPECT_EQ(moves, (std::vector<std::string>{"start", "end", "start", "end"}));
    EXPECT_GE(camera().getPosition().z, floor());
}

}  // namespace
}  // namespace zarvo::app::api::controller
