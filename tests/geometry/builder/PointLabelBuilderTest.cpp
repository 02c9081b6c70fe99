/*
 * Tests how text, icons and badges become label images, first on the images alone and then on the
 * drawn screen. The first fixture calls PointLabelBuilder directly and compares sizes, colour
 * counts and colour bounds; each part of a label gets its own colour, so a part can be found by
 * its colour alone. One test builds labels on two worker threads while the view keeps drawing. The
 * second fixture repeats one scene at three screen scales, with its layout written in points and
 * turned into pixels just before comparing.
 */
#include <future>

#include "tests/geometry/label/LabelTest.h"
#include "zarvo/geometry/builder/PointLabelBuilder.h"
#include "zarvo/geometry/factory/LabelFactory.h"

namespace zarvo::geometry::label {
namespace {

using builder::PointLabelBuilder;
using image::ImageData;
using test::kBlack;

font::TextFormat format(std::uint32_t size, image::Color color, float lineSpace = 1.0f) {
    return {.size = size, .color = color, .lineSpace = lineSpace};
}

// The outline is 3 wide in a colour of its own, so that tests can count it apart from the body of
// the letters.
font::TextFormat outlined(std::uint32_t size, image::Color color, image::Color outline) {
    return {.size = size, .color = color, .stroke = 3, .strokeColor = outline};
}

class PointLabelBuilding : public LabelTest {
protected:
    // The image of one line in one format, used as the yardstick for the composed images. Its size
    // is whatever the font gives, so expectations are built from it and not from fixed numbers.
    std::shared_ptr<ImageData> lineImage(const std::string& text, const font::TextFormat& format,
                                         float fontScale = 1.0f) {
        return PointLabelBuilder::MakeTextImages(view(), {{text}}, {.text = {{format}}}, fontScale)
            .front()
            .image;
    }
};

TEST_F(PointLabelBuilding, LabelWithNothingToShowIsOneStillTransparentPixel) {
    // There is text but no format to draw it in, and no icon either, so nothing can be shown.
    const auto label = PointLabelBuilder::BuildLabel(view(), {.text = {{{"no format"}}}}, {});
    ASSERT_EQ(label->getIcon().getImage()->getSize(), ImageData::Size(1, 1));
    EXPECT_EQ(test::rgbaAt(*label->getIcon().getImage(), 0, 0), 0xFFFFFF00);

    labels->add("poi", label);
    // The first frame takes in the new label; the second must find nothing left to do.
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame());
}

TEST_F(PointLabelBuilding, TextWithoutAnIconBecomesTheIcon) {
    // The two line spaces differ so that the test can tell which one counts. The first line takes
    // 1.5 line heights and the last takes 1, which makes the 2.5 expected below; the 9 of the last
    // line must play no part.
    const auto wide = format(30, kRed, 1.5f);
    const auto narrow = format(30, kBlue, 9.0f);
    const auto result = PointLabelBuilder::MakeLabelStyle(
        view(), {.lines = {{"HHHHH", 0}, {"H", 1}}},
        {.iconAnchor = {0, 0}, .text = {{wide, narrow}, {LayoutType::Top}}});
    EXPECT_TRUE(result.textLines.empty() && result.layouts.empty());
    // The icon anchor of {0, 0} given above does not carry over to text that stands in for the
    // icon: its origin is the centre.
    EXPECT_EQ(result.origin, Vector2f(0.5f, 0.5f));

    const auto line = lineImage("HHHHH", wide)->getSize();
    EXPECT_EQ(result.image->getSize(), ImageData::Size(line.width, line.height * 2.5));
    // Blue belongs to the second line alone, so its bounds show where that line was put: centred,
    // and starting 1.5 line heights down.
    const auto second = test::Picture(*result.image).boundsOf(kBlue);
    ASSERT_TRUE(second);
    EXPECT_NEAR(second->x + second->width / 2.0, line.width / 2.0, 1.5);
    EXPECT_NEAR(second->y, line.height * 1.5, 2.5);
}

TEST_F(PointLabelBuilding, StyleIndexBeyondTheFormatsTakesTheLastWithOrWithoutAnIcon) {
    style::LabelStyleData style{.text = {{format(30, kRed), format(30, kBlue)}, {LayoutType::Top}}};
    // Index 7 with two formats must fall back to the last one, the blue.
    const PointTextData text{.lines = {{"H", 7}}};
    const test::Picture alone(*PointLabelBuilder::MakeLabelStyle(view(), text, style).image);
    EXPECT_GT(alone.count(kBlue), 0);
    EXPECT_EQ(alone.count(kRed), 0);

    // With an icon the text is no longer merged into the main image but kept as a text line of its
    // own, so the same fallback is checked on that path too.
    style.icon = block(4, 4, kGreen);
    const auto result = PointLabelBuilder::MakeLabelStyle(view(), text, style);
    ASSERT_EQ(result.textLines.size(), 1u);
    EXPECT_GT(test::Picture(*result.textLines[0].image).count(kBlue), 0);

    const auto badge = PointLabelBuilder::MakeBadgeTextImages(view(), nullptr, text.lines,
                                                              style.text.formats, 1.0f);
    EXPECT_GT(test::Picture(*badge).count(kBlue), 0);
    // With no formats at all there is no last one to fall back to, and a line that needs one
    // throws.
    EXPECT_THROW(PointLabelBuilder::MakeBadgeTextImages(view(), nullptr, text.lines, {}, 1.0f),
                 std::out_of_range);
}

TEST_F(PointLabelBuilding, FontScaleIsTruncatedAndLinesAreCutAt512Pixels) {
    const auto sizeOf = [&](std::uint32_t size, float scale) {
        return lineImage("서울특별시", format(size, kRed), scale)->getSize();
    };
    // 14 * 1.5 is exactly 21, while 14 * 1.49 is 20.86 and must come out as 20, not 21. The third
    // check shows that 20 and 21 give different sizes, without which the other two would prove
    // nothing.
    EXPECT_EQ(sizeOf(14, 1.5f), sizeOf(21, 1.0f));
    EXPECT_EQ(sizeOf(14, 1.49f), sizeOf(20, 1.0f));
    EXPECT_NE(sizeOf(20, 1.0f), sizeOf(21, 1.0f));

    // MakeLabelStyle gets no scale as an argument, so it has to take it from the label manager.
    labels->manager().setFontScale(1.5f);
    EXPECT_EQ(PointLabelBuilder::MakeLabelStyle(view(), {{{"서울특별시"}}},
                                                {.text = {{format(14, kRed)}}})
                  .image->getSize(),
              sizeOf(21, 1.0f));

    const auto width = lineImage(std::string(200, 'W'), format(20, kRed))->getWidth();
    EXPECT_TRUE(width > 480 && width <= 512) << width;
}

TEST_F(PointLabelBuilding, BadgeHoldsItsBackgroundAndItsTextCentred) {
    const auto text = lineImage("12345", format(20, kBlue))->getSize();
    // The background is narrower than the text but taller, so the badge takes its width from one
    // and its height from the other. The background is centred: with a text 50 wide, its 10
    // columns would start at (50 - 10) / 2 = 20.
    const auto tall = PointLabelBuilder::MakeBadgeTextImages(view(), block(10, 60, kRed),
                                                             {{"12345"}}, {format(20, kBlue)}, 1);
    ASSERT_EQ(tall->getSize(), ImageData::Size(text.width, 60));
    const test::Picture picture(*tall);
    EXPECT_EQ(picture.boundsOf(kRed), test::Picture::Rect((text.width - 10) / 2, 0, 10, 60));
    const auto digits = picture.boundsOf(kBlue);
    ASSERT_TRUE(digits);
    EXPECT_NEAR(digits->y + digits->height / 2.0, 30, 1.5);

    const auto stroked = PointLabelBuilder::MakeBadgeTextImages(
        view(), block(60, 60, kRed), {{"7"}}, {outlined(30, kBlue, kYellow)}, 1);
    EXPECT_GT(test::Picture(*stroked).count(kYellow), 50);

    // Neither background nor lines. The empty format list does not throw here, because no line
    // asks for a format; the result is a single white pixel of alpha 0.
    const auto bare = PointLabelBuilder::MakeBadgeTextImages(view(), nullptr, {}, {}, 1);
    EXPECT_EQ(test::pixelBytes(*bare), (std::vector<std::uint8_t>{255, 255, 255, 0}));
}

TEST_F(PointLabelBuilding, WorkersBuildLabelsWhileTheViewDraws) {
    const style::LabelStyleData style{.icon = block(8, 8, kRed),
                                      .iconTransition = {TransitionType::Scale},
                                      .text = {{outlined(20, kBlue, kYellow)}, {LayoutType::Top}}};
    // Holds the style and the view by reference, so both must outlive the workers. Each call makes
    // 30 labels, to keep building while frames are drawn, and returns the last.
    const auto build = [&style, &view = view()] {
        std::shared_ptr<ILabel> label;
        for (int i = 0; i < 30; ++i) {
            label = PointLabelBuilder::BuildLabel(view, {.text = {{{"강남역"}}}}, style);
        }
        return label;
    };
    // Built before any worker starts, as the undisturbed result that theirs must equal byte for
    // byte.
    const auto expected = build();
    labels->add("poi", expected);

    std::future<std::shared_ptr<ILabel>> workers[] = {std::async(std::launch::async, build),
                                                      std::async(std::launch::async, build)};
    runFor(std::chrono::milliseconds(300));
    for (auto& worker : workers) {
        // get() waits for the worker to end and may be called once on each future.
        EXPECT_EQ(test::pixelBytes(*worker.get()->getText().getImages().at(0)),
                  test::pixelBytes(*expected->getText().getImages().at(0)));
    }
}

/// The parameter is the screen scale. The view measures 200 by 120 points.
class LabelsOnScreen : public testing::WithParamInterface<int>, public LabelTest {
protected:
    // At scale 3 this is a view of 600 by 360 pixels with a label scale of 1.5. An image 40 pixels
    // wide then covers 60 screen pixels, which is 20 points, and it covers 20 points at the other
    // scales as well.
    LabelsOnScreen() : LabelTest(200 * GetParam(), 120 * GetParam(), GetParam() / 2.0f) {}

