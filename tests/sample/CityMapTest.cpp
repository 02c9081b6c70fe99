// The whole engine against the whole bundle, given nothing but the sample server's address.

#include <algorithm>
#include <cstdio>
#include <future>
#include <map>

#include "sample/map/Legend.h"
#include "sample/map/Palette.h"
#include "sample/map/TileFrame.h"
#include "sample/map/VectorTiles.h"
#include "tests/support/CityMap.h"
#include "tests/support/ClientTimeOuts.h"
#include "tests/support/GLTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PictureAssertions.h"
#include "tests/support/Pixels.h"
#include "zarvo/app/api/MapGlobalAttributeManager.h"
#include "zarvo/app/api/MapLabelManager.h"
#include "zarvo/app/api/MapSystemLayerManager.h"
#include "zarvo/app/api/MapViewInfoManager.h"
#include "zarvo/app/api/dev/MapTileGridManager.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/label/ILabelManager.h"
#include "zarvo/geometry/label/policy/ILabelPolicy.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/terrain/ITerrain.h"

namespace zarvo::sample {
namespace {

using app::api::MapSystemLayerManager;
using test::CityShot;
using test::Picture;

/// What a JPEG image packed into 16 bits, with its grain, keeps of a colour.
constexpr int kPhotoTolerance = 16;

// Moves the colour up by one byte and fills the low byte with full alpha, so 0x123456 becomes
// 0x123456FF.
image::Color opaque(Rgb color) {
    return image::Color(color << 8 | 0xFF);
}

// The name must belong to a place of the city, because the result of the search is dereferenced as
// it is. The returned reference points into the city's own list.
const Place& placeNamed(std::string_view english) {
    return *std::ranges::find(City::Get().places, english,
                              [](const Place& place) { return place.name.english; });
}

/// The middle of the pond in the park at the centre.
Point pond() {
    // Areas that are not water all get the key Bounds::kFar, so the minimum falls on the water
    // area whose centre is closest to the city's centre.
    return centerOf(std::ranges::min(City::Get().areas, {}, [](const Area& area) {
                        return area.kind == AreaKind::Water
                                   ? centerOf(area.ring).distance(City::kCenter)
                                   : Bounds::kFar;
                    }).ring);
}

// Counts the positions where the two colours are not near each other. The loops run over the size
// of `a`, so `b` must be at least as large.
int differingPixels(const Picture& a, const Picture& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += !test::isNear(a.at(x, y), b.at(x, y));
        }
    }
    return count;
}

// Holds a sample server and a map that loads from it and draws on the test's surface. A test opens
// a configuration, moves the camera, takes a picture and then compares pixels with the colours
// that the city's data calls for at those positions.
class SampleMap : public test::GLTest {
protected:
    static constexpr int kSide = 320;

    explicit SampleMap(float displayScale = 0.5F)
        : GLTest(kSide, kSide), map(surface(), server, displayScale) {}

    app::api::MapViewInfoManager& viewInfo() { return map.manager<app::api::MapViewInfoManager>(); }
    MapSystemLayerManager& labels() { return map.manager<MapSystemLayerManager>(); }
    scene::ISceneManager& scene() { return *map.view().getSceneManager(); }

    // Projects the position with the camera as it is now, so the picture has to be taken after the
    // last camera move and checked before the next one.
    testing::AssertionResult shows(const Picture& picture, const Point& position, Rgb color,
                                   int tolerance = test::kColorTolerance) {
        const auto pixel = map.pixelOf(position);
        return test::pixelIs(picture, pixel.x, pixel.y, opaque(color), tolerance);
    }

    // Declared before the map, which is built with it, so the server also outlives the map when
    // the fixture is destroyed.
    SampleServer server;
    test::CityMap map;
};

