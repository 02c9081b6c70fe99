/*
 * Draws street names along polylines into a 320 by 320 picture and checks how they bend, turn,
 * stack, compete for room and fade. A test calls add, which builds a label and keeps it in the
 * shared Roads layer; that layer hands its labels to the "roads" policy, where they compete by
 * score. Pictures and label boxes are read after a draw, since placing happens there. Other tests
 * call MakeLabelStyle directly and examine the two strips it returns, one with the name in a row
 * and one with it stacked, and their cells.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pixels.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/builder/PolylineLabelBuilder.h"
#include "zarvo/geometry/factory/LabelFactory.h"
#include "zarvo/geometry/label/ILabelLayer.h"
#include "zarvo/geometry/label/polyline/PolylineLabel.h"
#include "zarvo/math/Scalar.h"
#include "zarvo/math/algebra/EulerAngle.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"

namespace zarvo::geometry::label {
namespace {

using namespace std::chrono_literals;
using builder::PolylineLabelBuilder;
using test::kBlue;
using test::kRed;
using test::Picture;
using Path = std::vector<Vector2d>;

constexpr int kSide = 320;
constexpr int kInkTolerance = 90;
const Path kEastwards{{-150, 0}, {150, 0}};
// Map y points up while picture rows count down, so this path runs from the top of the picture to
// its bottom.
const Path kSouthwards{{0, 150}, {0, -150}};
const Path kHill{{-150, -70}, {-70, 0}, {-25, 18}, {25, 18}, {70, 0}, {150, -70}};

style::LabelStyleData roadStyle() {
    return {.text = {.formats = {{.size = 26, .color = kRed, .stroke = 2, .strokeColor = kBlue}}}};
}

Path reversed(const Path& path) {
    return {path.rbegin(), path.rend()};
}

// A picture without ink gives an empty rectangle, so a check such as width > 0 fails normally
// instead of reading an empty optional.
Picture::Rect inkOf(const Picture& picture) {
    return picture.boundsOf(kRed, kInkTolerance).value_or(Picture::Rect::Zero());
}

struct Roads final : ILabelLayer {
    void extractVisibleLables(const PolicyTable& policies) override {
        // The policy must have been added under this very name, or at() throws.
        policies.at("roads")->addLabels(labels);
    }
    void updateTerrainHeight(const scene::TileKey&) override {}

    std::vector<std::shared_ptr<ILabel>> labels;
};

/// One map unit is one pixel, and the origin lies in the middle of the picture.
class RoadNames : public test::EngineTest {
protected:
    explicit RoadNames(float displayScale = 1) : EngineTest(kSide, kSide, displayScale) {
        useEffect(view(), "label");
        test::bindLayer(view(), "label", "label_manager");
        // The id of the policy, the name given to addLabelLayer and the key that Roads looks up
        // have to agree. _roads is already set here, although it is declared last, because member
        // initialisers run before the constructor's body.
        manager().addPolicy(factory::LabelFactory::CreatePolicy(
            view(), {.id = "roads", .competitionType = policy::deployment::CompetitionType::All}));
        manager().addLabelLayer("roads", _roads);
    }

    ILabelManager& manager() { return *view().getGeometryManager()->getLabelManager(); }
    scene::node::camera::ICamera& camera() { return *view().getSceneManager()->getCamera(); }

    std::shared_ptr<IPolylineLabel> add(const std::string& text, const Path& path,
                                        std::int64_t score = 0,
                                        const style::LabelStyleData& style = roadStyle()) {
        PolylineLabelData data{.label = {.score = score}, .text = {text}};
        for (const Vector2d& point : path)
            data.line.push_back({point.x, point.y, 0, 0});
        const auto label = PolylineLabelBuilder::BuildLabel(view(), data, style);
        // Reached only if the build succeeds: a text or line that makes BuildLabel throw leaves
        // the layer as it was.
        _roads->labels.push_back(label);
        return label;
    }

    Picture drawOnly(const std::string& text, const Path& path) {
        _roads->labels.clear();
        add(text, path);
        return draw();
    }

    static const std::vector<Box2f>& boxesOf(ILabel& label) {
        const auto& bound = label.getIcon().getChunk()->getLabelBound();
        // The cast is to a reference, so a label with another kind of bound throws std::bad_cast.
        // The boxes belong to the label's bound and are not to be used after the label is gone.
        return dynamic_cast<const physics::bound::PolylineLabelBound&>(bound).getBound().parts;
    }

    void turnCamera(double degrees) {
        camera().setOrientation(EulerAngled(0, 0, degrees * math::DegToRad).toQuaternion());
        camera().updateTransform();
    }

    void tiltCamera(double degrees) {
        const double distance = camera().getAbsolutePosition().length();
        const double angle = degrees * math::DegToRad;
        // The camera keeps its distance and circles to the south of the origin, so the middle of
        // the picture keeps its scale. For 60 degrees it stands at (0, -0.87, 0.5) times the
        // distance.
        camera().lookAt(Vector3d(0, -std::sin(angle), std::cos(angle)) * distance, {}, {0, 0, 1});
        camera().updateTransform();
    }

    std::shared_ptr<Roads> _roads = std::make_shared<Roads>();
};

TEST_F(RoadNames, FollowTheirBend) {
    const auto label = add("세종대로 Sejong-daero", kHill);
    const Picture picture = draw();
    test::savePicture(picture);

    const auto& boxes = boxesOf(*label);
    // Four Korean syllables, a space and the twelve characters of the second word: the space has a
    // box too.
    ASSERT_EQ(boxes.size(), 17U);
    for (const Box2f& box : boxes) {
        const Vector2d onMap(box.getCenter().x - kSide / 2, kSide / 2 - box.getCenter().y);
        // Finds the first point of the hill to the right of the box; the one before it starts the
        // segment the box lies on. For x = -110 that is the segment from (-150, -70) to (-70, 0),
        // and the expected height is 0 - 40 * 70 / 80 = -35. The name has to end short of the
        // line's ends, or one of the two points would not exist.
        const auto to = std::ranges::upper_bound(kHill, onMap.x, {}, &Vector2d::x);
        const Vector2d slope = *to - to[-1];
        EXPECT_NEAR(onMap.y, to->y + (onMap.x - to->x) * slope.y / slope.x, 0.1);
    }
    // The ends hang down on both sides, and nothing is drawn beneath the top.
    EXPECT_GT(inkOf(picture.cropped({0, 180, 80, 60})).width, 0);
    EXPECT_GT(inkOf(picture.cropped({240, 180, 80, 60})).width, 0);
    EXPECT_TRUE(areaIs(picture, {120, 170, 80, 100}, test::kWhite));
}

TEST_F(RoadNames, ReadUprightWhicheverWayTheLineOrTheMapIsTurned) {
    for (const Path& path : {kEastwards, kSouthwards}) {
        turnCamera(0);
        const Picture expected = drawOnly("Lo", path);
        // The "L" comes first, with its stem on the left and its foot at the bottom.
        const auto ink = inkOf(expected);
        // Near the top there is only the stem, as the "o" is lower or stands beneath. Row 17 is
        // close to the bottom of a capital about 19 rows high, where the foot makes the ink wide.
        const auto top = inkOf(expected.cropped({ink.x, ink.y + 1, ink.width, 2}));
        const auto foot = inkOf(expected.cropped({ink.x, ink.y + 17, 11, 1}));
        EXPECT_LE(top.x + top.width, 7);
        EXPECT_GE(foot.width, 8);

        EXPECT_TRUE(picturesMatch(drawOnly("Lo", reversed(path)), expected));
        // Half a turn maps each path onto itself with its ends swapped, so the picture has to stay
        // the same.
        turnCamera(180);
        EXPECT_TRUE(picturesMatch(drawOnly("Lo", path), expected));
    }
}

TEST_F(RoadNames, AreStackedOnlyOnAStraightSteepLineWithRoomForIt) {
    // The angles are measured from the vertical: 75 across for 130 down is 30 degrees, 100 for 100
    // is 45. The bent line leans by about 15 degrees on either side of its middle, so neither half
    // is too slanted and the bend alone rules it out.
    const struct {
        const char* what;
        Path path;
        bool stacked;
    } cases[] = {
        {"upright", kSouthwards, true},
        {"30 degrees off", {{-75, 130}, {75, -130}}, true},
        {"45 degrees off", {{-100, 100}, {100, -100}}, false},
        {"bent by 30 degrees", {{0, 150}, {40, 0}, {0, -150}}, false},
        {"too short for a stack", {{0, 40}, {0, -40}}, false},
    };
    for (const auto& [what, path, stacked] : cases) {
        EXPECT_GT(drawOnly("lilil", path).count(kRed, kInkTolerance), 50) << what;
        // The icon reports the size of the strip it uses, and the stack is the tall one. The ink
        // is counted first so that a name that was not drawn cannot pass.
        const auto strip = _roads->labels.at(0)->getIcon().getImageSize();
        EXPECT_EQ(strip.height > 2 * strip.width, stacked) << what;
    }

    const Picture picture = drawOnly("을지로(3가)", kSouthwards);
    test::savePicture(picture);
    EXPECT_LT(inkOf(picture).width, 32);
    EXPECT_GT(inkOf(picture).height, 120);
}

TEST_F(RoadNames, VanishAndGiveUpTheirRoomWhenLongerThanTheirLine) {
    const auto first = add("Long Road", {{-80, 0}, {80, 0}}, 2);
    const auto second = add("Lane", {{-150, -150}, {150, 150}}, 1);
    const Picture near = draw();
    // Both lines cross in the middle, and the higher score wins. A label that has its place
    // reports false here, one still waiting to enter reports true.
    EXPECT_FALSE(first->isEntrance());
    EXPECT_TRUE(second->isEntrance());
    EXPECT_LT(inkOf(near).height, 30);

    // Two map units now share a pixel, so the line of 160 units has 80 pixels, too few for the
    // name. It loses its boxes, and the lower score gets the room.
    test::lookDown(view(), {}, 2);
    const Picture far = draw();
    EXPECT_TRUE(boxesOf(*first).empty());
    EXPECT_FALSE(second->isEntrance());
    EXPECT_TRUE(picturesMatch(far, drawOnly("Lane", {{-150, -150}, {150, 150}})));
}

TEST_F(RoadNames, FadeOutWhenTheyLoseTheirPlace) {
    add("Long Road", kEastwards, 1);
    const Picture shown = draw();
    const auto ink = inkOf(shown);
    // The first 20 columns of the long name lie away from the middle, where the short name takes
    // over, so they show the fade alone.
    const Picture::Rect start(ink.x, ink.y, 20, ink.height);
    EXPECT_GT(shown.cropped(start).count(kRed), 0);

    add("l", kEastwards, 2);
    // This frame lets the new label win and starts the fade. After 150 ms the columns hold no full
    // red but are not yet all white; after 400 ms more, frame() reports nothing left to animate.
    frame();
    runFor(150ms);
    const Picture fading = draw().cropped(start);
    EXPECT_EQ(fading.count(kRed), 0);
    EXPECT_LT(fading.count(test::kWhite), 20 * ink.height);

    runFor(400ms);
    EXPECT_FALSE(frame());
    EXPECT_TRUE(areaIs(draw(), start, test::kWhite));
}

TEST_F(RoadNames, StandUpUnderATiltedCameraOnlyWhenTheyRunAcrossTheScreen) {
    const int fullHeight = inkOf(drawOnly("H", kEastwards)).height;
    tiltCamera(60);
    // On the map the first line rises by about 5 degrees and the second by about 12. The first
    // still counts as running across the screen and its letter keeps its full height, while the
    // second lies on the ground and is foreshortened to about half.
    EXPECT_NEAR(inkOf(drawOnly("H", {{-150, -13}, {150, 13}})).height, fullHeight, 2);
    EXPECT_NEAR(inkOf(drawOnly("H", {{-150, -32}, {150, 32}})).height, fullHeight * 0.55, 2);
    // The glyphs come in the other order, which shows where their outlines overlap.
    EXPECT_TRUE(
        picturesMatch(drawOnly("Lo", reversed(kEastwards)), drawOnly("Lo", kEastwards), 0.9998));
}

TEST_F(RoadNames, BeginWithTheirIcon) {
    auto style = roadStyle();
    style.icon = test::solidImage(16, 12, test::kGreen.getRGBAColor());
    add("Road", {{-150, 100}, {150, 100}}, 0, style);
    // The line runs upwards, yet the icon has to be on top, where reading starts. Its upper end, y
    // = 60, is row 160 - 60 = 100, so cropping there keeps the two names apart.
    add("Road", {{100, -150}, {100, 60}}, 0, style);
    const Picture picture = draw();
    test::savePicture(picture);

    const Picture level = picture.cropped({0, 0, kSide, 100});
    const auto icon = level.boundsOf(test::kGreen, kInkTolerance).value();
    EXPECT_NEAR(icon.width, 16, 1);
    EXPECT_NEAR(icon.height, 12, 1);
    EXPECT_LE(icon.x + icon.width, inkOf(level).x);

    const Picture stack = picture.cropped({0, 100, kSide, kSide - 100});
    // An icon 12 rows high may share one row with the text, to allow for softened edges.
    EXPECT_LE(stack.boundsOf(test::kGreen, kInkTolerance).value().y + 11, inkOf(stack).y);
}

TEST_F(RoadNames, WithNothingToShowDrawNothing) {
    const auto noText = add("", kEastwards);
    const auto noFormat = add("Road", kHill, 0, {});
    // Both points are the same, so the line has no length to hold a name.
    add("Road", {{5, 5}, {5, 5}});
    EXPECT_EQ(noText->getIcon().getImage(), noFormat->getIcon().getImage());
    EXPECT_TRUE(areaIs(draw(), {0, 0, kSide, kSide}, test::kWhite));

    EXPECT_THROW(add("Road", {{0, 0}}), std::out_of_range);
    // This byte opens a two-byte UTF-8 character whose second byte is absent.
    EXPECT_THROW(add("\xC3", kEastwards), std::logic_error);
}

// A strip that passes an atlas's side is never drawn: it keeps neither pixels nor cells, and its
// label takes no room from others, whatever the length of its line.
TEST_F(RoadNames, ANameThatNoAtlasHoldsIsNeitherKeptNorPlaced) {
    const std::string name(10'000, 'm');
    const auto result = PolylineLabelBuilder::MakeLabelStyle(view(), {name}, roadStyle());
    EXPECT_FALSE(result.image);
    EXPECT_FALSE(result.vImage);
    EXPECT_TRUE(result.hChunks.empty());
    EXPECT_TRUE(result.vChunks.empty());

    const test::LogCapture log;
    // The line is a million units long, so a lack of room cannot be why the name is left out. Its
    // higher score would beat the crossing name if it still competed.
    const auto along = add(name, {{-500'000, 0}, {500'000, 0}}, 2);
    const auto lane = add("Lane", {{-150, -150}, {150, 150}}, 1);
    const Picture picture = draw();
    EXPECT_TRUE(boxesOf(*along).empty());
    EXPECT_FALSE(lane->isEntrance());
    EXPECT_TRUE(picturesMatch(picture, drawOnly("Lane", {{-150, -150}, {150, 150}})));
    EXPECT_EQ(log.count("[W]"), 0);
}

// A name is drawn only when an atlas takes it, and it is kept only while the atlas holds it:
// asked for again after that, it is drawn alike.
TEST_F(RoadNames, DrawTheirStripsOnlyWhileAnAtlasHoldsThem) {
    const auto result = PolylineLabelBuilder::MakeLabelStyle(view(), {"Sejong"}, roadStyle());
    ASSERT_TRUE(result.image && result.vImage);
    EXPECT_FALSE(result.image->getDrawn());
    EXPECT_FALSE(result.vImage->getDrawn());
    for (const auto& [strip, size] :
         {std::pair(result.image, result.size), std::pair(result.vImage, result.vSize)}) {
        // get() draws the strip and gives its owner the pixels; the strip does not keep them alive
        // itself. Once the last owner lets go, getDrawn() is null again, and the next get() draws
        // the same pixels anew.
        auto pixels = strip->get();
        ASSERT_EQ(pixels->getSize(), size);
        const Picture first(*pixels);
        EXPECT_GT(first.count(kRed, kInkTolerance), 20);
        pixels.reset();
        EXPECT_FALSE(strip->getDrawn());
        EXPECT_TRUE(picturesMatch(Picture(*strip->get()), first));
    }

    const auto shown = add("Sejong", kEastwards);
    // Far outside the picture, so its strip is not drawn at all, though the name and style are the
    // same.
    const auto away = add("Sejong", {{5000, 5000}, {5300, 5000}});
    auto& icon = dynamic_cast<PolylineIcon&>(shown->getIcon());
    EXPECT_FALSE(icon.getDrawnImage());
    const Picture picture = draw();
    EXPECT_GT(inkOf(picture).width, 0);
    const auto held = icon.getDrawnImage();
    ASSERT_TRUE(held);
    EXPECT_TRUE(picturesMatch(Picture(*held), Picture(*result.image->get())));
    EXPECT_FALSE(dynamic_cast<PolylineIcon&>(away->getIcon()).getDrawnImage());
}

TEST_F(RoadNames, AResetIconLetsGoOfItsStripsAndItsFade) {
    const auto road = add("Road", kEastwards);
    ASSERT_GT(inkOf(draw()).width, 0);
    auto& icon = road->getIcon();
    icon.setAlpha(0.25f);
    icon.reset();
    EXPECT_EQ(icon.getImage(), nullptr);
    EXPECT_FLOAT_EQ(icon.getAlpha(), 1.0f);
    // Its glyphs stay in their atlas; drawn again, it takes no harm.
    (void)draw();
}

TEST_F(RoadNames, StripsHoldOneCellForEachCharacter) {
    const style::LabelStyleData plain{.text = {.formats = {{.size = 20}}}};
    // The third character takes four bytes in UTF-8 but counts as one, which makes four cells.
    const auto result = PolylineLabelBuilder::MakeLabelStyle(view(), {"A-\U0001F600 "}, plain);
    ASSERT_EQ(result.hChunks.size(), 4U);
    ASSERT_EQ(result.vChunks.size(), 4U);

    // The tuple holds references into result, and binding it to a const reference keeps it alive
    // to the end of the scope.
    const auto& [h, v] = std::tie(result.hChunks, result.vChunks);
    // Three pixels stay free before the first cell and after the last, in the row and in the
    // stack.
    EXPECT_EQ(h[0].center.x - h[0].halfSize.x, 3);
    EXPECT_EQ(h[3].center.x + h[3].halfSize.x, result.size.width - 3);
    EXPECT_EQ(v[3].center.y + v[3].halfSize.y, result.vSize.height - 3);
    // The dash and the space lie on their sides.
    EXPECT_EQ(2 * v[1].halfSize.y, 2 * h[1].halfSize.x + 1);
    // A space is half as wide as the font size, 20 / 2 = 10, and on its side it adds one pixel in
    // the stack. With a font scale of 1.5 the size is 30 and the space 15.
    EXPECT_EQ(2 * v[3].halfSize.y, 10 + 1);

    manager().setFontScale(1.5f);
    const auto larger = PolylineLabelBuilder::MakeLabelStyle(view(), {" "}, plain);
    EXPECT_EQ(2 * larger.hChunks.at(0).halfSize.x, 15);
}

TEST_F(RoadNames, CharactersThatDrawNothingTakeNoCellAndMarksShareTheirLettersCell) {
    const style::LabelStyleData plain{.text = {.formats = {{.size = 20}}}};
    const auto bare = PolylineLabelBuilder::MakeLabelStyle(view(), {"AB"}, plain);
    // A direction mark, and an accent that the font draws as a block as wide as a letter.
    const auto marked =
        PolylineLabelBuilder::MakeLabelStyle(view(), {"\u200EA\u0301B\u200F"}, plain);
    // Five code points make two cells. The equal width and centre below show that neither the
    // accent nor the direction marks move the pen.
    ASSERT_EQ(marked.hChunks.size(), 2U);
    EXPECT_EQ(marked.size.width, bare.size.width);
    EXPECT_EQ(marked.hChunks[1].center.x, bare.hChunks[1].center.x);
}

TEST_F(RoadNames, AGlyphThatReachesBehindItsPenKeepsToItsCell) {
    for (const std::uint32_t stroke : {0, 2}) {
        const auto result = PolylineLabelBuilder::MakeLabelStyle(
            view(), {"j"}, {.text = {.formats = {{.size = 60, .color = kRed, .stroke = stroke}}}});
        const auto& cell = result.hChunks.at(0);
        const auto strip = result.image->get();
        for (unsigned y = 0; y < result.size.height; ++y) {
            for (unsigned x = 0; x < result.size.width; ++x) {
                // The middle of a pixel decides: in a cell that starts at x = 3, pixel 2 with its
                // middle at 2.5 is outside and has to be fully transparent, while pixel 3 is
                // inside.
                const bool inside = std::abs(x + 0.5f - cell.center.x) < cell.halfSize.x;
                ASSERT_TRUE(inside || strip->getPixel(x, y)[3] == 0) << x << ", " << y;
            }
        }
    }
}

class RoadNamesOnADenseScreen : public RoadNames {
protected:
    RoadNamesOnADenseScreen() : RoadNames(1.5f) {}
};

TEST_F(RoadNamesOnADenseScreen, GrowWithTheDisplayScaleAndSoDoesTheirPadding) {
    const auto label = add("H", kEastwards);
    label->getIcon().setPadding(2);
    EXPECT_NEAR(inkOf(draw()).height, 19 * 1.5, 2);

    const auto chunk = label->getIcon().getChunk();
    // The competition box is the label's box plus the padding, which is scaled like the text: 2 *
    // 1.5 = 3 on each axis.
    const Vector2f growth =
        chunk->getCompetitionBound().getBox().max - chunk->getLabelBound().getBox().max;
    EXPECT_EQ(growth, Vector2f(3, 3));
}

}  // namespace
}  // namespace zarvo::geometry::label
