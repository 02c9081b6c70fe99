/*
 * Draws small tiles and probes the finished pictures pixel by pixel. Most tests take the same
 * path: a palette is built and added to the view, a tile encoded with the same collection name is
 * shown, and draw() gives the picture to check. The fixture's helpers do the first two steps;
 * tests with special geometry or palettes do them themselves. Expected rectangles are given as
 * left, top, width and height in pixels, so each can be worked out from the tile coordinates, the
 * line width and the casing width.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

#include "tests/support/TileViewTest.h"
#include "zarvo/geometry/builder/VectorDataBuilder.h"
#include "zarvo/geometry/factory/StyleFactory.h"
#include "zarvo/geometry/style/IStyles.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/scene/mesh/IMesh.h"

// The tile point (x, y) is the top left corner of the pixel (64 + x, 64 - y).
namespace zarvo::test {
namespace {

using geometry::style::StyleData;
using image::Color;
using sample::CoordinateWidth;
using sample::TilePath;
using sample::XgmEncoder;
using sample::XgmKind;

// Runs past both sides of the 128 pixel picture, which shows x from -64 to 64, so neither end nor
// its cap is in sight.
const TilePath kAcross{{-100, 0}, {100, 0}};
// What red at half strength leaves on the white ground: red stays full while green and blue fall
// to 0x80.
constexpr Color kHalfRed{0xFF8080FF};

// The four corners in order, without the first repeated at the end. A half side of 40 gives a
// square of 80 units.
TilePath square(float halfSide) {
    const float h = halfSide;
    return {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
}

class TileDrawing : public TileViewTest {
protected:
    using TileViewTest::TileViewTest;

    // Shows the lines with one look. The palette holds one dash pattern, 12 drawn and 8 left out,
    // which shows only for a look that sets dashId to 1. The shape is returned so that a test can
    // still move, scale or tint it.
    auto& showLines(const StyleData& look, const std::vector<sample::XgmPolyline>& lines) {
        addStyles(makePalette("road", {look}, {{{12, 8}}}));
        return show(
            XgmEncoder(XgmKind::Vector, CoordinateWidth::Float32).addPolylines("road", lines));
    }

    // The first ring is the outer border and those after it are holes. Every ring is marked as
    // outlined, so whether an outline shows depends on the look's stroke.
    void showArea(const StyleData& look, const std::vector<TilePath>& rings) {
        addStyles(makePalette("park", {look}));
        show(XgmEncoder(XgmKind::Vector, CoordinateWidth::Float32)
                 .addPolygons("park", {{.rings = rings, .outlined = true}}));
    }

    // The footprint is a diamond with its corners on the axes. Seen from the south, one upright
    // edge therefore stands in the middle with a wall on either side of it, which the lighting and
    // edge checks rely on.
    void showBlock(const StyleData& look) {
        addStyles(makePalette("town", {look}));
        show(XgmEncoder(XgmKind::Building)
                 .addFootprints(
                     "town", {{.rings = {{{0, -30}, {30, 0}, {0, 30}, {-30, 0}}}, .height = 60}}));
    }

    /// The colour on the screen at a place given in tile units, `height` above the ground.
    Color colorAt(const Picture& picture, double x, double y, double height) {
        // Only x and y are in tile units and need kTileScale; the height is added as it is.
        const Vector2d pixel =
            view().project2d(kTileCenter + Vector3d(x * kTileScale, y * kTileScale, height));
        // Truncating picks the pixel that holds the point, as long as the point lies within the
        // picture.
        return picture.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
};

/// How many pixels' worth of red lie on the white of one column.
double inkInColumn(const Picture& picture, int x) {
    // White has green 255 and counts 0, pure red has green 0 and counts 1, and a half covered
    // pixel with green 128 counts about 0.5. The sum is thus the line's upright thickness in
    // pixels, smooth edges included.
    double ink = 0;
    for (int y = 0; y < picture.height(); ++y) {
        ink += 1 - picture.at(x, y).getGreen() / 255.0;
    }
    return ink;
}

TEST_F(TileDrawing, AnAreaIsFilledAroundItsHoleAndOutlinedAlongBothRings) {
    showArea({.color = kGreen, .strokeSize = 4, .strokeColor = kBlue}, {square(40), square(10)});
    const Picture picture = draw();

    // The outer ring lies on pixels 24 to 104 and its stroke of 4 is centred on it, covering 22 to
    // 26, so the fill starts at 26. The hole's ring lies on 54 to 74 with its stroke from 52 to
    // 56, which leaves 16 white pixels inside.
    EXPECT_TRUE(areaIs(picture, {26, 26, 76, 26}, kGreen));
    EXPECT_TRUE(areaIs(picture, {56, 56, 16, 16}, kWhite));
    EXPECT_TRUE(areaIs(picture, {24, 22, 80, 4}, kBlue));
    EXPECT_TRUE(areaIs(picture, {52, 54, 4, 20}, kBlue));
    EXPECT_TRUE(areaIs(picture, {0, 0, 128, 22}, kWhite));
}

TEST_F(TileDrawing, CasedLinesHaveTheirWidthsAndMergeWhereTheyCross) {
    showLines({.color = kRed, .size = 8, .strokeSize = 2, .strokeColor = kBlue},
              {{0, kAcross}, {0, {{0, -100}, {0, 100}}}});
    const Picture picture = draw();

    // A body of 8 covers rows 60 to 68, and the casing adds 2 outside it on each side. The body
    // must be red over the full width, so the casing of the crossing line may not cut it. The
    // casing itself is checked only up to column 58, where the other line's casing begins.
    EXPECT_TRUE(areaIs(picture, {0, 60, 128, 8}, kRed));
    EXPECT_TRUE(areaIs(picture, {0, 58, 58, 2}, kBlue));
    EXPECT_TRUE(areaIs(picture, {0, 68, 58, 2}, kBlue));
    EXPECT_TRUE(areaIs(picture, {0, 0, 58, 58}, kWhite));
}

TEST_F(TileDrawing, CasedLinesOfManyBatchesStillLieOnAllCasings) {
    // Each pass of the long line has some 80000 vertices, more than one batch holds, so the
    // casings and the bodies each take several batches.
    TilePath across;
    // Steps of 0.005 from -100 end at 100 after 40000 steps, so the line looks the same as kAcross
    // but has 40001 points.
    for (int i = 0; i <= 40000; ++i) {
        across.push_back({-100 + i * 0.005f, 0});
    }
    const std::vector<sample::XgmPolyline> lines{{0, across}, {0, {{0, -100}, {0, 100}}}};
    showLines({.color = kRed, .size = 8, .strokeSize = 2, .strokeColor = kBlue}, lines);
    const Picture picture = draw();

    EXPECT_TRUE(areaIs(picture, {0, 60, 128, 8}, kRed));
    // Both bodies must run through the crossing. If each batch drew its casing and then its body,
    // the casing of a later batch would cover the body of an earlier one.
    EXPECT_TRUE(areaIs(picture, {60, 0, 8, 128}, kRed));
    EXPECT_TRUE(areaIs(picture, {0, 58, 58, 2}, kBlue));
    EXPECT_TRUE(areaIs(picture, {70, 68, 58, 2}, kBlue));
    EXPECT_TRUE(areaIs(picture, {58, 0, 2, 58}, kBlue));
    EXPECT_TRUE(areaIs(picture, {0, 0, 58, 58}, kWhite));
}

TEST_F(TileDrawing, EachCapHasItsShape) {
    // Ten pixels on each side of a line that ends at the centre, probed at the pixels listed.
    const std::pair<int, int> probes[]{{72, 64}, {73, 55}, {78, 64}, {58, 48}, {61, 52}};
    // One string for each cap and one letter for each probe, with x for covered. Cap 0 covers the
    // first probe, 8 past the end, but not the second, near the corner 9 past and 9 up: that is
    // over 12 from the end, outside a half circle of radius 10. Cap 1 covers both, as a square end
    // does, and cap 2 neither. Caps 3 and 4 also reach beyond the line's half width of 10, at the
    // last probe.
    const std::string expected[]{"x....", "xx...", ".....", "x.xxx", "x.x.x"};
    for (std::uint8_t cap = 0; cap < 5; ++cap) {
        // A name of its own, from a to e, ties each line to the palette with its cap.
        const std::string name(1, 'a' + cap);
        addStyles(makePalette(name, {{.color = kRed, .size = 20, .cap = cap}}));
        auto& line = show(XgmEncoder(XgmKind::Vector).addPolylines(name, {{0, {{-40, 0}, {}}}}));
        const Picture picture = draw();

        std::string covered;
        for (const auto& [x, y] : probes) {
            covered += picture.at(x, y).getGreen() < 128 ? 'x' : '.';
        }
        EXPECT_EQ(covered, expected[cap]) << savePicture(picture);
        // The view keeps the tiles shown before, so this line is moved far out of sight before the
        // next cap is drawn in the same place.
        line.translate({1e6, 0, 0});
        line.updateTransform();
    }
}

TEST_F(TileDrawing, JoinsAreRound) {
    showLines({.color = kRed, .size = 20}, {{0, {{-40, 0}, {0, 0}, {0, -40}}}});
    const Picture picture = draw();

    // The outer corner is at the upper right. The red block reaches 6 right and 6 up, about 8.5
    // from the corner point and so within the radius of 10. Pixel (72, 55) is at least 11.3 away
    // and stays white, where a mitred join would cover it.
    EXPECT_TRUE(areaIs(picture, {60, 58, 10, 10}, kRed));
    EXPECT_TRUE(pixelIs(picture, 72, 55, kWhite));
}

TEST_F(TileDrawing, EdgesAreSmoothAndASlopingLineKeepsItsWeight) {
    showLines({.color = kRed, .size = 3}, {{0, {{-100, -13}, {100, 13}}}});
    const Picture picture = draw();

    for (int x = 0; x < picture.width(); ++x) {
        // The line rises 26 over 200, a slope of 0.13. A width of 3 measured across the line is 3
        // * hypot(1, 0.13), about 3.03, when measured straight down a column.
        ASSERT_NEAR(inkInColumn(picture, x), 3 * std::hypot(1, 0.13), 0.05) << x;
    }
    EXPECT_GT(picture.count(kHalfRed, 64), 100);
}

TEST_F(TileDrawing, ADistantHairlineFadesInsteadOfBreakingUp) {
    showLines({.color = kRed, .size = 1}, {{0, {{-900, 60}, {900, 200}}}});
    tilt(60);
    const Picture picture = draw();

    // Starts at 1 because each column is compared with the one to its left. A line that broke up
    // would leave columns without ink or make the ink jump between neighbours.
    for (int x = 1; x < picture.width(); ++x) {
        ASSERT_GT(inkInColumn(picture, x), 0.05) << x;
        ASSERT_NEAR(inkInColumn(picture, x), inkInColumn(picture, x - 1), 0.03) << x;
    }
}

TEST_F(TileDrawing, DashesFollowThePatternAndGoOnAcrossACut) {
    showLines({.color = kRed, .size = 4, .dashId = 1},
              {{.points = {{-64, 0}, {-19, 0}}, .endsHere = false},
               {.points = {{-19, 0}, {64, 0}}, .startsHere = false, .startDistance = 90}});
    const Picture picture = draw();

    // The pattern repeats every 20 pixels. The cut is 45 along the line, 5 into the dash that
    // began at 40, so that dash must go on to 52 in the second piece; restarting the pattern at
    // the cut would move every later dash. The loop stops at 120 because the last dash is cut off
    // by the picture's side.
    for (int x = 0; x < 120; x += 20) {
        EXPECT_TRUE(areaIs(picture, {x, 62, 12, 4}, kRed));
        EXPECT_TRUE(areaIs(picture, {x + 12, 62, 8, 4}, kWhite));
    }
}

TEST_F(TileDrawing, OnlyADrawWithDashesPaysForThemAndEveryDrawLooksAsWithTheFullShaders) {
    // A cased dashed road and a cased solid one cross over an outlined park, each of its own
    // collection and so of its own draw: fills, fringes, casings, caps and dashes.
    const Color kCasing{0x202020FF};
    addStyles(makePalette(
        "road", {{.color = kRed, .size = 8, .strokeSize = 2, .strokeColor = kCasing, .dashId = 1}},
        {{{12, 8}}}));
    addStyles(makePalette(
        "rail", {{.color = kBlue, .size = 7, .strokeSize = 2, .strokeColor = kCasing, .cap = 2}}));
    addStyles(makePalette("park", {{.color = Color(0x30A03080), .size = 2}}));
    auto& tile = show(XgmEncoder(XgmKind::Vector, CoordinateWidth::Float32)
                          .addPolygons("park", {{.rings = {square(40)}, .outlined = true}})
                          .addPolylines("road", {{0, {{-60, -20}, {55, 35}}}})
                          .addPolylines("rail", {{0, {{-50, 45}, {0, 5}, {50, -40}}}}));

    std::map<std::string, graphics::renderable::ShaderFeatures> features;
    std::vector<graphics::renderable::IRenderable*> draws;
    for (const auto& mesh : tile.getMeshes()) {
        for (const auto& renderable : mesh->getRenderables()) {
            // A collection may have several draws, so their features are gathered under its mesh
            // name.
            features[mesh->getName()] |= renderable->getShaderFeatures();
            // Plain pointers into the tile's meshes, usable as long as the tile keeps its
            // renderables.
            draws.push_back(renderable.get());
        }
    }
    EXPECT_EQ(features["road"], graphics::renderable::kDashes);
    EXPECT_EQ(features["rail"], 0u);
    EXPECT_EQ(features["park"], 0u);

    const Picture lean = draw();
    // The same scene is drawn again with only the shader features changed, so a difference between
    // the two pictures comes from the shaders.
    for (auto* renderable : draws) {
        renderable->setShaderFeatures(graphics::renderable::kAllShaderFeatures);
    }
    const Picture full = draw();
    // Two empty pictures would also be equal, so both lines must really show.
    EXPECT_GT(lean.count(kBlue), 100);
    EXPECT_GT(lean.count(kRed), 50);
    // The driver may round the shorter shaders' sums differently, by one level at most.
    int differing = 0;
    int largest = 0;
    for (int y = 0; y < full.height(); ++y) {
        for (int x = 0; x < full.width(); ++x) {
            const Color a = lean.at(x, y);
            const Color b = full.at(x, y);
            differing += a != b;
            // Compares each channel through a pointer to its getter and keeps the largest gap
            // found in the whole picture.
            for (const auto channel :
                 {&Color::getRed, &Color::getGreen, &Color::getBlue, &Color::getAlpha}) {
                largest = std::max(largest, std::abs((a.*channel)() - (b.*channel)()));
            }
        }
    }
    EXPECT_LE(largest, 1);
    EXPECT_LE(differing, 16);
}

TEST_F(TileDrawing, TheViewsLevelChoosesTheLook) {
    using geometry::factory::StyleFactory;
    // One look for each level from 0 to 20. All but the one at the tile's level are blue, wide,
    // cased and dashed, so a look taken from a wrong level shows at once. The red one has alpha
    // 0x7F, about one half, which gives kHalfRed on white.
    std::vector<StyleData> levels(21, {.color = kBlue, .size = 20, .strokeSize = 3, .dashId = 1});
    levels[kKey.level] = {.color = Color(0xFF00007F), .size = 6};
    const auto styles = StyleFactory::CreatePalletePerLevelStyles("road", 0, 20, {{{2, 2}}});
    styles->addStyle(0, StyleFactory::CreatePalletePerLevelStyle(levels));
    addStyles(styles);
    show(XgmEncoder(XgmKind::Vector).addPolylines("road", {{0, kAcross}}));

    EXPECT_TRUE(onlyAreaIs(draw(), {0, 61, 128, 6}, kHalfRed));
}

TEST_F(TileDrawing, AShapeCanBeScaledTurnedAndTintedWithoutChangingItsWidth) {
    auto& line = showLines({.color = kYellow, .size = 6, .cap = 2}, {{0, {{-10, 0}, {10, 0}}}});
    // This replaces the tile's own scale, so kTileScale has to be part of it. The 20 units become
    // 60 pixels long, while the width must stay 6 in spite of the uneven scale.
    line.setScale({3 * kTileScale, 0.5, 1});
    // A quarter turn about the upright axis, which makes the line run along rows 34 to 94.
    line.setOrientation({0, 0, std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2});
    line.updateTransform();
    // The tint multiplies the look's colour: yellow (1, 1, 0) times (1, 0, 1) is red, at half
    // opacity.
    line.getMeshes()[0]->getRenderables()[0]->getMaterial()->setParameter(
        graphics::material::MaterialType::DiffuseColor, {1, 0, 1, 0.5});

    EXPECT_TRUE(onlyAreaIs(draw(), {61, 34, 6, 60}, kHalfRed));
}

class DenseScreen : public TileDrawing {
protected:
    // The same picture size at a display scale of 1.5.
    DenseScreen() : TileDrawing(128, 128, 1.5f) {}
};

TEST_F(DenseScreen, WidthsAndDashesGrowWithTheDisplayScale) {
    showLines({.color = kRed, .size = 4, .dashId = 1}, {{0, {{-64, 0}, {-40, 0}}}});
    // The width of 4 becomes 6 and the dash of 12 becomes 18. The line is 24 pixels long and ends
    // within the gap that follows, so a single dash is seen.
    EXPECT_TRUE(onlyAreaIs(draw(), {0, 61, 18, 6}, kRed));
}

TEST_F(TileDrawing, AZigzagOfTwentyThousandPointsIsDrawnWhole) {
    TilePath zigzag;
    for (int i = 0; i < 20000; ++i) {
        // The points are only 0.006 apart in x and swing between -2 and 2, so the strokes merge
        // into a solid band on rows 62 to 66. Any missing run of points would show as a hole in
        // it.
        zigzag.push_back({-60 + i * 0.006f, i % 2 ? 2.0f : -2.0f});
    }
    showLines({.color = kRed, .size = 2}, {{0, zigzag}});
    EXPECT_TRUE(areaIs(draw(), {4, 62, 120, 4}, kRed));
}

TEST_F(TileDrawing, APolygonOfThirtyThousandPointsIsDrawnWhole) {
    TilePath circle;
    for (int i = 0; i < 30000; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / 30000;
        circle.push_back({55 * std::cos(angle), 55 * std::sin(angle)});
    }
    showArea({.color = kGreen, .strokeSize = 4, .strokeColor = kBlue}, {circle});
    const Picture picture = draw();

    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The centre of the tile is the corner between four pixels, which is 63.5 when counted
            // in pixel centres. The stroke of 4 covers radii 53 to 57, and the bands tested keep a
            // pixel away from its edges, where colours blend.
            const double radius = std::hypot(x - 63.5, y - 63.5);
            if (radius < 52) {
                ASSERT_TRUE(pixelIs(picture, x, y, kGreen));
            } else if (radius > 54 && radius < 56) {
                ASSERT_TRUE(pixelIs(picture, x, y, kBlue));
            }
        }
    }
}

class WideTileDrawing : public TileDrawing {
protected:
    WideTileDrawing() : TileDrawing(512, 512) {}
};

// More holes than a tile's polygon record can hold: an area that a host adds.
TEST_F(WideTileDrawing, ALakeKeepsAThousandIslandsAsHolesAndIsWholeAroundThem) {
    // All rings share one list of points, and ringSizes tells how many belong to each, in order:
    // first the shore, then the islands as holes.
    geometry::builder::PolygonDataT<float> lake;
    for (int i = 0; i < 800; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / 800;
        // A wavy shore between 227 and 243 from the centre, inside the picture's 256.
        const float radius = 235 + 8 * std::sin(13 * angle);
        lake.points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    lake.ringSizes.push_back(800);
    // Scattered at random, at least 8 apart, so that no two touch.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> place(-200, 200), radius(2.5f, 3.8f);
    std::vector<Vector2f> islands;
    while (islands.size() < 1000) {
        const Vector2f center(place(random), place(random));
        const auto isNear = [&](const Vector2f& other) { return center.distance(other) < 8; };
        // Centres at least 8 apart with radii up to 3.8 leave a gap of at least 0.4 between
        // islands. Keeping centres within 200 also keeps them clear of the shore.
        if (center.length() > 200 || std::ranges::any_of(islands, isNear)) continue;
        islands.push_back(center);
        const int corners = 6 + static_cast<int>(random() % 9);
        for (int k = 0; k < corners; ++k) {
            const float angle = 2 * std::numbers::pi_v<float> * k / corners;
            const float r = radius(random);
            lake.points.push_back({center.x + r * std::cos(angle), center.y + r * std::sin(angle)});
        }
        lake.ringSizes.push_back(static_cast<std::uint16_t>(corners));
    }
    ASSERT_EQ(islands.size(), 1000u);

    const auto palette = makePalette("lake", {{.color = kBlue}});
    addStyles(palette);
    lake.style = palette->getStyle(0);
    geometry::builder::VectorDataT<float> data{.stylesSet = stylesSet()};
    ASSERT_EQ(geometry::builder::VectorDataBuilder<float>::FillPolygon(data.buffers["lake"], lake),
              geometry::builder::FillResult::Filled);
    show(*geometry::builder::VectorDataBuilder<float>::BuildVectorData(data));
    const Picture picture = draw();

    for (const Vector2f& island : islands) {
        // Finds the pixel that holds the centre: (-3.4, 5.3) is in column 252 and row 250. An
        // island reaches at least 2.1 from its centre on every side, so this pixel lies wholly
        // inside it.
        const int x = 256 + static_cast<int>(std::floor(island.x));
        const int y = 256 - static_cast<int>(std::ceil(island.y));
        ASSERT_TRUE(pixelIs(picture, x, y, kWhite)) << island.x << ", " << island.y;
    }
    // Everywhere else within the shore is water.
    for (int y = 28; y < 484; y += 3) {
        for (int x = 28; x < 484; x += 3) {
            const Vector2f place(x + 0.5f - 256, 256 - y - 0.5f);
            const auto isNear = [&](const Vector2f& island) {
                return place.distance(island) < 4.5f;
            };
            // Skips places where an edge could blend into the pixel: 4.5 is 0.7 more than the
            // largest island radius, and 225 is 2 less than the shore's smallest.
            if (place.length() < 225 && !std::ranges::any_of(islands, isNear)) {
                ASSERT_TRUE(pixelIs(picture, x, y, kBlue));
            }
        }
    }
}

TEST_F(TileDrawing, BuildingsAreLitAndShowOnlyTheirNearEdges) {
    showBlock({.color = kRed, .strokeSize = 1, .strokeColor = kBlue});
    tilt(50);
    const Picture picture = draw();

    // The middles of the two near walls, at half the block's height of 60.
    const Color southWest = colorAt(picture, -15, -15, 30);
    const Color southEast = colorAt(picture, 15, -15, 30);
    EXPECT_TRUE(isNear(colorAt(picture, 0, 10, 60), kRed));
    EXPECT_LT(southWest.getRed(), 245);
    // The walls face different ways, so one must be clearly darker than the other, yet still red
    // and not black.
    EXPECT_LT(southEast.getRed(), southWest.getRed() - 20);
    EXPECT_GT(southEast.getRed(), 150);
    EXPECT_EQ(southEast.getGreen(), 0);

    // The near and the far corner both stand in the middle of the picture.
    const auto rowOf = [&](double y, double height) {
        // Here y is in world units, unlike in colorAt: the 60 in the calls is the corner's 30 in
        // tile units.
        return static_cast<int>(view().project2d(kTileCenter + Vector3d(0, y, height)).y);
    };
    const auto edgePixels = [&](int top, int bottom) {
        return picture.cropped({62, top, 4, bottom - top}).count(kBlue);
    };
    const int farTop = rowOf(60, 60), nearTop = rowOf(-60, 60), nearFoot = rowOf(-60, 0);
    // The edge is one pixel wide, so the strip of four columns must hold exactly one blue pixel in
    // each row. The strip runs from nearTop + 3 to nearFoot - 1, which is nearFoot - nearTop - 4
    // rows.
    EXPECT_EQ(edgePixels(nearTop + 3, nearFoot - 1), nearFoot - nearTop - 4);
    // These rows show the roof, behind which the far upright edge has to stay hidden.
    EXPECT_EQ(edgePixels(farTop + 4, nearTop - 4), 0);
}

TEST_F(TileDrawing, TheViewsHeightScaleRaisesBuildings) {
    showBlock({.color = kRed});
    tilt(50);
    // A point 45 above the roof, where the white ground is still seen. A height scale of 1.75
    // lifts the roof from 60 to 105, exactly to this point.
    EXPECT_TRUE(isNear(colorAt(draw(), 0, 0, 105), kWhite));

    view().setEffectParameter(graphics::effect::ViewEffectParameterType::ViewScale,
                              {1, 1, 1.75, 1});
    EXPECT_TRUE(isNear(colorAt(draw(), 0, 0, 105), kRed));
}

}  // namespace
}  // namespace zarvo::test