/// The configuration and the display scale.
class EitherTiling : public testing::WithParamInterface<std::tuple<const char*, float>>,
                     public SampleMap {
protected:
    // GetParam is static and GoogleTest sets its value before it builds the fixture, so the scale
    // can be passed on to the base here.
    EitherTiling() : SampleMap(std::get<float>(GetParam())) {}
};

TEST_P(EitherTiling, PutsThingsWhereTheCityHasThem) {
    map.open(std::get<const char*>(GetParam()));
    // Text drawn over a probed pixel would hide the colour of the ground beneath it.
    labels().setVisibleLabelLayers(false);
    // The same pond has to stay under its projected pixel across zoom levels and with the camera
    // tilted, so an error in either the tiling or the projection shows up as a wrong colour.
    for (const auto& [level, tilt] : {std::pair{15, 0.0}, {17, 0.0}, {20, 0.0}, {17, 45.0}}) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", tilt " << tilt);
        map.show({.target = pond(), .level = level, .tilt = tilt});
        EXPECT_TRUE(shows(map.settle(), pond(), kDay.water));
    }
    map.show({.level = 18});
    EXPECT_TRUE(shows(map.settle(), City::kCenter, kDay.primary.fill));
    map.show({.level = 8});
    // Far from the centre along y, the ground has to be water even at this coarse level.
    EXPECT_TRUE(shows(map.settle(), City::kCenter + Point(0, 45'000), kDay.water));
}

INSTANTIATE_TEST_SUITE_P(SampleMap, EitherTiling,
                         testing::Values(std::tuple("map", 0.5F), std::tuple("map", 1.0F),
                                         std::tuple("regional", 0.5F)));

TEST_F(SampleMap, LoadsTheOtherLayersWhileOneFailsAndAsksForEachFailedTileOnce) {
    using namespace std::chrono_literals;
    // Starts before the map opens, so that messages from the first requests are counted too.
    const test::LogCapture log;
    // Not there, which would not change if asked for again; a server error would be.
    server.server().serve("/tiles/base/", {.status = 404, .body = "none"});
    map.open("map", {.level = kFirstBuildingLevel, .tilt = 30});
    map.finishLoading();
    // Keeps frames running after loading has finished, which gives the map time to ask again for a
    // failed tile if it were going to.
    map.runFor(2s);

    std::map<std::string, int> requestsOf;
    for (const auto& request : server.server().requests())
        ++requestsOf[request.path];
    int baseTiles = 0;
    int baseTimeOuts = 0;
    for (const auto& [path, requests] : requestsOf) {
        // The client's attempts wait for an answer in real time, unlike the frames; on a busy
        // machine it can give one up and ask again, and either attempt may reach the server.
        const int timeOuts = test::connectionTimeOuts(log, path);
        // Two requests with one attempt given up leave 2 - 1 = 1, which passes; two requests
        // without a time-out fail.
        EXPECT_LE(requests - timeOuts, 1)
            << path << " asked for " << requests << " times, " << timeOuts
            << " attempts given up: a failed tile is not asked for again while it stays in view";
        if (path.starts_with("/tiles/base/")) {
            ++baseTiles;
            baseTimeOuts += timeOuts;
        }
    }
    EXPECT_GT(baseTiles, 0);
    // The failing base tiles must not keep the other layers from asking for theirs.
    for (const char* other : {"/tiles/buildings/", "/tiles/places/"}) {
        EXPECT_TRUE(std::ranges::any_of(requestsOf, [other](const auto& entry) {
            return entry.first.starts_with(other);
        })) << other;
    }
    // Time-outs of the client also write lines with the tile's path, so they are taken off first:
    // 12 failed tiles and 1 time-out make 13 lines, and 13 - 1 = 12.
    EXPECT_EQ(log.count("/tiles/base/") - baseTimeOuts, baseTiles)
        << "one line for each failed address";
    // Equal to the number of base tiles, so no other layer may have reported a failure to load.
    EXPECT_EQ(log.count("cannot load"), baseTiles);
}

TEST_F(SampleMap, LeavesNoSeamsBetweenTilesOfAnyLevels) {
    map.open("map", {}, "night");
    for (const double heading : {0.0, 17.0, 45.0, 200.0}) {
        // The target lies in open water, so one colour has to fill the whole surface. A gap
        // between tiles would let something else through at one pixel or more, and the turned
        // headings run the tile edges across the pixel grid at a slant.
        map.show({.target = City::kCenter + Point(0, 60'000),
                  .level = 16,
                  .tilt = 54,
                  .heading = heading});
        EXPECT_TRUE(test::areaIs(map.settle(), surface().bounds(), opaque(kNight.water)));
    }
}

TEST_F(SampleMap, DrawsNoCasingAcrossAMainRoad) {
    map.open("map", {.level = 18});
    labels().setVisibleLabelLayers(false);
    // Road names lie on the middle of the road, so they have to go as well.
    (void)map.settle();
    map.view()
        .getGeometryManager()
        ->getLabelManager()
        ->getPolicyTable()
        .at("road_names")
        ->setVisible(false);
    // The policy is changed directly, not through one of the map's managers, so the test asks for
    // the redraw itself.
    map.engine()->needDrawing();
    const Picture picture = map.settle();

    const Bounds seen = Bounds::Around(City::kCenter, 90);
    int probes = 0;
    for (const Road* road : City::Get().roadsIn(seen)) {
        if (road->roadClass != RoadClass::Primary) continue;
        // Clipping to the bounds keeps the probes to the stretch of road around the centre, where
        // each point can be looked up in the picture.
        for (const LinePiece& piece : clipLine(road->line, seen)) {
            for (const Point& point : densified(piece.points, 0.5)) {
                // An assertion rather than an expectation: one bad probe ends the test instead of
                // repeating the failure for hundreds of neighbours.
                ASSERT_TRUE(shows(picture, point, kDay.primary.fill));
                ++probes;
            }
        }
    }
    // Guards against an empty check: without a primary road in the bounds the loops would run no
    // assertion at all.
    EXPECT_GT(probes, 600);
}

TEST_F(SampleMap, ComesBackUnchangedFromTheNight) {
    map.open("map", {.target = pond(), .tilt = 40});
    const Picture day = map.settle();

    viewInfo().changeMapStyle("night");
    // Shows that the night style really took effect; otherwise the comparison with the day picture
    // would prove nothing.
    EXPECT_TRUE(shows(map.settle(), pond(), kNight.water));
    viewInfo().changeMapStyle("default");
    EXPECT_TRUE(test::picturesMatch(map.settle(), day));
}

TEST_F(SampleMap, RaisesBuildingsWhenTiltedAndByTheHeightScale) {
    const auto buildings = City::Get().buildingsIn(Bounds::Around(City::kCenter, 400));
    // The tallest building stands out most from its surroundings, which leaves room to probe its
    // roof and its wall separately.
    const Building& tower = *std::ranges::max_element(buildings, {}, &Building::top);
    const Point foot = centerOf(tower.outline);
    const Rgb roof = blend(kDay.building.fill, kDay.water, 0.1);

    map.open("map", {.target = foot});
    labels().setVisibleLabelLayers(false);
    // Seen straight from above, the building is a flat footprint with a colour of its own, not a
    // raised roof.
    EXPECT_TRUE(shows(map.settle(), foot, kDay.footprint.fill));

    map.show({.target = foot, .tilt = 45});
    for (const float scale : {1.0F, 1.5F}) {
        // Set while the map is open, so the second pass also checks that buildings already loaded
        // take on the new scale.
        map.manager<app::api::MapGlobalAttributeManager>().setMapHeightScale(scale);
        const Picture picture = map.settle();
        // With a top of 100 and a scale of 1.5, the roof is expected at height 150 and the wall is
        // probed at 105.
        const auto top = map.pixelOf(foot, tower.top * scale);
        // This point lies inside the tower, below the roof, so its pixel shows the wall that
        // stands in front of it.
        const auto wall = map.pixelOf(foot, tower.top * scale * 0.7);
        EXPECT_TRUE(test::pixelIs(picture, top.x, top.y, opaque(roof)));
        // The wall has to be darker than the roof by more than 10 steps of green, which tells a
        // raised block from a flat patch of roof colour.
        EXPECT_LT(picture.at(wall.x, wall.y).getGreen(), opaque(roof).getGreen() - 10);
    }
}

TEST_F(SampleMap, DrawsStreetNamesOverTheTallBuildingsInFrontOfThem) {
    const auto buildings = City::Get().buildingsIn(Bounds::Around(City::kCenter, 1500));
    const Building& tower = *std::ranges::max_element(buildings, {}, &Building::top);
    const Point foot = centerOf(tower.outline);
    map.open("map", {.target = foot, .level = 19, .tilt = 60, .heading = 30});
    // Only the street names of the tiles are left, which rank above the one L0 category.
    labels().setVisibleLabelLayers(false);
    const Picture named = map.settle();
    map.view()
        .getGeometryManager()
        ->getLabelManager()
        ->getPolicyTable()
        .at(category::kRoadNames)
        ->setVisible(false);
    map.engine()->needDrawing();
    // Same camera and same tiles as in `named`, so the street names account for the difference
    // between the two pictures.
    const Picture bare = map.settle();

    // Where the tower stands in the picture without names, the names change pixels of its walls.
    const auto top = map.pixelOf(foot, tower.top);
    const auto bottom = map.pixelOf(foot, 0);
    int onTower = 0;
    // Rows grow downwards, so the top of the tower has the smaller y. Both ranges are cut to the
    // picture, because a tower this close can reach beyond its edges.
    for (int y = std::max(top.y, 0); y < std::min(bottom.y, kSide); ++y) {
        for (int x = std::max(top.x - 40, 0); x < std::min(top.x + 40, kSide); ++x) {
            const image::Color wall = bare.at(x, y);
            // Red and blue nearly equal and not too bright marks the grey of a wall; coloured
            // ground and very light surfaces are left out of the count.
            const bool grey = std::abs(wall.getRed() - wall.getBlue()) < 12 && wall.getRed() < 225;
            // Counts a pixel that was wall without the names and has another colour with them,
            // which means that a name was drawn over the tower.
            onTower += grey && !test::isNear(named.at(x, y), wall);
        }
    }
    EXPECT_GT(onTower, 20) << test::savePicture(named) << " " << test::savePicture(bare);
}

TEST_F(SampleMap, OutlinesATallBuildingsNearestCornerWithoutGaps) {
    const auto buildings = City::Get().buildingsIn(Bounds::Around(City::kCenter, 1500));
    const Building& tower = *std::ranges::max_element(buildings, {}, &Building::top);
    const Point foot = centerOf(tower.outline);
    // The outline of a building is drawn in its casing colour, so the test follows that colour up
    // the corner.
    const image::Color stroke = opaque(kDay.building.casing);
    map.open("map", {.target = foot, .level = 19, .tilt = 60, .heading = 30});
    labels().setVisibleLabelLayers(false);
    for (const auto& [level, tilt, heading] :
         {std::tuple{19, 60.0, 30.0}, {20, 70.0, 130.0}, {18, 65.0, 250.0}, {19, 50.0, 300.0}}) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", tilt " << tilt);
        map.show({.target = foot, .level = level, .tilt = tilt, .heading = heading});
        const Picture picture = map.settle();
        // The corner nearest the camera stands in front of everything else of the tower.
        const Vector3d eye = map.view().getSceneManager()->getCamera()->getPosition();
        // Compares distances on the ground alone; the height of the camera plays no part, as it
        // adds the same to all corners.
        const Point corner = *std::ranges::min_element(tower.outline, {}, [&](const Point& point) {
            return point.distance(Point(eye.x, eye.y));
        });
        // From the ground up, "1" where the line is: lower buildings may hide its foot, but
        // nothing may break it above them.
        std::string line;
        // Ninety samples at most, from 5 to 94 percent of the height. The ends are left out, where
        // the corner meets the ground and the edges of the roof.
        for (int percent = 5; percent < 95; ++percent) {
            const auto pixel = map.pixelOf(corner, tower.top * percent / 100);
            // Samples outside the picture are skipped instead of counted as gaps. The margin of
            // one column on each side keeps the reads at x - 1 and x + 1 inside.
            if (pixel.x < 1 || pixel.y < 0 || pixel.x >= kSide - 1 || pixel.y >= kSide) continue;
            bool found = false;
            // The projected corner is rounded to whole pixels, so the line may lie one column to
            // either side.
            for (int dx = -1; dx <= 1; ++dx) {
                found |= test::isNear(picture.at(pixel.x + dx, pixel.y), stroke, 6);
            }
            line += found ? '1' : '0';
        }
        const auto lastGap = line.find_last_of('0');
        // No gap at all passes, and so does a last gap in the lowest quarter. With all 90 samples,
        // 90 / 4 is 22, so index 21, at 26 percent of the height, is the highest place where a gap
        // is accepted.
        EXPECT_TRUE(lastGap == std::string::npos || lastGap < line.size() / 4)
            << line << " in " << test::savePicture(picture);
    }
}

TEST_F(SampleMap, NamesPlacesInEachLanguageAndSize) {
    using enum MapSystemLayerManager::LanguageType;
    using enum MapSystemLayerManager::LabelScale;
    map.open("map", {.target = placeNamed("Garam River").position, .level = 18});
    labels().setVisibleLabelLayers(false);
    const Picture bare = map.settle();
    labels().setVisibleLabelLayers(true);

    // Starts with the picture without labels, so the first language has to differ from no text and
    // each later one also from the languages before it.
    std::vector<Picture> seen{bare};
    for (const auto language : {English, Japanese, Chinese, Korean}) {
        labels().setLabelLanguage(language);
        const Picture picture = map.settle();
        for (const Picture& other : seen) {
            EXPECT_GT(differingPixels(picture, other), 100);
        }
        seen.push_back(picture);
    }

    // The previous scale's count of label pixels. The first scale is compared with 0, so it has to
    // draw something.
    int smaller = 0;
    for (const auto scale : {Small, Regular, Large, ExtraLarge}) {
        labels().setLabelScale(scale);
        const int inked = differingPixels(map.settle(), bare);
        // std::exchange hands back the old count and stores the new one. Counts of 300 and then
        // 420 are checked as 300 > 0 and 420 > 300, so each scale must cover more pixels than the
        // one before.
        EXPECT_GT(inked, std::exchange(smaller, inked));
    }
}

TEST_F(SampleMap, ShowsAndHidesItsOverlaysAndTheTileGrid) {
    // Looks at the slope beside a summit, so that the hill shading has relief to draw.
    map.open("map", {.target = City::Get().hills.front().summit - Point(0, 1500), .level = 14});
    // The test creates this manager and registers it, and keeps its own pointer to switch the grid
    // later.
    const auto grid =
        std::make_shared<app::api::dev::MapTileGridManager>(map.engine().get(), &map.view());
    viewInfo().addApiManager(grid);
    grid->enable();
    // Taken with the grid manager enabled but the grid not shown, so the later pictures differ
    // from it by one overlay or by the grid alone.
    const Picture plain = map.settle();

    for (const char* overlay : {"traffic", "hill_shading"}) {
        viewInfo().showOverlayMap(overlay);
        EXPECT_GT(differingPixels(map.settle(), plain), 500) << overlay;
        viewInfo().hideOverlayMap(overlay);
        // Each overlay has to vanish without a trace before the next is tried, since they are all
        // compared with the same plain picture.
        EXPECT_TRUE(test::picturesMatch(map.settle(), plain)) << overlay;
    }
    grid->showGrid();
    EXPECT_GT(differingPixels(map.settle(), plain), 500);
    grid->hideGrid();
    EXPECT_TRUE(test::picturesMatch(map.settle(), plain));
}

TEST_F(SampleMap, KeepsTheGroundCoveredWhileALeafLayerZoomsOutAndItsTilesAreOnTheirWay) {
    constexpr int kCoarseLevel = 16;
    // The map technique clears to it.
    constexpr image::Color kUncovered{0xF3F0EAFF};
    // Uncached, so that the server hears of every tile that is asked for again.
    map.writeAsset("svc/config/layers/terrain_vector", R"([{
        "type": "xgm",
        "check_frustum": true,
        "content": {"reader": "xgm_to_shape", "priority": "high", "memory_cache": false,
                    "disk_cache": false},
        "policy": {"type": "leaf_node"}
    }])");
    map.open("map", {.target = pond(), .level = kCoarseLevel});
    labels().setVisibleLabelLayers(false);
    // Serves as the reference for which pixels the coarse level covers with something other than
    // the background.
    const Picture coarse = map.settle();
    // Two levels further down, each coarse tile of the quadtree is split into 4 * 4 = 16 finer
    // ones.
    map.show({.target = pond(), .level = kCoarseLevel + 2});
    static_cast<void>(map.settle());

    // The coarse tiles gave way to their descendants; on the way back they are held up.
    struct Gate {
        std::promise<void> promise;
        // Several requests can wait at once, each on its own copy, which a plain future would not
        // allow.
        std::shared_future<void> opened = promise.get_future().share();
        // Opens the gate when the test body ends, also when an assertion returns early. The server
        // belongs to the fixture and is destroyed later, so no handler is still waiting by then.
        ~Gate() { promise.set_value(); }
    } gate;
    // The closing slash keeps the prefix to exactly this level and places the start of the row
    // right behind it.
    const std::string coarseTiles = "/tiles/base/quadtree/" + std::to_string(kCoarseLevel) + '/';
    // The captures are copies, because the route stays with the server after the locals of this
    // test are gone.
    server.server().route(coarseTiles, [coarseTiles, opened = gate.opened](const Request& request) {
        opened.wait();
        int row = 0, column = 0;
        // For a path that ends in "/16/12/34", the text behind the prefix is "12/34", which gives
        // row 12 and column 34.
        std::sscanf(request.path.c_str() + coarseTiles.size(), "%d/%d", &row, &column);
        const Bytes tile = makeBaseTile(City::Get(), {Tiling::Quadtree, kCoarseLevel, row, column});
        return Response{.body = {tile.begin(), tile.end()}};
    });
    map.show({.target = pond(), .level = kCoarseLevel});
    // Runs the map until a coarse request is being held at the gate. Without this the picture
    // could be taken before the map has asked for the coarse tiles again.
    ASSERT_TRUE(map.runUntil([&] {
        return std::ranges::any_of(server.server().answering(), [&](const std::string& path) {
            return path.starts_with(coarseTiles);
        });
    }));
    // Takes the picture at once: the coarse tiles cannot arrive until the gate opens at the end of
    // the test.
    const Picture zoomedOut = map.draw();

    // Where the map has something other than the colour of housing, the finer tiles show it, but
    // for a few pixels of their finer detail.
    constexpr int kShareOfFinerDetail = 100;
    int uncovered = 0;
    for (int y = 0; y < coarse.height(); ++y) {
        for (int x = 0; x < coarse.width(); ++x) {
            // Pixels that are background in the coarse picture too are left out, as they say
            // nothing about missing ground.
            uncovered += !test::isNear(coarse.at(x, y), kUncovered) &&
                         test::isNear(zoomedOut.at(x, y), kUncovered);
        }
    }
    EXPECT_TRUE(shows(zoomedOut, pond(), kDay.water));
    // For a picture of 320 by 320, 102400 / 100 allows fewer than 1024 such pixels.
    EXPECT_LT(uncovered, coarse.width() * coarse.height() / kShareOfFinerDetail)
        << test::savePicture(zoomedOut);
}

