/*
 * Exercises the panorama scene manager against a local sample server, checking the events a host
 * hears, the requests that reach the server and the pictures drawn. The usual path is a request by
 * id or place, an event with the result, a move of the camera and an event at its end; `events`
 * gathers these as triples, so tests clear it before the step they look at. In the triples the
 * first number is 0 for a request, 1 for a search and 2 for a move. Timing cases hold an answer
 * back at the server, act while the load is in flight and then release it.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <numbers>
#include <ostream>
#include <regex>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "sample/panorama/PanoramaService.h"
#include "tests/panorama/CompassPanorama.h"
#include "tests/panorama/StreetPanoramaTest.h"
#include "tests/support/ClientTimeOuts.h"
#include "tests/support/LogCapture.h"
#include "zarvo/app/config/IConfig.h"
#include "zarvo/app/config/IViewManager.h"
#include "zarvo/app/config/uri/RequestUri.h"
#include "zarvo/app/event/IAppEventManager.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/base/toolkit/SteadyClock.h"
#include "zarvo/content/AsyncContentManager.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/graphics/texture/ITexture.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/ImageEncoder.h"
#include "zarvo/math/coords/GeoCoords2.h"
#include "zarvo/panorama/app/api/PanoramaViewInfoManager.h"
#include "zarvo/panorama/app/api/VialookSceneManager.h"
#include "zarvo/panorama/content/data/VialookResult.h"
#include "zarvo/panorama/scene/layer/PanoramaLayers.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTerrain.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTileSystem.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/layer/ITileLoader.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/node/camera/lense/ILense.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/scene/terrain/ITileNode.h"
#include "zarvo/scene/traverser/ITileTraverser.h"
#include "zarvo/scene/traverser/ShapeCollector.h"

namespace zarvo::test {
namespace {

using app::api::VialookLookAt;
using app::api::VialookSceneManager;

using namespace std::chrono_literals;

class VialookScene : public StreetPanoramaTest {
protected:
    // Starts listening with the fixture, before the test body sends anything, so that loadedTimes
    // can find the connection time-outs of the whole test.
    const LogCapture logged;

    VialookSceneManager& scene() { return manager<VialookSceneManager>(); }
    // Asks the terrain rather than the manager, so this is the panorama that the sphere carries.
    // Until one has been shown it is INVALID_PANOID.
    [[nodiscard]] std::string shownId() {
        return scene::terrain::PanoramaSphereTerrain::Of(view())->getPanoramaId();
    }
    /// The requests of the panorama service that name `part`.
    [[nodiscard]] std::vector<std::string> requestsNaming(const std::string& part) {
        // A plain substring match on the whole target, query included. The list keeps the server's
        // order, which the tests rely on when they take the first search from the front and the
        // widened one from the back.
        std::vector<std::string> found;
        for (const auto& request : sampleServer.server().requests()) {
            if (request.target.find(part) != std::string::npos) found.push_back(request.target);
        }
        return found;
    }
    /// Whether the requests that name `path` are `loads` loads of it: attempts that the client gave
    /// up for want of an answer may have arrived as well.
    [[nodiscard]] testing::AssertionResult loadedTimes(const std::string& path, int loads) {
        return arrivedAsLoads(requestsNaming(path).size(), connectionTimeOuts(logged, path), loads)
               << path;
    }
    /// Sideways from panorama 2, across the street.
    [[nodiscard]] static Vector3d besideTheStreet(double distance) {
        // Unit length makes `distance` the true distance from panorama 2. Turning (x, y) into (y,
        // -x) is a quarter turn clockwise: a street running east, (1, 0), gives (0, -1), due
        // south.
        const Vector3d along = (positionOf(3) - positionOf(2)).normalizedCopy();
        return positionOf(2) + Vector3d(along.y, -along.x, 0) * distance;
    }
    [[nodiscard]] Vector3d cameraPosition() {
        return view().getSceneManager()->getCamera()->getPosition();
    }
};

/// Holds back the answers to a path until released.
class Gate {
public:
    /// Holds the answers to `path` until opened, then gives `answer`.
    void hold(sample::LoopbackServer& server, const std::string& path,
              const sample::Response& answer = {.status = 404}) {
        // The handler holds its own share of the flag and a copy of the answer, not the gate
        // itself, because it stays on the server and may still be waiting after the gate has gone.
        server.route(path, [open = _open, answer](const sample::Request&) {
            // The deadline keeps a server thread from hanging when nobody opens the gate; after 20
            // s the answer is given all the same.
            const auto until = std::chrono::steady_clock::now() + 20s;
            while (!*open && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(5ms);
            }
            return answer;
        });
    }
    void open() { *_open = true; }
    // Opens on the way out, so that a test left early by a failed ASSERT does not keep the server
    // waiting. The route itself stays in place and from then on gives `answer` at once.
    ~Gate() { open(); }

private:
    std::shared_ptr<std::atomic<bool>> _open = std::make_shared<std::atomic<bool>>(false);
};

// Pan is in radians clockwise from north, so half of pi looks east. Tilt is in radians too, with
// positive values looking down.
constexpr VialookLookAt kLevelNorth{.type = VialookLookAt::Type::PanTilt, .pan = 0, .tilt = 0};

TEST_F(VialookScene, RequestByIdShowsThePanoramaAndReportsEachStep) {
    // The result's event carries the neighbours of the panorama.
    std::vector<std::string> spotsHeard;
    // A listener of its own is needed because the fixture's recorded events do not hold the spots.
    engine()->getViewManager(view())->getAppEventManager()->addEventListener(
        app::event::EventCategory::Panorama, app::event::PanoramaEventType::RequestResult,
        base::event::makeListener([&spotsHeard](const base::event::Event& event) {
            // The cast is to a reference, so an event of another type throws and fails the test
            // instead of passing with no spots.
            for (const auto& spot : dynamic_cast<const app::event::VialookEvent&>(event).getSpots())
                spotsHeard.push_back(spot->getPanoId());
        }));
    scene().requestVialook(panorama(2).id, positionOf(2), kLevelNorth);
    ASSERT_TRUE(finishMove());
    // The answer with its id comes first, then the start of the move, then its end, marked by 4.
    const std::vector<HeardEvent> expected{{0, 0, panorama(2).id}, {2, 0, ""}, {2, 4, ""}};
    EXPECT_EQ(events, expected);
    std::vector<std::string> spots;
    for (const auto& spot : scene().getResultData()->getSpots())
        spots.push_back(spot->getPanoId());
    // The count is checked first because two empty lists would also compare equal below.
    EXPECT_EQ(spots.size(), 2U);
    EXPECT_EQ(spotsHeard, spots);
    // The documents give centimetres.
    EXPECT_NEAR((cameraPosition() - positionOf(2)).length(), 0, 0.02);
    EXPECT_TRUE(scene().isReady());

    const Picture picture = settle();
    savePicture(picture);
}

TEST_F(VialookScene, TileLayerDrawsTheCurrentLevelOnlyAndThePreviousTilesUntilRemoved) {
    scene().requestVialook(panorama(2).id, positionOf(2), kLevelNorth);
    ASSERT_TRUE(finishMove());
    // Narrow enough for the finest tiles, so that both levels are loaded.
    auto& camera = *view().getSceneManager()->getCamera();
    // The angle is given in radians; 40 degrees is about 0.7.
    camera.getLense()->setFov(40 * std::numbers::pi / 180);
    camera.updateTransform();
    (void)settle();
    auto& tiles = dynamic_cast<scene::layer::PanoramaSphereTileLayer&>(
        *view().getSceneManager()->getLayer("tile"));
    // The finest level must be the current one here, since the counts below compare what is drawn
    // with the shapes held at index 2.
    const int level =
        scene::terrain::PanoramaSphereTerrain::Of(view())->getTileSystem()->getCurrentLevel();
    ASSERT_EQ(level, 2);
    // A copy, indexed by level, so the shapes held before the move can still be counted after the
    // layer has let go of them.
    const auto held = tiles.getCurrentShapes();
    ASSERT_FALSE(held[1].empty());
    ASSERT_FALSE(held[2].empty());

    const auto drawn = [&] {
        scene::traverser::ShapeCollector collector(16);
        // Without the frustum check the count depends on the layer's own choice of tiles and not
        // on where the camera looks.
        collector.checkFrustum(false);
        tiles.extractVisibleShape(collector);
        return collector.getShapeCount();
    };
    const int fine = static_cast<int>(held[2].size());
    // Level 1 holds shapes too, as asserted above; drawing both levels would give a larger number.
    EXPECT_EQ(drawn(), fine);

    // A move keeps the tiles of the panorama before, and draws them by the same rule.
    tiles.moveSpot();
    // The shapes change from current to previous, so the layer has no content of its own until new
    // tiles arrive.
    EXPECT_TRUE(tiles.getContentTiles().empty());
    EXPECT_EQ(tiles.getPrevShapes()[2].size(), held[2].size());
    EXPECT_EQ(drawn(), fine);
    tiles.removePrevShapes();
    // With the previous shapes gone and no new ones loaded, nothing is left to draw.
    EXPECT_EQ(drawn(), 0);
}

/// Turns the camera to look level towards `heading`, in degrees clockwise from north.
void lookTowards(view::IRenderView& view, double heading) {
    // Headings run clockwise and rotation about the z axis runs counter-clockwise, hence the
    // difference from 360: heading 90 becomes a yaw of 270 degrees, which turns north into east.
    const double yaw = (360 - heading) * std::numbers::pi / 180;
    // An unturned camera looks along its own negative z, straight down. A quarter turn about x
    // lifts that to the horizon, facing north.
    constexpr double kLevel = std::numbers::pi / 2;
    auto& camera = *view.getSceneManager()->getCamera();
    // The right-hand rotation applies first: the camera is raised to the horizon and then turned
    // about the vertical. The other order would tip the yaw axis over.
    camera.setOrientation(Quaterniond(0, 0, std::sin(yaw / 2), std::cos(yaw / 2)) *
                          Quaterniond(std::sin(kLevel / 2), 0, 0, std::cos(kLevel / 2)));
    camera.updateTransform();
}

/// Passes a layer's loads on to the view's content manager, and writes down what each asks for.
class RecordingTileLoader final : public scene::layer::ITileLoader {
public:
    struct Load {
        scene::TileKey key;
        base::invoke::Priority priority;

        // Lets whole lists of loads be compared, key and priority together.
        bool operator==(const Load&) const = default;
    };

    explicit RecordingTileLoader(std::shared_ptr<ITileLoader> loader)
        : _loader(std::move(loader)) {}

    std::shared_ptr<base::command::ICommand> loadTile(const scene::layer::TileRequest& request,
                                                      Completion completion) override {
        // Noted before the load is passed on, so the list follows the order of asking, whatever
        // order the answers come in.
        loads.push_back({request.tileKey, request.priority});
        return _loader->loadTile(request, std::move(completion));
    }
    // Passed through unchanged, so that the layer caches as it does without the recorder.
    [[nodiscard]] bool isCacheable(
        const std::string& contentType,
        const std::shared_ptr<base::object::IObject>& result) const override {
        return _loader->isCacheable(contentType, result);
    }

    std::vector<Load> loads;

private:
    std::shared_ptr<ITileLoader> _loader;
};

// Gives failed comparisons a readable form, level/row/column and then the number of the priority,
// which gtest would otherwise print as raw bytes.
std::ostream& operator<<(std::ostream& out, const RecordingTileLoader::Load& load) {
    return out << load.key.level << "/" << load.key.row << "/" << load.key.column << " at "
               << static_cast<int>(load.priority);
}

TEST_F(VialookScene, TilesAreAskedForInTheOrderOfTheTreeThoseInViewUrgently) {
    // A default look-at leaves the camera's direction as it is, which keeps the set of tiles in
    // view settled for the second request.
    scene().requestVialook(panorama(2).id, positionOf(2), VialookLookAt());
    ASSERT_TRUE(finishMove());
    (void)settle();
    auto& tiles = *view().getSceneManager()->getLayer("tile");
    // The recorder goes in after the first panorama has settled, so its list starts with the loads
    // of the next one. It wraps the loader already in place, so the tiles still arrive.
    const auto recorder = std::make_shared<RecordingTileLoader>(tiles.getContentManager());
    tiles.setContentManager(recorder);
    events.clear();

    // The camera keeps its direction, and the sphere stays around it.
    scene().requestVialook(panorama(3).id, positionOf(3), VialookLookAt());
    ASSERT_TRUE(finishMove());
    const auto& terrain = *scene::terrain::PanoramaSphereTerrain::Of(view());
    // The expected list below covers level 1 alone, so the comparison makes sense just while that
    // is the current level.
    ASSERT_EQ(terrain.getTileSystem()->getCurrentLevel(), 1);
    std::set<scene::TileKey> inView;
    for (const auto& node : terrain.getTraverser()->getVisibleNodes()) {
        // The traverser's visible nodes can belong to several levels; those of the level being
        // loaded are the ones whose priority matters.
        if (node->getLevel() == 1) inView.insert(node->getKey());
    }
    ASSERT_FALSE(inView.empty());
    std::vector<RecordingTileLoader::Load> expected;
    // Every tile of the level is expected, row by row and by column within a row. Being in view
    // raises a tile's priority but does not move it forward in the list.
    for (int row = 0; row < scene::terrain::sphere::rowCount(1); ++row) {
        for (int column = 0; column < scene::terrain::sphere::columnCount(1); ++column) {
            const scene::TileKey key{1, row, column};
            expected.push_back({key, inView.contains(key) ? base::invoke::Priority::High
                                                          : base::invoke::Priority::Normal});
        }
    }
    // Comparing the lists whole also catches a tile asked for twice or left out.
    EXPECT_EQ(recorder->loads, expected);
}

TEST_F(VialookScene, PanoramaTurnedByItsAngleShowsEachHeadingsColour) {
    const CompassPanorama compass{.angle = 30, .position = positionOf(0)};
    compass.serveOn(sampleServer.server());
    scene().requestVialook(compass.id, compass.position, kLevelNorth);
    ASSERT_TRUE(finishMove());
    // A pixel that differs from the default colour shows that something was drawn before the
    // headings are compared.
    ASSERT_TRUE(settle().at(0, 0) != image::Color());

    const int middle = surface().bounds().width / 2;
    const int row = surface().bounds().height / 2;
    // The last two headings lie off the four main ones, so the turn by the panorama's angle is
    // also checked in between.
    for (const double heading : {0.0, 90.0, 180.0, 270.0, 20.0, 250.0}) {
        lookTowards(view(), heading);
        const Picture picture = settle();
        // The sphere's shader shades a little.
        constexpr int kShading = 8;
        // The middle of the picture is the direction the camera looks in, so this one pixel shows
        // the colour at the heading.
        EXPECT_TRUE(pixelIs(picture, middle, row, CompassPanorama::colorTowards(heading), kShading))
            << heading;
    }
}

}  // namespace
}  // namespace zarvo::test

namespace zarvo::test {
namespace {

TEST(VialookAddresses, PutTheIdAndTruncatedPositionOnTheFirstTemplate) {
    // Two templates are given so that the expected addresses show which one is taken: both start
    // with the first.
    const auto data = std::make_shared<app::config::uri::RequestUriFuncData>(
        app::config::uri::RequestUriFuncData{.uris = {"https://a/info/", "https://b/info/"}});
    const auto request = VialookSceneManager::_getRequestUriFunc(data);
    const auto search = VialookSceneManager::_getSearchUriFunc(data);
    // Coordinates are cut towards zero, so 512.7 becomes 512 and -20.5 becomes -20, not -21. The
    // count, the last argument, has no place in a request by id.
    EXPECT_EQ(request("1234", {512.7, -20.5}, 100, 1).getText(),
              "https://a/info/1234?PX=512&PY=-20&RAD=100&INPUT=wtm&SERVICE=app");
    // An empty id leaves the path ending in a slash. A coordinate of -0.5 becomes a plain 0
    // without a sign, and here the count is sent, as PAGE_SIZE.
    EXPECT_EQ(search("", {-0.5, 7.9}, 400, 1).getText(),
              "https://a/info/?&PX=0&PY=7&RAD=400&PAGE_SIZE=1&INPUT=wtm&SERVICE=app");
    // An id cannot reach into the rest of the address.
    EXPECT_EQ(request("../x?y#", {}, 1, 1).getText(),
              "https://a/info/..%2Fx%3Fy%23?PX=0&PY=0&RAD=1&INPUT=wtm&SERVICE=app");

    // With no template to build on, the function still returns an address, recognised by its
    // ending.
    const auto none = std::make_shared<app::config::uri::RequestUriFuncData>();
    EXPECT_TRUE(VialookSceneManager::_getRequestUriFunc(none)("1", {}, 1, 1)
                    .getText()
                    .ends_with("/0/0/0.jpg"));
}

TEST_F(VialookScene, TilesThatFailAreAskedForAgainAFewTimes) {
    // Twice, then they come; or never.
    for (const bool comeAtLast : {true, false}) {
        // Each round has an id of its own, so the second cannot be served with tiles kept from the
        // first. Two failures are fewer than the attempts made for a tile; 1000 is far more.
        const CompassPanorama compass{.id = comeAtLast ? "77" : "78",
                                      .position = positionOf(0),
                                      .tileFailures = comeAtLast ? 2 : 1000};
        compass.serveOn(sampleServer.server());
        sampleServer.server().forgetRequests();
        scene().requestVialook(compass.id, compass.position, kLevelNorth);
        ASSERT_TRUE(finishMove());
        (void)settle();

        std::map<std::string, int> asked;
        for (const auto& request : sampleServer.server().requests()) {
            const std::string& path = request.path;
            // Keeps the tiles and drops the rest: "/77_" occurs in "77/77/77_27.jpg" and in
            // "77/77_HD1/", but not in the preview "77/77.jpg" nor in the document's address.
            if (path.starts_with("/vialook/images/") &&
                path.find("/" + compass.id + "_") != std::string::npos) {
                ++asked[path];
            }
        }
        ASSERT_FALSE(asked.empty());
        // Two failures and then the picture, or three failures after which the tile is given up;
        // both rounds come to three.
        constexpr int kAsked = 3;
        for (const auto& [path, times] : asked) {
            EXPECT_GE(times, kAsked) << path;
            // An attempt that the client gave up for want of an answer can arrive as well.
            EXPECT_LE(times - connectionTimeOuts(logged, path), kAsked) << path;
        }
        // In the round whose tiles keep failing there is no picture to compare.
        if (!comeAtLast) continue;

        const int middle = surface().bounds().width / 2;
        const int row = surface().bounds().height / 2;
        for (const double heading : {0.0, 90.0, 180.0, 270.0}) {
            lookTowards(view(), heading);
            constexpr int kShading = 8;
            // The view settles anew after each turn, so the pixel is read from a picture of that
            // heading.
            EXPECT_TRUE(
                pixelIs(settle(), middle, row, CompassPanorama::colorTowards(heading), kShading))
                << heading;
        }
    }
}

TEST_F(VialookScene, SearchWidensOnceThenLoadsTheNearestById) {
    // The id "0" counts as no id and leads to a search. At 60 m the place lies outside the first
    // range of 30 and inside the second of 120, so exactly one widening is needed.
    scene().requestVialook("0", besideTheStreet(60), kLevelNorth);
    ASSERT_TRUE(finishMove());
    // The event names the panorama that was found, not the id that was asked for.
    EXPECT_EQ(events.front(), (HeardEvent{0, 0, panorama(2).id}));
    EXPECT_EQ(shownId(), panorama(2).id);
    const auto searches = requestsNaming("/vialook/search");
    ASSERT_TRUE(loadedTimes("/vialook/search", 2));
    EXPECT_NE(searches.front().find("RAD=30&PAGE_SIZE=1"), std::string::npos);
    EXPECT_NE(searches.back().find("RAD=120&PAGE_SIZE=1"), std::string::npos);
    // The search result supplies just the id; the panorama's own document is then loaded like that
    // of any other request.
    EXPECT_TRUE(loadedTimes("/vialook/info/" + panorama(2).id, 1));
}

TEST_F(VialookScene, ASecondConfigurationReplacesTheFirstAndSearchesWithItsRanges) {
    auto& views = *engine()->getViewManager(view());
    // Kept so that the replaced configuration can be compared with the new one and asked
    // afterwards whether it is still enabled.
    const auto first = views.getConfig();
    const auto firstTerrain = view().getSceneManager()->getTerrain();
    // Counts the times a configuration is applied, to show that the change takes effect once and
    // not in several steps.
    int applied = 0;
    const auto onApplied = view().subscribe(view::ViewEvent::ConfigApplied, [&] { ++applied; });

    auto document = sample::PanoramaService::configuration(sampleServer.server().url());
    for (const auto& [key, value] :
         {std::pair{"default_search_range", 45}, std::pair{"extended_search_range", 150}}) {
        const std::regex member("\"" + std::string(key) + "\"\\s*:\\s*\\d+");
        // The pattern allows any spacing around the colon, so it does not depend on how the
        // document is laid out.
        ASSERT_TRUE(std::regex_search(document, member)) << key;
        // Replacing without a match would return the text unchanged, and the test would run on the
        // old ranges; the assertion above rules that out.
        document = std::regex_replace(document, member,
                                      "\"" + std::string(key) + "\": " + std::to_string(value));
    }
    // The last part of the path is the name under which the change below asks for the document.
    sampleServer.server().serve("/v1/view/XFWv2/zarvomap/second", {.body = document});
    manager<app::api::PanoramaViewInfoManager>().changeViewInfo({.viewInfoName = "second"});
    frame();

    EXPECT_EQ(applied, 1);
    ASSERT_TRUE(views.getConfig());
    EXPECT_NE(views.getConfig(), first);
    EXPECT_TRUE(views.getConfig()->isEnable());
    EXPECT_FALSE(first->isEnable());
    EXPECT_NE(view().getSceneManager()->getTerrain(), firstTerrain);

    sampleServer.server().forgetRequests();
    // The same place as with the first ranges: 60 m lies between 45 and 150, so again two searches
    // are needed, now with the new numbers.
    scene().requestVialook("0", besideTheStreet(60), kLevelNorth);
    ASSERT_TRUE(finishMove());
    EXPECT_EQ(shownId(), panorama(2).id);
    const auto searches = requestsNaming("/vialook/search");
    ASSERT_TRUE(loadedTimes("/vialook/search", 2));
    EXPECT_NE(searches.front().find("RAD=45&PAGE_SIZE=1"), std::string::npos);
    EXPECT_NE(searches.back().find("RAD=150&PAGE_SIZE=1"), std::string::npos);
}

TEST_F(VialookScene, PreviewPrefetchCompletionDropsWhatArrives) {
    scene().requestVialook(panorama(2).id, positionOf(2), kLevelNorth);
    ASSERT_TRUE(finishMove());
    events.clear();
    const auto shown = scene().getResultData();

    // The completion is called by hand, once with a record and once with none. Neither may raise
    // an event, replace the current result or leave the manager loading.
    scene().onPreviewPrefetchingDoneCallback("https://vialook.test/preview")(
        std::make_shared<content::data::VialookResult>());
    scene().onPreviewPrefetchingDoneCallback("https://vialook.test/preview")(nullptr);
    // Gives anything that was put off to a later frame the time to show itself before the list is
    // found empty.
    runFor(200ms);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(scene().getResultData(), shown);
    EXPECT_EQ(shownId(), panorama(2).id);
    EXPECT_TRUE(scene().isReady());
    EXPECT_FALSE(scene().isLoading());
}

TEST_F(VialookScene, NothingNearbyEndsInOneEventAndTheViewStaysUsable) {
    // At 2000 m both ranges miss, so the search is widened once and then given up.
    scene().requestVialook("", besideTheStreet(2000), {});
    ASSERT_TRUE(finishMove());
    runFor(200ms);
    // One event for the pair of searches: the first miss is not reported, and with nothing to move
    // to there is no event of a move.
    EXPECT_EQ(events, (std::vector<HeardEvent>{{0, 2, ""}}));
    EXPECT_TRUE(loadedTimes("/vialook/search", 2));
    EXPECT_TRUE(scene().isReady());

    events.clear();
    scene().requestVialook(panorama(1).id, positionOf(1), {});
    ASSERT_TRUE(finishMove());
    EXPECT_EQ(events.back(), (HeardEvent{2, 4, ""}));
}

TEST_F(VialookScene, BrokenAnswersEndInOneEventEach) {
    auto& server = sampleServer.server();
    // The body breaks off in the middle of a value, so it arrives in full but does not parse.
    server.serve("/vialook/info/88", {.body = "{\"street_view\": {\"cnt\": ", .maxAge = 0});
    server.serve("/vialook/info/89", {.status = 500});
    // The search answers with an entry that has no id, and the by-id request of 55 is empty:
    // neither may lead to another search for ever.
    server.serve("/vialook/info/55", {.body = R"({"street_view": {"cnt": "0"}})", .maxAge = 0});
    server.serve(
        "/vialook/search",
        {.body = R"({"street_view": {"cnt": "1", "streetList": [{"id": "0"}]}})", .maxAge = 0});

    // The outcome is read from the delivered record: a document that does not parse and a failed
    // download both deliver the null record.
    const std::pair<const char*, std::int32_t> cases[] = {{"88", 3}, {"89", 3}, {"55", 2}};
    for (const auto& [id, code] : cases) {
        events.clear();
        scene().requestVialook(id, positionOf(0), {});
        ASSERT_TRUE(finishMove()) << id;
        runFor(200ms);
        EXPECT_EQ(events, (std::vector<HeardEvent>{{0, code, ""}})) << id;
        EXPECT_TRUE(scene().isReady()) << id;
    }
    // Counted over all three cases: the failures of 88 and 89 start no search, and 55 starts one,
    // whose entry with id 0 is neither loaded nor followed by a wider search.
    EXPECT_TRUE(loadedTimes("/vialook/search", 1));
    EXPECT_TRUE(loadedTimes("/vialook/info/55", 1));
    EXPECT_EQ(shownId(), INVALID_PANOID);
}

// A place past what a request can name comes from a wrong server: it is told and left out, and a
// panorama standing there is refused.
TEST_F(VialookScene, PlacesPastWhatARequestCanNameAreToldAndLeftOut) {
    auto& server = sampleServer.server();
    // 3000000000 lies above 2^31, which is 2147483648, while the other coordinate is an ordinary
    // one: a single coordinate out of range is enough.
    server.serve("/vialook/info/91", {.body = R"({"street_view": {"cnt": "1", "street": {"id": "91",
                     "wtmx": "3000000000", "wtmy": "451859", "img_path": "x"}}})",
                                      .maxAge = 0});
    const std::string farAway = R"({"id": "92", "wtmx": "-1e300", "wtmy": "451859"})";
    // The distant entry stands first, so the good one behind it is found only if the list is read
    // on after leaving one out.
    server.serve("/vialook/search",
                 {.body = R"({"street_view": {"cnt": "2", "streetList": [)" + farAway +
                          R"(, {"id": ")" + panorama(2).id + R"(", "wtmx": "197976",
                              "wtmy": "451859"}]}})",
                  .maxAge = 0});
    const LogCapture log;
    events.clear();
    scene().requestVialook("91", positionOf(0), {});
    ASSERT_TRUE(finishMove());
    runFor(200ms);
    // The panorama's own document is refused as a whole and reported with the same code as a
    // broken one.
    EXPECT_EQ(events, (std::vector<HeardEvent>{{0, 3, ""}}));
    EXPECT_EQ(log.count("places panorama 91 at (3e+09, 451859), past 2^31 m, where no request "
                        "can name it: the document is refused"),
              1)
        << testing::PrintToString(log.lines());
    EXPECT_TRUE(log.contains("the panorama document " + server.url("/vialook/info/91?")));

    events.clear();
    scene().requestVialook("", positionOf(2), kLevelNorth);
    ASSERT_TRUE(finishMove());
    // In a list just the entry concerned is dropped, and the search goes on with panorama 2.
    EXPECT_EQ(shownId(), panorama(2).id);
    EXPECT_EQ(log.count("places what no request can name, past 2^31 m, and leaves it out: "
                        "streetList[0], panorama 92 at (-1e+300, 451859)"),
              1);
    EXPECT_TRUE(requestsNaming("/vialook/info/92").empty());
}

/// The place whose search address, scaled as it is sent, names where panorama `index` stands.
Vector3d searchedFor(int index) {
    // The scaling takes place in EPSG:5181 coordinates, so the position is converted there,
    // divided and converted back. A coordinate of 500000 becomes 200000, which the factor of 2.5
    // brings back to 500000 on sending.
    math::coords::GeoCoords2 place;
    place.from3857(sample::Street::Get().panoramas().at(index).position);
    place.from5181(place.to5181() / 2.5);
    return {place.to3857(), 0};
}

TEST_F(VialookScene, SearchTellsTheHostWhatIsNearAndCancelsTheSearchBefore) {
    // The second search follows without a frame in between, so it meets the first one unanswered.
    // The differing counts, 7 and 2, tell whose record arrives.
    scene().searchVialook(searchedFor(2), 1, 7);
    scene().searchVialook(searchedFor(2), 1000, 2);
    ASSERT_TRUE(runUntil([&] { return !events.empty(); }));
    // Runs on after the first event, so that a late answer to the cancelled search would be heard
    // as a second one.
    runFor(200ms);
    // The host hears the search once, with its record; the first search is never answered.
    EXPECT_EQ(events, (std::vector<HeardEvent>{{1, 0, ""}}));
    const auto& found = scene().getSearchResult();
    ASSERT_TRUE(found);
    ASSERT_EQ(found->getCount(), 2);
    // The nearest panorama comes first in the record.
    EXPECT_EQ(found->getResult(0)->getPanoId(), panorama(2).id);
    // The search changes nothing shown.
    EXPECT_EQ(shownId(), INVALID_PANOID);
    EXPECT_TRUE(scene().isReady());

    events.clear();
    scene().searchVialook(besideTheStreet(2000), 10, 1);
    ASSERT_TRUE(runUntil([&] { return !events.empty(); }));
    // A search that finds nothing still answers the host, with code 2 in place of 0.
    EXPECT_EQ(events.front(), (HeardEvent{1, 2, ""}));
}

TEST_F(VialookScene, SearchCancellingARequestsWidenedSearchLeavesTheNextOneItsOwn) {
    // An empty record makes a request go on to a search of its own, which is the load this test
    // needs to interrupt.
    sampleServer.server().serve("/vialook/info/55",
                                {.body = R"({"street_view": {"cnt": "0"}})", .maxAge = 0});
    {
        Gate gate;
        gate.hold(sampleServer.server(), "/vialook/search");
        scene().requestVialook("55", besideTheStreet(2000), {});
        // Waits until the request's search has reached the server, so that the host's search
        // cancels a load truly in flight.
        ASSERT_TRUE(runUntil([&] { return requestsNaming("/vialook/search").size() == 1; }));
        scene().searchVialook(besideTheStreet(2000), 10, 1);
        gate.open();
        ASSERT_TRUE(runUntil([&] { return !events.empty(); }));
    }
    // The gate's route outlives it and would go on answering 404, so the real search is put back
    // before the next request.
    sampleServer.server().route("/vialook/search", [](const sample::Request& request) {
        return sample::PanoramaService::answer(request);
    });
    events.clear();
    scene().requestVialook("55", positionOf(2), {});
    ASSERT_TRUE(finishMove());
    // The next request also starts from the empty record of 55; it reaches panorama 2 only if its
    // own search was still allowed to run.
    EXPECT_EQ(events.front(), (HeardEvent{0, 0, panorama(2).id}));
}

TEST_F(VialookScene, RecordFromTheMemoryCacheCountsAsRead) {
    // This broken document is read between two requests for panorama 1, so that the reader's last
    // outcome is a failure when the cached record is used.
    sampleServer.server().serve("/vialook/info/88", {.body = "not json", .maxAge = 0});
    scene().requestVialook(panorama(1).id, positionOf(1), {});
    ASSERT_TRUE(finishMove());
    events.clear();
    scene().requestVialook("88", positionOf(1), {});
    ASSERT_TRUE(finishMove());
    events.clear();

    // The reader last read the broken document; the record of 1002 comes from the memory cache.
    scene().requestVialook(panorama(1).id, positionOf(1), {});
    ASSERT_TRUE(runUntil([&] { return events.size() == 2; }));
    // Panorama 1 is still on show, since 88 never replaced it. The request succeeds, and the move
    // answers with 3 because there is nowhere to go.
    EXPECT_EQ(events, (std::vector<HeardEvent>{{0, 0, panorama(1).id}, {2, 3, ""}}));
    // A single load for two requests shows that the second record did not come from the server.
    EXPECT_TRUE(loadedTimes("/vialook/info/" + panorama(1).id, 1));
    EXPECT_TRUE(scene().isReady());
}

TEST_F(VialookScene, MovesToTheEarlierPanoramaAndBack) {
    // Nothing has been shown yet, so there is no list to choose from and the move is refused at
    // once with code 2.
    scene().moveTo(0);
    EXPECT_EQ(events, (std::vector<HeardEvent>{{2, 2, ""}}));
    events.clear();

    scene().requestVialook(panorama(2).id, positionOf(2), {});
    ASSERT_TRUE(finishMove());
    events.clear();
    // Index 0 is the requested panorama itself; from 1 on come its earlier ones, so this goes to
    // the first of them.
    scene().moveTo(1);
    scene().moveTo(0);  // While moving: refused, and told so once the move has ended.
    ASSERT_TRUE(finishMove());
    frame();
    // The refusal comes last, as an event of the request kind with code 4, after the move has
    // reported its start and its end.
    EXPECT_EQ(events, (std::vector<HeardEvent>{{2, 1, ""}, {2, 4, ""}, {0, 4, ""}}));
    EXPECT_EQ(shownId(), panorama(2).pasts.front());
    EXPECT_FALSE(requestsNaming("/vialook/images/street/901/901.jpg").empty());

    events.clear();
    // Index 2 lies past the end of the list. The refusal starts nothing, so the move on the next
    // line is accepted straight away.
    scene().moveTo(2);
    scene().moveTo(0);
    ASSERT_TRUE(finishMove());
    EXPECT_EQ(events, (std::vector<HeardEvent>{{2, 2, ""}, {2, 0, ""}, {2, 4, ""}}));
    EXPECT_EQ(shownId(), panorama(2).id);

    events.clear();
    scene().moveTo(0);
    // Asking for what is already on show ends in one event, with no start or end of a move.
    EXPECT_EQ(events, (std::vector<HeardEvent>{{2, 3, ""}}));
}

TEST_F(VialookScene, MoveWithoutItsPreviewEndsAfterSixSeconds) {
    const CompassPanorama compass{.position = positionOf(0)};
    compass.serveOn(sampleServer.server());
    Gate gate;
    // Holds back the preview alone; the document and the tiles arrive as usual.
    gate.hold(sampleServer.server(), "/vialook/images/compass/77/77.jpg");

    scene().requestVialook(compass.id, compass.position, {});
    // The second event is the start of the move, so the waiting time is measured from there and
    // not from the request.
    ASSERT_TRUE(runUntil([&] { return events.size() == 2; }));
    const auto shown = base::toolkit::SteadyClock::now();
    ASSERT_TRUE(finishMove(16ms));
    const auto waited = base::toolkit::SteadyClock::now() - shown;
    EXPECT_GE(waited, 6000ms);
    // The margin of 100 ms leaves room for about six frames of 16 ms after the limit has passed.
    EXPECT_LT(waited, 6100ms);
    EXPECT_TRUE(scene().isReady());
    // The camera reaches its place even though the preview did not come.
    EXPECT_NEAR((cameraPosition() - compass.position).length(), 0, 0.02);
}

TEST_F(VialookScene, MoveBackToAnEarlierPanoramaWaitsForItsOwnPreview) {
    scene().requestVialook(panorama(2).id, positionOf(2), {});
    ASSERT_TRUE(finishMove());
    // A panorama whose preview never comes, so that panorama 2 is not the one before the next.
    const CompassPanorama compass{.position = positionOf(0)};
    compass.serveOn(sampleServer.server());
    Gate gate;
    gate.hold(sampleServer.server(), "/vialook/images/compass/77/77.jpg");
    // The move to the compass has to sit out the whole wait for its preview, hence the longer step
    // of 16 ms; the move to panorama 3 gets its preview and takes fine steps.
    for (const auto& [id, position, step] :
         {std::tuple{compass.id, compass.position, 16ms}, {panorama(3).id, positionOf(3), 1ms}}) {
        events.clear();
        scene().requestVialook(id, position, {});
        ASSERT_TRUE(finishMove(step)) << id;
    }

    // What the preview layer draws when the move back is reported finished.
    const auto preview = std::dynamic_pointer_cast<scene::layer::PanoramaSpherePreviewLayer>(
        view().getSceneManager()->getLayer("preview"));
    ASSERT_TRUE(preview);
    std::vector<std::string> drawnWhenFinished;
    // The layer is read inside the event, at the moment the move is reported finished. Looking
    // after finishMove could find a preview that came too late.
    const auto heard = base::event::makeListener([&](const base::event::Event& event) {
        if (event.argument != 4) return;
        for (const auto& [key, shape] : preview->getContentTiles())
            drawnWhenFinished.push_back(shape->getName());
    });
    engine()->getViewManager(view())->getAppEventManager()->addEventListener(
        app::event::EventCategory::Panorama, app::event::PanoramaEventType::PanoramaChanged, heard);
    events.clear();
    scene().requestVialook(panorama(2).id, positionOf(2), {});
    ASSERT_TRUE(finishMove());
    // Exactly one tile, named after panorama 2: an empty list or the preview of another panorama
    // would mean that the move did not wait.
    EXPECT_EQ(drawnWhenFinished, std::vector<std::string>{panorama(2).id});
}

TEST_F(VialookScene, MoveGoesOnAcrossHidingTheView) {
    const CompassPanorama compass{.position = positionOf(4)};
    compass.serveOn(sampleServer.server());
    Gate gate;
    gate.hold(sampleServer.server(), "/vialook/images/compass/77/77.jpg");

    scene().requestVialook(compass.id, compass.position, {});
    ASSERT_TRUE(runUntil([&] { return events.size() == 2; }));
    // The view is hidden in the middle of the wait for the preview, and one frame runs in that
    // state before it is shown again.
    view().setVisible(false);
    frame();
    view().setVisible(true);
    // The gate gives its default answer of 404, so the move has to end without a preview.
    gate.open();
    ASSERT_TRUE(finishMove());
    EXPECT_EQ(events.back(), (HeardEvent{2, 4, ""}));
    EXPECT_NEAR((cameraPosition() - compass.position).length(), 0, 0.02);
}

TEST_F(VialookScene, RefreshLeavesThePictureWhole) {
    const CompassPanorama compass{.position = positionOf(0)};
    compass.serveOn(sampleServer.server());
    scene().requestVialook(compass.id, compass.position, kLevelNorth);
    ASSERT_TRUE(finishMove());
    const Picture before = settle();
    // Held by reference, so the check after the reset sees the layer's tiles of that time.
    const auto& tiles = dynamic_cast<scene::layer::PanoramaSphereTileLayer&>(
        *view().getSceneManager()->getLayer("tile"));
    ASSERT_FALSE(tiles.getContentTiles().empty());

    manager<app::api::PanoramaViewInfoManager>().resetAllLayers();
    const Picture after = settle();
    // Checked besides the picture, because tiles left out could be hidden by a preview that looks
    // much the same.
    EXPECT_FALSE(tiles.getContentTiles().empty());
    EXPECT_TRUE(picturesMatch(after, before, 0.99, 8));
}

/// A tile picture of one colour.
std::string greyPicture(int size = 32) {
    // With the same byte in all three channels the picture is one even grey, and its width is what
    // tells it from others.
    image::ImageData image(size, size, image::PixelFormat::RGB);
    std::fill_n(image.getBuffer(), image.getLength(), std::uint8_t{0x80});
    const auto file = image::ImageEncoder().encode(image, image::ImageFormat::PNG, false);
    return {file->bytes().begin(), file->bytes().end()};
}

TEST_F(VialookScene, RefreshAsksAgainForThePicturesThatWereOnTheirWay) {
    const CompassPanorama compass{.position = positionOf(0)};
    compass.serveOn(sampleServer.server());
    Gate gate;
    const sample::Response picture{.body = greyPicture()};
    // The preview and the two directories of tiles are all held, so every picture of the panorama
    // is still on its way when the layers are reset.
    for (const char* held : {"77.jpg", "77/", "77_HD1/"}) {
        gate.hold(sampleServer.server(), std::string("/vialook/images/compass/77/") + held,
                  picture);
    }
    scene().requestVialook(compass.id, compass.position, kLevelNorth);
    ASSERT_TRUE(runUntil([&] { return events.size() == 2; }));
    frame();

    // The reset falls between asking and answering. The pictures must be asked for again, or the
    // answers to the old loads would be dropped and leave holes.
    manager<app::api::PanoramaViewInfoManager>().resetAllLayers();
    frame();
    gate.open();
    ASSERT_TRUE(finishMove());
    (void)settle();
    const auto& layers = *view().getSceneManager();
    const auto& previews = layers.getLayer("preview")->getContentTiles();
    ASSERT_EQ(previews.size(), 1U);
    EXPECT_EQ(previews.begin()->second->getName(), compass.id);
    // Each live node of the sphere needs its tile, so a single load forgotten by the reset is
    // found and named by its key.
    const auto live =
        scene::terrain::PanoramaSphereTerrain::Of(view())->getSphereTileSystem()->getLiveNodes();
    ASSERT_FALSE(live.empty());
    for (const auto& node : live) {
        EXPECT_TRUE(layers.getLayer("tile")->getContentTiles().contains(node->getKey()))
            << node->getKey().level << "/" << node->getKey().row << "/" << node->getKey().column;
    }
}

TEST_F(VialookScene, TileOfThePanoramaLeftBehindNeverReachesTheNextOne) {
    const CompassPanorama compass{.position = positionOf(0)};
    compass.serveOn(sampleServer.server());
    Gate gate;
    constexpr int kTelltaleWidth = 8;
    // One tile is held, not all of them, so the first move can finish and the second can begin
    // while this answer is outstanding.
    gate.hold(sampleServer.server(), "/vialook/images/compass/77/77/77_27.jpg",
              {.body = greyPicture(kTelltaleWidth)});
    scene().requestVialook(compass.id, compass.position, kLevelNorth);
    ASSERT_TRUE(finishMove());
    events.clear();
    scene().requestVialook(panorama(1).id, positionOf(1), kLevelNorth);
    // Once the sphere has switched, the old tile comes.
    ASSERT_TRUE(runUntil([&] { return events.size() >= 2; }));
    gate.open();
    ASSERT_TRUE(finishMove());
    (void)settle();
    // Leaves time for the late tile to do its harm after the view has settled.
    runFor(200ms);

    const auto& tiles = view().getSceneManager()->getLayer("tile")->getContentTiles();
    ASSERT_FALSE(tiles.empty());
    for (const auto& [key, shape] : tiles) {
        const auto& material = *shape->getMeshes().front()->getRenderables().front()->getMaterial();
        // The width marks the held picture: a texture 8 pixels wide under any key means that the
        // old tile was taken for one of the new panorama.
        EXPECT_NE(material.getTexture(graphics::texture::TextureLayer::Diffuse)->getWidth(),
                  kTelltaleWidth)
            << key.level << "/" << key.row << "/" << key.column;
    }
}

TEST_F(VialookScene, ReleasingTheViewCancelsItsLoads) {
    Gate gate;
    gate.hold(sampleServer.server(), "/vialook/info/");
    scene().requestVialook(panorama(0).id, positionOf(0), {});
    // One frame lets the request go out before the view is taken away.
    frame();
    engine()->removeRenderView(view().getName());
    gate.open();
    // The answer is released after the view has gone, and this is the time in which it could still
    // raise an event.
    runFor(300ms);
    EXPECT_TRUE(events.empty());
}

TEST_F(VialookScene, ReleasingTheManagerAloneCancelsItsLoads) {
    Gate gate;
    gate.hold(sampleServer.server(), "/vialook/");
    scene().requestVialook(panorama(0).id, positionOf(0), {});
    frame();
    // The view and its content manager stay; the answers must not reach the manager that went.
    manager<app::api::PanoramaViewInfoManager>().removeApiManager(VialookSceneManager::_Name);
    // Makes sure that the manager is gone and not merely detached, since the silence below would
    // otherwise prove nothing.
    ASSERT_FALSE(VialookSceneManager::Get(engine().get(), &view()));
    gate.open();
    const auto& content =
        dynamic_cast<const content::AsyncContentManager&>(*view().getContentManager());
    // Waits for the content manager to finish with the loads rather than for a fixed time, so the
    // released answers have really been dealt with.
    ASSERT_TRUE(runUntil([&] { return !content.hasPendingLoads(); }));
    runFor(100ms);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace zarvo::test

namespace zarvo::test {
namespace {

TEST_F(VialookScene, MoveTurnsTheCameraAsAskedAndTheNextMoveKeepsIt) {
    const Vector3d place = positionOf(0);
    struct Case {
        const char* id;
        VialookLookAt lookAt;
        // The expected direction in degrees. It is compared by the colour seen there, so it need
        // not be exact: a target 40 m west and 3 m north lies at about 274 and is checked as 270.
        double heading;
    };
    // Both ways of naming a direction are covered. For a target, the heading follows from the
    // offset: 30 m east and 17.3 m north give atan(30 / 17.3), about 60 degrees.
    const Case cases[] = {
        {"71", {.type = VialookLookAt::Type::PanTilt, .pan = 0.5 * std::numbers::pi_v<float>}, 90},
        {"72",
         {.type = VialookLookAt::Type::Position, .position = place + Vector3d(-40, 3, 0)},
         270},
        {"73",
         {.type = VialookLookAt::Type::Position, .position = place + Vector3d(30, 17.3, 0)},
         60},
        {"74", {.type = VialookLookAt::Type::PanTilt, .pan = std::numbers::pi_v<float>}, 180},
    };
    for (const auto& [id, lookAt, heading] : cases) {
        // All four stand in the same place, so it is the new id that makes each request a move.
        const CompassPanorama compass{.id = id, .angle = 30, .position = place};
        compass.serveOn(sampleServer.server());
        events.clear();
        scene().requestVialook(compass.id, compass.position, lookAt);
        ASSERT_TRUE(finishMove()) << id;
        constexpr int kShading = 8;
        const Picture picture = settle();
        EXPECT_TRUE(pixelIs(picture, surface().bounds().width / 2, surface().bounds().height / 2,
                            CompassPanorama::colorTowards(heading), kShading))
            << id;
    }

    // Looking down, the view leaves the horizon behind.
    const CompassPanorama down{.id = "75", .angle = 30, .position = place};
    down.serveOn(sampleServer.server());
    events.clear();
    scene().requestVialook(down.id, down.position,
                           {.type = VialookLookAt::Type::PanTilt, .tilt = 0.4F});
    ASSERT_TRUE(finishMove());
    // A reference to the live camera, while `forward` is a copied value; the last check can
    // therefore compare the direction after the next move with the one before it.
    const auto& camera = *view().getSceneManager()->getCamera();
    const Vector3d forward = camera.getOrientation() * Vector3d(0, 0, -1);
    // A tilt of 0.4 points the view below the horizon, to a height of about -0.389 on the unit
    // vector.
    EXPECT_NEAR(forward.z, -std::sin(0.4), 1e-3);

    const CompassPanorama next{.id = "76", .angle = 30, .position = positionOf(1)};
    next.serveOn(sampleServer.server());
    events.clear();
    // This form of request takes no look-at, so the direction has to come from the camera itself.
    scene().requestNextVialook(next.id, next.position);
    ASSERT_TRUE(finishMove());
    // The length of the difference catches a turn to the side as well as a change of tilt.
    EXPECT_NEAR((camera.getOrientation() * Vector3d(0, 0, -1) - forward).length(), 0, 1e-6);
}

}  // namespace
}  // namespace zarvo::test

namespace zarvo::test {
namespace {

TEST_F(VialookScene, RequestRefusedForALoadInFlightLeavesTheFirstItsLookAndIsToldAfterIt) {
    const CompassPanorama compass{.angle = 30, .position = positionOf(0)};
    compass.serveOn(sampleServer.server());
    const auto open = std::make_shared<std::atomic<bool>>(false);
    // Replaces the document route set up by serveOn with one that gives the same body once the
    // flag is set.
    sampleServer.server().route("/vialook/info/" + compass.id,
                                [open, body = compass.document()](const sample::Request&) {
                                    // This wait has no time limit, so no check that can end the
                                    // test early may stand between the request and the line that
                                    // sets the flag.
                                    while (!*open)
                                        std::this_thread::sleep_for(5ms);
                                    return sample::Response{.body = body, .maxAge = 0};
                                });
    scene().requestVialook(
        compass.id, compass.position,
        {.type = VialookLookAt::Type::PanTilt, .pan = 0.5F * std::numbers::pi_v<float>});
    frame();
    // Arrives while the first document is still loading. Its look to the south must not replace
    // the first request's look to the east.
    scene().requestVialook(
        panorama(3).id, positionOf(3),
        {.type = VialookLookAt::Type::PanTilt, .pan = std::numbers::pi_v<float>});
    *open = true;
    ASSERT_TRUE(finishMove());
    frame();
    EXPECT_EQ(events.front(), (HeardEvent{0, 0, compass.id}));
    // The refusal is told after the first request's move has ended, so it is the last event and
    // not the first.
    EXPECT_EQ(events.back(), (HeardEvent{0, 4, ""}));
    // The refused request is turned away before anything is sent, and it is not kept for later
    // either.
    EXPECT_EQ(requestsNaming("/vialook/info/" + panorama(3).id).size(), 0U);
    const Picture picture = settle();
    // East is the direction of the first request; south here would mean that the refused one had
    // left its look behind.
    EXPECT_TRUE(pixelIs(picture, surface().bounds().width / 2, surface().bounds().height / 2,
                        CompassPanorama::kEast, 8));
}

}  // namespace
}  // namespace zarvo::test
