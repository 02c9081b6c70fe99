#include "tests/geometry/label/LabelTest.h"
#include "zarvo/geometry/factory/LabelFactory.h"
#include "zarvo/geometry/label/HeightParam.h"
#include "zarvo/geometry/label/point/PointTransform.h"
#include "zarvo/graphics/effect/EffectParameterType.h"

namespace zarvo::geometry::label {
namespace {

using factory::LabelFactory;
using Rect = test::Picture::Rect;

using PointLabels = LabelTest;

TEST_F(PointLabels, PlaceTheirTextAroundAnIconAnchoredOffCentre) {
    // The icon covers (60, 54) to (80, 64).
    const auto label = labels->add("poi", {.at = {64, 64},
                                           .icon = block(20, 10, kRed),
                                           .origin = {0.2f, 1.0f},
                                           .lines = {{block(30, 8, kBlue)}}});
    // The text touches the icon on the side the layout names, but is centred on the anchor, not on
    // the icon. Top ends at the icon's upper edge, y = 54, and starts at x = 64 - 30 / 2 = 49;
    // centred on the icon, whose middle is x = 70, it would start at 55.
    const std::pair<LayoutType, Rect> cases[] = {{LayoutType::Top, {49, 46, 30, 8}},
                                                 {LayoutType::Bottom, {49, 64, 30, 8}},
                                                 {LayoutType::Left, {30, 60, 30, 8}},
                                                 {LayoutType::Right, {80, 60, 30, 8}},
                                                 {LayoutType::Center, {49, 60, 30, 8}}};
    for (const auto& [layout, area] : cases) {
        label->getText().setLayout(layout);
        const auto picture = draw();
        EXPECT_TRUE(onlyAreaIs(picture, area, kBlue));
        // Centred text covers part of the icon, so the red that is left is no full rectangle.
        if (layout != LayoutType::Center) {
            EXPECT_TRUE(onlyAreaIs(picture, {60, 54, 20, 10}, kRed));
        }
    }
}

TEST_F(PointLabels, SpaceTheirLinesAndAlignThemTowardsTheIcon) {
    const auto label = labels->add(
        "poi", {.at = {64, 64},
                .icon = block(8, 8, kRed),
                .lines = {{block(40, 10, kBlue), 1.2f}, {block(20, 12, kGreen), 1.5f}}});
    // A line's factor sets the distance to the next line: 10 * 1.2 = 12, plus the 12 of the last
    // line, makes 24. The last line's own factor adds nothing.
    EXPECT_EQ(label->getText().getSize(), image::ImageData::Size(40, 24));

    // Beside the icon, the block of 24 rows starts at 64 - 12 = 52 and its second line at 52 + 12
    // = 64. Left ends that line at the icon's edge, x = 60, Right starts it at x = 68, and Bottom
    // centres it.
    const std::pair<LayoutType, Rect> secondLines[] = {{LayoutType::Bottom, {54, 80, 20, 12}},
                                                       {LayoutType::Left, {40, 64, 20, 12}},
                                                       {LayoutType::Right, {68, 64, 20, 12}}};
    for (const auto& [layout, area] : secondLines) {
        label->getText().setLayout(layout);
        const auto picture = draw();
        // Filtering softens the outermost pixels of a line.
        EXPECT_TRUE(
            areaIs(picture, {area.x + 1, area.y + 1, area.width - 2, area.height - 2}, kGreen));
        EXPECT_LE(picture.count(kGreen), area.width * area.height);
    }
}

TEST_F(PointLabels, DrawTheirBadgesByZOrder) {
    IIcon& icon = labels->add("poi", {.at = {64, 64}, .icon = block(40, 40, kRed)})->getIcon();
    const auto top = LabelFactory::CreatePointDecoration({block(8, 8, kBlue), {4, 4}, 5, "top"});
    icon.addDecoration(top);
    icon.addDecoration(LabelFactory::CreatePointDecoration({block(16, 16, kGreen), {}, 1, "low"}));
    // The icon's own image counts as one, so two decorations make three.
    EXPECT_EQ(icon.getCount(), 3u);
    // Blue was added before the larger green one and still covers it, because 5 is above 1. Its
    // upper left corner lies at the anchor plus its offset, 64 + 4 = 68.
    EXPECT_TRUE(onlyAreaIs(draw(), {68, 68, 8, 8}, kBlue));

    top->setImage(block(8, 8, kYellow));
    EXPECT_TRUE(onlyAreaIs(draw(), {64, 64, 8, 8}, kYellow));

    // Ids may repeat. The removal takes out just one "top", the yellow one added earlier, and an
    // unknown id changes nothing, so the icon, green and the small blue one remain.
    icon.addDecoration(
        LabelFactory::CreatePointDecoration({block(4, 4, kBlue), {-9, 0}, 0, "top"}));
    icon.removeDecoration("top");
    icon.removeDecoration("unknown");
    EXPECT_EQ(icon.getCount(), 3u);
    const auto picture = draw();
    EXPECT_TRUE(onlyAreaIs(picture, {64, 64, 16, 16}, kGreen));
    EXPECT_TRUE(onlyAreaIs(picture, {55, 64, 4, 4}, kBlue));
}

TEST_F(PointLabels, TakeTheDimmedColourOnlyIfDimmed) {
    labels->add("poi", {.at = {20, 20}, .icon = block(8, 8, kRed), .data = {.dimmed = true}});
    labels->add("poi", {.at = {60, 20}, .icon = block(8, 8, kRed)});
    EXPECT_TRUE(pixelIs(draw(), 20, 20, kRed));

    view().setEffectParameter(graphics::effect::ViewEffectParameterType::DimmedColor,
                              {0, 0, 0, 0.5f});
    const auto picture = draw();
    // Half of black over red leaves 255 * 0.5, rounded to 128, or 0x80 in the red byte.
    EXPECT_TRUE(pixelIs(picture, 20, 20, image::Color(0x800000FF)));
    EXPECT_TRUE(pixelIs(picture, 60, 20, kRed));
}

TEST_F(PointLabels, ProjectTheirHeightAndOffset) {
    const auto label = labels->add("poi", {.at = {64, 32}, .icon = block(8, 8, kRed)});
    label->setScale(2);
    label->setPixelOffset({3, -4});
    label->updateScreenPosition({.maxHeight = 100});
    // The scale multiplies the pixel offset: 64 + 3 * 2 = 70 and 32 - 4 * 2 = 24.
    EXPECT_TRUE(label->getScreenPosition().equal({70, 24}, 1e-3f));
    EXPECT_TRUE(label->isInViewBound({0, 0}, {128, 128}));
    // A label exactly on the first corner counts as out of view.
    EXPECT_FALSE(label->isInViewBound(label->getScreenPosition(), {128, 128}));

    label->setHeight(10);
    label->setTerrainHeight(5);
    // The scale applies to the label's height but not to the terrain's: 10 * 2 + 5 = 25. The limit
    // then caps the sum; capping the height alone would still give 20 + 5.
    label->updateScreenPosition({.heightScale = 2, .maxHeight = 100});
    EXPECT_EQ(label->getPosition3d().z, 25);
    label->updateScreenPosition({.heightScale = 2, .maxHeight = 20});
    EXPECT_EQ(label->getPosition3d().z, 20);
}

TEST_F(PointLabels, GrowTowardsTheBottomOfATiltedView) {
    const auto label = labels->add("poi", {.at = {64, 64}, .icon = block(40, 40, kRed)});
    turnCamera(0, 60);
    // Lower on the screen is nearer to the camera: the icon's 40 pixels are scaled by 0.75 at the
    // top edge, by 1 in the middle and by 1.25 at the bottom.
    for (const auto& [y, width] : {std::pair(0.0f, 30.0f), {64.0f, 40.0f}, {128.0f, 50.0f}}) {
        label->setScreenPosition({64, y});
        label->updateViewScale();
        label->getIcon().makeBound();
        const Box2f box = boxOf(label->getIcon());
        EXPECT_NEAR(box.max.x - box.min.x, width, 1e-3);
    }
}

TEST_F(PointLabels, AreNotShownWithoutALook) {
    const auto unbound = LabelFactory::CreatePointLabel(view());
    labels->add("poi", unbound);
    EXPECT_EQ(unbound->getTransitionLabel(), nullptr);
    const auto label = labels->add("poi", {.at = {64, 64}, .icon = block(8, 8, kRed)});
    EXPECT_EQ(draw().count(kRed), 64);

    label->reset();
    EXPECT_EQ(draw().count(kWhite), 128 * 128);
}

// The icon's and the text's exits share the one stand-in, which keeps the look as it was bound.
TEST_F(PointLabels, LeaveThroughOneStandInMadeWhenTheirLookIsBound) {
    const auto label = labels->add("poi", {.at = {64, 64}, .icon = block(8, 8, kRed)});
    const auto standIn = label->getTransitionLabel();
    ASSERT_NE(standIn, nullptr);
    const auto bound = label->getIcon().getImage();
    label->getIcon().setImage(block(8, 8, kBlue));
    label->setScreenPosition({30, 40});

    EXPECT_EQ(label->getTransitionLabel(), standIn);
    EXPECT_EQ(standIn->getIcon().getImage(), bound);
    EXPECT_EQ(standIn->getScreenPosition(), Vector2f(30, 40));
}

TEST_F(PointLabels, AsDecalsLieOnTheGround) {
    // It reaches from the anchor to the right.
    IIcon& icon =
        labels->add("poi", {.at = {64, 64}, .icon = block(32, 8, kRed), .origin = {0, 0.5f}})
            ->getIcon();
    icon.setDecal(true);
    constexpr Rect kRight{64, 60, 32, 8};
    constexpr Rect kDown{60, 64, 8, 32};
    constexpr Rect kLeft{32, 60, 32, 8};
    // Without a rotation in the type, the camera's roll does not turn the decal on the screen. Map
    // adds the roll to the rotation, so 90 + 90 = 180 turns right into left. Upright adds it too,
    // but 60 + 120 = 180 is past a quarter turn and is flipped back to the right.
    const struct {
        TransformInfo info;
        double rotation;
        double roll;
        Rect area;
    } cases[] = {{{TransformType::None}, 0, 90, kRight},
                 {{TransformType::R, OrientationMethod::Map}, 90, 0, kDown},
                 {{TransformType::R, OrientationMethod::Map}, 90, 90, kLeft},
                 {{TransformType::R, OrientationMethod::Upright}, 60, 120, kRight}};
    for (const auto& each : cases) {
        icon.getTransform().setData({.info = each.info, .rotation = turnBy(each.rotation)});
        turnCamera(each.roll);
        EXPECT_TRUE(onlyAreaIs(draw(), each.area, kRed));
    }

    icon.getTransform().setData({});
    turnCamera(0, 60);
    const auto foreshortened = draw().boundsOf(kRed);
    ASSERT_TRUE(foreshortened);
    // Seen flat, the icon fails this, as 8 * 6 = 48 is more than 32. A tilt of 60 degrees halves
    // its height to about 4, and 4 * 6 = 24.
    EXPECT_LT(foreshortened->height * 6, foreshortened->width);
}

TEST_F(PointLabels, TransformsTurnThenScaleThenMove) {
    using enum TransformType;
    using enum OrientationMethod;
    // The offset (10, 0) meets a move of (5, -3), a scale of (2, 3) and a turn of 90 degrees. SRT
    // turns it to (0, 10), scales that to (0, 30) and moves it to (5, 27); scaling first would end
    // at (5, 17). Upright with a roll of 30 makes 120, which is flipped to -60.
    const struct {
        TransformInfo info;
        double roll;
        Vector2f expected;
    } cases[] = {{{None, Screen}, 0, {10, 0}},   {{S, Screen}, 0, {20, 0}},
                 {{T, Screen}, 0, {15, -3}},     {{ST, Screen}, 0, {25, -3}},
                 {{R, Screen}, 45, {0, 10}},     {{SR, Screen}, 0, {0, 30}},
                 {{RT, Screen}, 0, {5, 7}},      {{SRT, Screen}, 0, {5, 27}},
                 {{R, Map}, -90, {10, 0}},       {{R, Map}, 90, {-10, 0}},
                 {{R, Upright}, 90, {10, 0}},    {{R, Upright}, -30, {5, 8.66f}},
                 {{R, Upright}, 30, {5, -8.66f}}};
    constexpr Vector2f kCenter{100, 50};
    for (const auto& each : cases) {
        turnCamera(each.roll);
        PointTransform transform(view());
        transform.setData({each.info, {5, -3}, {2, 3}, turnBy(90)});
        LabelQuad quad{{{.position = kCenter + Vector2f(10, 0)}}};
        transform.apply(quad, kCenter);
        EXPECT_TRUE((quad[0].position - kCenter).equal(each.expected, 0.01f))
            << "case " << &each - cases << ": " << quad[0].position - kCenter;
    }
}

TEST_F(PointLabels, UprightPartsFlipOnlyPastAQuarterTurn) {
    // Rotations whose roll, in single precision, is exactly a quarter turn and the next float up.
    const std::pair<Quaternionf, Vector2f> cases[] = {
        {{0.0f, 0.0f, 0.707106829f, 0.707106769f}, {0, 10}},
        {{0.0f, 0.0f, -0.707106829f, 0.707106769f}, {0, -10}},
        {{0.0f, 0.0f, 0.707106888f, 0.707106709f}, {0, -10}}};
    constexpr Vector2f kCenter{100, 50};
    turnCamera(0);
    // A quarter turn itself, either way, still counts as upright. The smallest step beyond it adds
    // half a turn, so the third case lands opposite the first.
    for (const auto& [rotation, expected] : cases) {
        PointTransform transform(view());
        transform.setData({{TransformType::R, OrientationMethod::Upright}, {}, {1, 1}, rotation});
        LabelQuad quad{{{.position = kCenter + Vector2f(10, 0)}}};
        transform.apply(quad, kCenter);
        EXPECT_TRUE((quad[0].position - kCenter).equal(expected, 0.01f))
            << "roll " << rotation.toEulerAngle().roll << ": " << quad[0].position - kCenter;
    }
}

TEST_F(PointLabels, TransformsRunTheSelectedRoutineUntilDataOrASelectionChangeIt) {
    using enum TransformType;
    using enum OrientationMethod;
    constexpr Vector2f kCenter{100, 50};
    const auto offsetAfter = [&](const PointTransform& transform) {
        LabelQuad quad{{{.position = kCenter + Vector2f(10, 0)}}};
        transform.apply(quad, kCenter);
        return quad[0].position - kCenter;
    };
    turnCamera(0);
    PointTransform transform(view());
    transform.setData({{S, Screen}, {5, -3}, {2, 3}, turnBy(90)});

    transform.setInfo({T, Screen});
    EXPECT_TRUE(offsetAfter(transform).equal({20, 0}, 0.01f)) << "setInfo alone selects nothing";

    PointTransform copy(view());
    // The copy picks its routine from the info, not from the routine its source runs, so it moves
    // while the source still scales.
    copy.copyFrom(transform);
    EXPECT_TRUE(offsetAfter(copy).equal({15, -3}, 0.01f)) << "a copy runs the copied info";

    transform.selectTransform({T, Screen});
    EXPECT_TRUE(offsetAfter(transform).equal({15, -3}, 0.01f));

    transform.setData({{SRT, Screen}, {5, -3}, {2, 3}, turnBy(90)});
    // Neutral values replace the move, the scale and the turn, but the type stays, so a move set
    // afterwards takes effect at once: 10 + 1 = 11.
    transform.reset();
    EXPECT_TRUE(offsetAfter(transform).equal({10, 0}, 0.01f));
    EXPECT_EQ(transform.getData().info.type, SRT);
    transform.setTranslation({1, 2});
    EXPECT_TRUE(offsetAfter(transform).equal({11, 2}, 0.01f)) << "reset keeps the routine";
}

}  // namespace
}  // namespace zarvo::geometry::label
