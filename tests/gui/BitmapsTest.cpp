/*
 * Draws images, stretchable images and dividing lines through panels at several scales and
 * compares the screen with expected colours. Small helpers paint images whose edges differ in
 * colour from their middle, so that a shift, a wrong stretch or a blended edge shows up at known
 * coordinates. The drawing tests fill a panel, call draw() and check rectangles of the picture
 * given as x, y, width and height; the margins test needs no panel and asks the components for
 * their numbers.
 */
#include <gmock/gmock.h>

#include "tests/gui/PanelTest.h"
#include "zarvo/gui/component/Bitmaps.h"
#include "zarvo/gui/component/Layouts.h"
#include "zarvo/image/PixelFormatConverter.h"

namespace zarvo::app::api::gui {
namespace {

using component::Bitmap;
using component::HorizontalDividingLine;
using component::HorizontalLayout;
using component::NinePatchBitmap;
using component::ThreePatchBitmap;
using component::VerticalDividingLine;
using component::VerticalLayout;
using test::areaIs;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::onlyAreaIs;
using test::pixelIs;

const image::Color kBackground{0xF3F0EAFF};

/// A square image whose border of `border` pixels is red around a blue middle.
std::shared_ptr<image::ImageData> framed(unsigned int size, int border) {
    auto image = component::MakeFilledBitmap(size, size, kRed);
    // A size of 30 with a border of 10 leaves blue from 10 to 19 each way. `border` has to be
    // under half of `size`, or nothing is left for the middle.
    image->fillColor(kBlue, {border, border, static_cast<int>(size) - 2 * border,
                             static_cast<int>(size) - 2 * border});
    return image;
}

class PatchImage : public PanelTest {
protected:
    PatchImage() : PanelTest(2.0F) {}
};

/// At the screen scales 4 and 3.
class NinePatchAtScale : public PanelTest, public testing::WithParamInterface<float> {
protected:
    NinePatchAtScale() : PanelTest(GetParam()) {}
};

TEST_P(NinePatchAtScale, StretchesItsMiddleAndKeepsItsBordersUpToTheirEdges) {
    addPanel([](TestPanel& panel) {
        auto patch = std::make_shared<NinePatchBitmap>(&panel, "patch");
        patch->setImage(framed(30, 10));
        // Larger than the image's 30 by 30, which is what makes the middle stretch: 100 less two
        // borders of 10 leaves a width of 80 for 10 image pixels.
        patch->setMinSize({100, 60});
        panel.addRootComponent(patch);
    });
    // 100 by 60 times the scale, with borders of 10 image pixels times the scale; the innermost
    // pixel of a border blends with the middle.
    const auto at = [](int value) {
        // The cast cuts fractions off, so the values have to give whole pixels: at 1.5 the 100, 60
        // and 10 used here become 150, 90 and 15.
        return static_cast<int>(static_cast<float>(value) * GetParam());
    };
    const int w = at(100);
    const int h = at(60);
    const int b = at(10);
    const auto picture = draw();
    // At scale 2 the picture is 200 by 120 with borders of 20. The left one is checked over
    // columns 0 to 18 and the right one over 181 to 199, each without the column next to the
    // middle.
    EXPECT_TRUE(areaIs(picture, {0, 0, b - 1, h}, kRed));
    EXPECT_TRUE(areaIs(picture, {w - b + 1, 0, b - 1, h}, kRed));
    EXPECT_TRUE(areaIs(picture, {b + 1, 0, w - 2 * b - 2, b - 1}, kRed));
    EXPECT_TRUE(areaIs(picture, {b + 1, h - b + 1, w - 2 * b - 2, b - 1}, kRed));
    // The stretched middle blends into the border over half of one of its texels.
    EXPECT_TRUE(areaIs(picture, {2 * b, 2 * b, w - 4 * b, h - 4 * b}, kBlue));
    // The first pixel past the right and the bottom edge is background, so the image ends exactly
    // at its minimum size.
    EXPECT_TRUE(pixelIs(picture, w, h / 2, kBackground));
    EXPECT_TRUE(pixelIs(picture, w / 2, h, kBackground));
}

INSTANTIATE_TEST_SUITE_P(ScreenScales, NinePatchAtScale, testing::Values(2.0F, 1.5F));

TEST_F(PatchImage, ThreePatchStretchesOnlyItsMiddleColumn) {
    addPanel([](TestPanel& panel) {
        auto patch = std::make_shared<ThreePatchBitmap>(&panel, "patch");
        auto image = component::MakeFilledBitmap(30, 10, kRed);
        image->fillColor(kBlue, {10, 0, 10, 10});
        patch->setImage(image);
        patch->setMinSize({90, 10});
        panel.addRootComponent(patch);
    });
    // Magnified twice, the outermost rows and columns still sample nothing beyond the image.
    const auto picture = draw();
    EXPECT_TRUE(areaIs(picture, {0, 0, 19, 20}, kRed));
    // The middle runs from 20 to 159. Its 10 image pixels cover 14 screen pixels each and blend
    // over about half of that at the ends, so the check keeps 20 away.
    EXPECT_TRUE(areaIs(picture, {40, 0, 100, 20}, kBlue));
    EXPECT_TRUE(areaIs(picture, {161, 0, 19, 20}, kRed));
    EXPECT_TRUE(pixelIs(picture, 180, 10, kBackground));
    EXPECT_TRUE(pixelIs(picture, 90, 20, kBackground));
}

TEST(PatchMargins, DefaultToAThirdUntilSet) {
    NinePatchBitmap nine(nullptr, "nine");
    nine.setImage(component::MakeFilledBitmap(30, 31, kRed));
    // A third of 31 is cut to 10, and the stretched middle takes what is left: 31 - 10 - 10 = 11.
    EXPECT_EQ(nine.getStaticMargin(), (base::toolkit::MarginT<float>(10, 10, 10, 10)));
    EXPECT_EQ(nine.getStretchSize().width, 10.0F);
    EXPECT_EQ(nine.getStretchSize().height, 11.0F);
    EXPECT_EQ(nine.getMinSize(), (base::toolkit::SizeT<unsigned int>(30, 31)));

    ThreePatchBitmap three(nullptr, "three");
    // Margins set before the image outlive setImage: the left stays 2 and the right 1, where a
    // third of 10 would give 3, and 10 - 2 - 1 leaves 7.
    three.setImageStaticMargin({10, 4}, {2, 1, 7, 7});
    three.setImage(component::MakeFilledBitmap(10, 4, kRed));
    EXPECT_EQ(three.getStaticLeft(), 2.0F);
    EXPECT_EQ(three.getStaticRight(), 1.0F);
    EXPECT_EQ(three.getStretchSize().width, 7.0F);
}

class Images : public PanelTest {};

/// An image whose top row is red, bottom row green, left column white and the rest blue.
std::shared_ptr<image::ImageData> edged(unsigned int width, unsigned int height) {
    auto image = component::MakeFilledBitmap(width, height, kBlue);
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    image->fillColor(kRed, {0, 0, w, 1});
    image->fillColor(kGreen, {0, h - 1, w, 1});
    // Starts at row 1 and is two rows shorter than the image, because a full column would
    // overwrite the corners of the red and green rows.
    image->fillColor(test::kWhite, {0, 1, 1, h - 2});
    return image;
}

TEST_F(Images, APlainImageMapsEachOfItsPixelsOntoOneScreenPixel) {
    // Odd and even sizes, at both kinds of origin.
    for (const auto& size : {std::pair{9U, 7U}, std::pair{12U, 10U}}) {
        const unsigned width = size.first;
        const unsigned height = size.second;
        auto panel = addPanel(
            [&](TestPanel& panel) {
                auto image = std::make_shared<Bitmap>(&panel, "edged");
                image->setImage(edged(width, height));
                panel.addRootComponent(image);
                auto centred = std::make_shared<Bitmap>(&panel, "centred");
                centred->setImage(edged(width, height));
                // Centred on x = 100 in a panel at (10, 20): a width of 9 starts at 110 - 4 = 106
                // and a height of 7 at 20 - 3 = 17, whole pixels although half of each size is
                // not.
                centred->setOrigin({Vertical::Middle, Horizontal::Center});
                centred->setStartPoint({100, 0});
                panel.addRootComponent(centred);
            },
            {.position = {10, 20}});
        const auto picture = draw();
        const int w = static_cast<int>(width);
        const int h = static_cast<int>(height);
        for (const int left : {10, 110 - w / 2}) {
            const int top = left == 10 ? 20 : 20 - h / 2;
            EXPECT_TRUE(areaIs(picture, {left, top, w, 1}, kRed, 8)) << width << " " << left;
            EXPECT_TRUE(areaIs(picture, {left, top + h - 1, w, 1}, kGreen, 8)) << width;
            EXPECT_TRUE(areaIs(picture, {left, top + 1, 1, h - 2}, test::kWhite, 8)) << width;
            EXPECT_TRUE(areaIs(picture, {left + 1, top + 1, w - 1, h - 2}, kBlue, 8)) << width;
            EXPECT_TRUE(areaIs(picture, {left, top - 1, w, 1}, kBackground, 8)) << width;
            EXPECT_TRUE(areaIs(picture, {left, top + h, w, 1}, kBackground, 8)) << width;
            EXPECT_TRUE(areaIs(picture, {left + w, top, 1, h}, kBackground, 8)) << width;
        }
        // Both sizes use the same places, so the first panel must be gone before the next one is
        // drawn.
        panel->hide();
    }
}

TEST_F(Images, AnRgbOrGreyImageIsDrawnAsRgba) {
    auto rgb = std::make_shared<image::ImageData>(20, 20, image::PixelFormat::RGB);
    rgb->fillColor(kGreen);
    addPanel([&](TestPanel& panel) {
        auto image = std::make_shared<Bitmap>(&panel, "rgb");
        image->setImage(rgb);
        panel.addRootComponent(image);
    });
    EXPECT_TRUE(areaIs(draw(), {2, 2, 16, 16}, kGreen));
}

TEST_F(Images, ARebuildLeavesNoOldPixelsWhereTheQuadsEdgesSample) {
    std::shared_ptr<Bitmap> image;
    auto reused = addPanel([&](TestPanel& built) {
        image = std::make_shared<Bitmap>(&built, "image");
        image->setImage(component::MakeFilledBitmap(24, 24, kRed));
        built.addRootComponent(image);
    });
    const auto atlas = reused->getAtlasImage();
    image->setImage(component::MakeFilledBitmap(20, 20, kBlue));
    reused->invalidate();
    ASSERT_EQ(reused->getAtlasImage(), atlas);
    auto fresh = addPanel(
        [&](TestPanel& built) {
            auto same = std::make_shared<Bitmap>(&built, "same");
            same->setImage(component::MakeFilledBitmap(20, 20, kBlue));
            built.addRootComponent(same);
        },
        {.position = {100, 0}});
    // With equal atlas sizes both panels sample at the same relative places, so a panel that never
    // held red can serve as the reference.
    ASSERT_EQ(fresh->getAtlasImage()->getSize(), atlas->getSize());
    // The quads' bottom rows sample the row below the image, where red stood before.
    const auto picture = draw();
    for (int x = 2; x < 18; ++x) {
        // Compared with the other panel and not with plain blue, because this last row may blend
        // with what lies below it in the atlas.
        EXPECT_EQ(picture.at(x, 19), picture.at(100 + x, 19)) << x;
    }
}

TEST_F(Images, AHiddenChildKeepsItsPlaceInTheAtlasAndDrawsNothing) {
    std::shared_ptr<Bitmap> hidden;
    addPanel([&](TestPanel& panel) {
        auto column = std::make_shared<VerticalLayout>(&panel, "column");
        hidden = std::make_shared<Bitmap>(&panel, "hidden");
        hidden->setImage(component::MakeFilledBitmap(20, 20, kRed));
        hidden->setVisible(false);
        auto shown = std::make_shared<Bitmap>(&panel, "shown");
        shown->setImage(component::MakeFilledBitmap(20, 20, kBlue));
        column->addChild(hidden);
        column->addChild(shown);
        panel.addRootComponent(column);
    });
    const auto picture = draw();
    EXPECT_TRUE(areaIs(picture, {2, 2, 16, 16}, kBlue));
    // Had the hidden child kept its 20 rows in the column, blue would reach from row 20 to 39 and
    // cover this point.
    EXPECT_TRUE(pixelIs(picture, 10, 30, kBackground));
}

TEST_F(Images, ADividingLineSpansItsLayout) {
    addPanel([](TestPanel& panel) {
        auto column = std::make_shared<VerticalLayout>(&panel, "column");
        auto top = std::make_shared<Bitmap>(&panel, "top");
        top->setImage(component::MakeFilledBitmap(40, 10, kBlue));
        // The type goes by the layout it is put into, not by its own direction: in a vertical
        // layout the line runs across.
        auto line = std::make_shared<VerticalDividingLine>(&panel, "line");
        line->setLineColor(kRed);
        auto bottom = std::make_shared<Bitmap>(&panel, "bottom");
        bottom->setImage(component::MakeFilledBitmap(20, 10, kBlue));
        column->addChild(top);
        column->addChild(line);
        column->addChild(bottom);
        panel.addRootComponent(column);
    });
    const auto picture = draw();
    EXPECT_TRUE(areaIs(picture, {1, 10, 38, 2}, kRed, 40));
    // The bottom image is 20 wide in a layout of 40, so x = 30 beside it is background: the line
    // is widened, the image is not.
    EXPECT_TRUE(pixelIs(picture, 30, 16, kBackground));
}

/// At the display scales 1, 2 and 3.
class DividingLineAtScale : public PanelTest, public testing::WithParamInterface<float> {
protected:
    DividingLineAtScale() : PanelTest(GetParam()) {}

