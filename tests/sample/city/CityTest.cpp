/*
 * Checks the generated city as a whole: that it is reproducible, that buildings keep clear of
 * roads and railway, and that the tile makers can encode it at each level. The tests read the city
 * from City::Get(), and the first compares it with a second one laid out on a fresh Planner.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "sample/city/City.h"
#include "sample/city/Landscape.h"
#include "sample/city/Planner.h"
#include "sample/city/Streets.h"
#include "sample/map/MeshTiles.h"
#include "sample/map/VectorTiles.h"

namespace zarvo::sample {
namespace {

TEST(City, ComesOutTheSameEachTime) {
    Planner planner;
    layOutLandscape(planner);
    layOutStreets(planner);
    const City again = planner.finish();

    // The two cities are compared through their encoded tiles, at a coarse and a fine level around
    // the centre.
    for (const int level : {12, 16}) {
        const auto frame = TileFrame::At(City::kCenter, level);
        EXPECT_EQ(makeBaseTile(again, frame), makeBaseTile(City::Get(), frame));
        EXPECT_EQ(makeBuildingTile(again, frame), makeBuildingTile(City::Get(), frame));
    }
}

TEST(City, HasTwoMainRoadsCrossAtItsCentre) {
    const auto roads = City::Get().roadsIn(Bounds::Around(City::kCenter, 1));
    EXPECT_EQ(std::ranges::count_if(roads,
                                    [](const Road* road) {
                                        return road->roadClass == RoadClass::Primary &&
                                               distanceToLine(City::kCenter, road->line) < 0.5;
                                    }),
              2);
}

TEST(City, BuildsNothingOnARoadOrOnTheRailway) {
    const City& city = City::Get();
    const Bounds centre = Bounds::Around(City::kCenter, 1500);
    const auto tracks = clipLine(city.railway, centre);
    const auto buildings = city.buildingsIn(centre);
    // The railway must cross the area in one piece, since only tracks.front() is measured below.
    // The building count keeps the loop from passing on an empty list.
    ASSERT_EQ(tracks.size(), 1U);
    ASSERT_GT(buildings.size(), 1000U);

    for (const Building& building : buildings) {
        // The bounds are widened by 20 so that a road that runs beside the building without
        // touching them is measured too.
        const auto roads = city.roadsIn(Bounds::Of(building.outline).grownBy(20));
        for (const Point& corner : building.outline) {
            for (const Road* road : roads) {
                ASSERT_GT(distanceToLine(corner, road->line), widthOf(road->roadClass) / 2);
            }
            ASSERT_GT(distanceToLine(corner, tracks.front().points), 5);
        }
    }
}

// The encoders throw for a coordinate or a count that their format cannot hold.
TEST(City, FitsTheTileFormatsAtEveryLevel) {
    const City& city = City::Get();
    for (const Point& position : {City::kCenter, city.coast.front(), city.hills.front().summit,
                                  City::kCenter + Point(-5000, 900), Point(0, 0)}) {
        for (int level = 0; level <= TileFrame::kFinestLevel; ++level) {
            const auto frame = TileFrame::At(position, level);
            // The small margin allows for rounding when a position lies on the very edge of its
            // tile.
            ASSERT_TRUE(frame.bounds().grownBy(1e-6).contains(position));
            for (const auto make :
                 {makeBaseTile, makeBuildingTile, makeTrafficTile, makeFacadeTile}) {
                EXPECT_NO_THROW((void)make(city, frame)) << position << " at level " << level;
            }
        }
    }
}

}  // namespace
}  // namespace zarvo::sample