TEST_F(SampleMap, ShowsAerialImagesAndAsksForTheirFont) {
    map.open("aerial", {.target = pond(), .level = 16});
    EXPECT_TRUE(shows(map.settle(), pond(), kAerial.water, kPhotoTolerance));
    // The request for the font is waited for on its own, as a settled picture does not prove that
    // it was sent.
    EXPECT_TRUE(map.runUntil([&] {
        return std::ranges::any_of(server.server().requests(), [](const Request& request) {
            return request.path == "/mapstyle/z/font/Noto Sans KR Bold.otf";
        });
    }));
}

TEST_F(SampleMap, GivesTheTerrainTheHeightsOfItsRelief) {
    const Point summit = City::Get().hills.front().summit;
    map.open("relief");
    // Runs both configurations through the same checks, so the heights have to agree with the city
    // whichever of them supplies the terrain.
    for (const char* configuration : {"relief", "regional_relief"}) {
        viewInfo().changeViewInfo({.viewInfoName = configuration});
        map.frame();
        map.show({.target = pond(), .level = 16});
        EXPECT_TRUE(shows(map.settle(), pond(), kAerial.water, kPhotoTolerance));

        map.show({.target = summit, .level = 15});
        (void)map.settle();
        // Asked after the map has settled over the summit, so that the terrain there is loaded.
        // The tile's heights may differ from the city's exact elevation by up to 10.
        EXPECT_NEAR(scene().getTerrain()->getHeightAt(summit.x, summit.y),
                    City::Get().elevationAt(summit), 10);
    }
}