    std::shared_ptr<ILabel> add(Vector2f points, const PointLabelBuilder::TextLines& lines,
                                const style::LabelStyleData& style) {
        // The place is given in points; the map is asked in pixels, hence the factor.
        const Vector2d position = labels->mapPositionAt(points * GetParam());
        auto label = PointLabelBuilder::BuildLabel(
            view(), {.position = {position.x, position.y, 0, 0}, .text = {lines}}, style);
        labels->add("poi", label);
        return label;
    }

    static test::Picture::Rect pixels(int x, int y, int width, int height) {
        const int scale = GetParam();
        return {x * scale, y * scale, width * scale, height * scale};
    }
};

TEST_P(LabelsOnScreen, ShowOutlinedHangulAndLatinWithIconAndBadge) {
    const auto station =
        add({100, 24}, {{"서울역", 0}, {"Seoul Station", 1}},
            {.icon = block(40, 40, kGreen),
             .text = {{outlined(40, kBlack, kYellow), outlined(28, kBlue, kYellow)},
                      {LayoutType::Bottom}}});
    // Image pixels count as half points here, so the offset of (20, -32) moves by (10, -16) from
    // the icon's centre at (100, 24). The badge's top left corner lands on (110, 8), and its 28
    // pixels cover 14 points.
    station->getIcon().addDecoration(factory::LabelFactory::CreatePointDecoration(
        {.image = PointLabelBuilder::MakeBadgeTextImages(view(), block(28, 28, kRed), {{"1"}},
                                                         {format(24, kWhite)}, 1),
         .offset = {20, -32}}));
    add({100, 100}, {{"한강 Hangang"}}, {.text = {{outlined(32, kBlack, kYellow)}}});
    runFor(std::chrono::milliseconds(500));
    const auto picture = draw();
    test::savePicture(picture);

    EXPECT_TRUE(onlyAreaIs(picture, pixels(90, 14, 20, 20), kGreen));
    EXPECT_EQ(picture.boundsOf(kRed), pixels(110, 8, 14, 14));
    EXPECT_GT(picture.cropped(pixels(110, 8, 14, 14)).count(kWhite, 80), 0);

    // Three syllables, nearly square at 20 points, with strokes of full ink inside an outline.
    const int scale = GetParam();
    // The strip lies under the icon, which ends at 34, and ends before the second label's strip at
    // 86, so its black text is not counted here. Bounds found in it are relative to its own
    // corner.
    const auto caption = picture.cropped(pixels(0, 34, 200, 50));
    const auto hangul = caption.boundsOf(kBlack, 60);
    const auto latin = caption.boundsOf(kBlue, 60);
    const auto outline = caption.boundsOf(kYellow, 60);
    ASSERT_TRUE(hangul && latin && outline);
    EXPECT_NEAR(hangul->width, 53 * scale, 3 * scale);
    EXPECT_NEAR(hangul->x + hangul->width / 2, 100 * scale, 2 * scale);
    // Counts of pixels grow with the square of the scale: 100 at scale 1 are 900 at scale 3.
    EXPECT_GT(caption.count(kBlack, 16), 100 * scale * scale);
    EXPECT_GE(latin->y, hangul->y + hangul->height);
    // The outline must reach above the upper line and to the left of the lower one, so both lines
    // have it.
    EXPECT_LT(outline->y, hangul->y);
    EXPECT_LT(outline->x, latin->x);
    EXPECT_GT(picture.cropped(pixels(0, 86, 200, 30)).count(kBlack, 60), 100 * scale * scale);
}

INSTANTIATE_TEST_SUITE_P(ScreenScales, LabelsOnScreen, testing::Values(1, 2, 3));

}  // namespace
}  // namespace zarvo::geometry::label