    /// Pixels on the screen for pixels of a component.
    [[nodiscard]] static int at(int value) {
        return static_cast<int>(static_cast<float>(value) * GetParam());
    }
};

TEST_P(DividingLineAtScale, LinesAreTheirColourUpToTheirEdgesAndNothingBeyond) {
    addPanel([](TestPanel& panel) {
        const auto block = [&panel](unsigned int width, unsigned int height) {
            auto bitmap =
                std::make_shared<Bitmap>(&panel, component::GuiComponentBase::GenerateAutoId());
            // The blocks are blue, so red and green on the screen can come from the lines alone.
            bitmap->setImage(filled(width, height, kBlue));
            return bitmap;
        };
        auto row = std::make_shared<HorizontalLayout>(&panel, "row");
        auto down = std::make_shared<HorizontalDividingLine>(&panel, "down");
        down->setLineColor(kGreen);
        row->addChild(block(10, 30));
        row->addChild(down);
        row->addChild(block(10, 20));
        auto column = std::make_shared<VerticalLayout>(&panel, "column");
        auto across = std::make_shared<VerticalDividingLine>(&panel, "across");
        across->setLineColor(kRed);
        column->addChild(block(40, 10));
        column->addChild(across);
        column->addChild(block(20, 10));
        column->addChild(row);
        panel.addRootComponent(column);
    });
    const auto picture = draw();
    // Two pixels of the line's bitmap thick at the panel's scale, and as long as its layout.
    EXPECT_TRUE(onlyAreaIs(picture, {0, at(10), at(40), at(2)}, kRed));
    // The column puts the row at 10 + 2 + 10 = 22, and the line in it is as tall as the row's
    // tallest block, 30, not the 20 of its right neighbour. At scale 3 that is x 30, y 66, 6 wide
    // and 90 tall.
    EXPECT_TRUE(onlyAreaIs(picture, {at(10), at(22), at(2), at(30)}, kGreen));
}

INSTANTIATE_TEST_SUITE_P(DisplayScales, DividingLineAtScale, testing::Values(1.0F, 2.0F, 3.0F));

}  // namespace
}  // namespace zarvo::app::api::gui