TEST_F(SampleMap, StandsAPointLabelOnTheRelief) {
    constexpr image::Color kMagenta{0xFF00FFFF};
    // The side of the icon in pixels, which hides the fixture's kSide for this test.
    constexpr int kSide = 8;
    const Point summit = City::Get().hills.front().summit;
    map.open("relief");
    labels().setVisibleLabelLayers(false);
    map.show({.target = summit, .level = 16, .tilt = 50});

    auto& pois = map.manager<app::api::MapLabelManager>();
    const auto style = pois.addStyle(
        {"pin",
         {{0, {.icon = {.image = test::solidImage(kSide, kSide, kMagenta.getRGBAColor())}}}}});
    pois.addGroup({.layerId = "pins"})
        ->addLabel({.style = style, .id = "summit", .position = {summit, 0.0}}, {})
        ->show();
    const Picture picture = map.settle();
    // The box around all pixels of the icon's colour. It fits the icon as long as nothing else in
    // the picture is magenta, which is why the other labels are hidden.
    const auto bounds = picture.boundsOf(kMagenta);
    ASSERT_TRUE(bounds) << test::savePicture(picture);
    const auto raised = map.pixelOf(summit, scene().getTerrain()->getHeightAt(summit.x, summit.y));
    const auto flat = map.pixelOf(summit);
    // The hill is high enough to lift it well clear of where the flat ground would put it.
    ASSERT_GT(std::abs(raised.y - flat.y), 4 * kSide);
    // The middle of the box has to fall within one pixel of the raised position. The flat one is
    // more than 4 * 8 = 32 pixels away, so a label left on flat ground cannot pass.
    EXPECT_NEAR(bounds->x + bounds->width / 2.0, raised.x, 1);
    EXPECT_NEAR(bounds->y + bounds->height / 2.0, raised.y, 1);
    // Saves the picture when one of the checks above has failed, and not on a good run.
    if (HasFailure()) ADD_FAILURE() << test::savePicture(picture);
}

TEST_F(SampleMap, DrawsEachKindOfModel) {
    map.open("models", {.tilt = 45});
    labels().setVisibleLabelLayers(false);
    Picture before = map.settle();
    for (const char* layer : {"facades", "trees", "monuments"}) {
        // Layers stay hidden once they are off, so each picture is compared with the one before
        // it, and the difference belongs to this layer alone.
        scene().getLayer(layer)->setVisible(false);
        const Picture after = map.draw();
        EXPECT_GT(differingPixels(before, after), 100) << layer;
        before = after;
    }
}

TEST_F(SampleMap, LeavesNothingOnTheDeviceAfterGoingThroughEveryConfiguration) {
    // The font is large, and would make the labels load again at a moment of its own.
    server.server().serve("/mapstyle/z/font/", {.status = 404});
    map.open("map", {.tilt = 45});
    const auto tour = [&] {
        for (const char* name :
             {"aerial", "relief", "models", "regional", "regional_relief", "map"}) {
            viewInfo().changeViewInfo({.viewInfoName = name});
            map.frame();
            map.show({.tilt = 45});
            (void)map.settle();
        }
        // Counted on "map", the last stop, so that both tours are measured in the same
        // configuration.
        return std::pair(surface().countObjects(), scene().getLayers().size());
    };
    // Label atlases are kept for reuse, and how many it took depends on the order of arrival.
    constexpr int kSpareAtlases = 3;
    // The first tour lets caches and reused objects fill up. The second is measured against it, so
    // what it adds was left behind by a configuration that was gone through again.
    const auto [objects, layers] = tour();
    const auto [objectsAfter, layersAfter] = tour();
    EXPECT_LE(objectsAfter, objects + kSpareAtlases);
    EXPECT_EQ(layersAfter, layers);
}

/// The status with which an error page arrives in place of the content.
class BrokenContent : public SampleMap, public testing::WithParamInterface<int> {};

TEST_P(BrokenContent, SpoilsOnlyItselfAndIsAskedForAgain) {
    // The tile at level 17 that holds the pond; its row and column give the paths that are going
    // to break.
    const auto tile = TileFrame::At(pond(), 17);
    const std::string place =
        "/quadtree/17/" + std::to_string(tile.row()) + "/" + std::to_string(tile.column());
    const std::vector<std::string> broken{"/tiles/base" + place, "/tiles/places" + place,
                                          "/styles/day/buildings.json"};
    for (const std::string& path : broken) {
        // Has to be in place before the map opens. With status 200 the page poses as content and
        // fails when it is read; with 404 the status already tells.
        server.server().serve(path,
                              {.status = GetParam(), .body = "<html>" + std::string(200, '?')});
    }
    const auto requestsFor = [&](const std::string& path) {
        return static_cast<int>(
            std::ranges::count(server.server().requests(), path, &Request::path));
    };
    const test::LogCapture log;

    map.open("map", {.target = tile.center()});
    const Picture picture = map.settle();
    // The water would have come from the broken tile, so the pond shows the background.
    EXPECT_TRUE(shows(picture, pond(), kDay.housing)) << "the technique's background";
    // Parks from the sound tiles are still drawn, so the damage stays with the broken one.
    EXPECT_GT(picture.count(opaque(kDay.park)), 1000);
    for (const std::string& path : broken) {
        EXPECT_GE(requestsFor(path), 1) << path;
        // An attempt that the client gave up for want of an answer can arrive as well.
        EXPECT_LE(requestsFor(path) - test::connectionTimeOuts(log, path), 1) << path;
    }

    // Starts the count afresh, so that the requests below can be told from those of the first
    // load.
    server.server().forgetRequests();
    // Going to another style and back makes the map load again, and the broken paths have to be
    // part of that.
    viewInfo().changeMapStyle("night");
    (void)map.settle();
    viewInfo().changeMapStyle("default");
    (void)map.settle();
    for (const std::string& path : broken) {
        EXPECT_GE(requestsFor(path), 1) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(SampleMap, BrokenContent, testing::Values(200, 404));

}  // namespace
}  // namespace zarvo::sample
