/*
 * Draws labels into a small picture and checks both the pixels and the number of draw calls, which
 * shows how the images were spread over atlases. Typically a test adds solid blocks to a policy,
 * often as tiles of a grid, calls draw() and compares colours. The draw call count comes from what
 * the latest frame left in the shape collector, so it must be read after draw(). Several tests
 * change the labels and draw again, to exercise images kept from earlier frames.
 */
#include "tests/geometry/label/LabelTest.h"
#include "tests/support/LogCapture.h"
#include "zarvo/geometry/builder/PointLabelBuilder.h"
#include "zarvo/geometry/label/point/PointIcon.h"
#include "zarvo/geometry/label/point/PointText.h"
#include "zarvo/scene/traverser/IShapeCollector.h"

namespace zarvo::geometry::label {
namespace {

class LabelDrawing : public LabelTest {
protected:
    // In poi, which the base class adds, labels compete for space. The tests also need labels that
    // may overlap, as they stack blocks on one spot.
    LabelDrawing() { labels->addPolicy({.id = "free"}); }

    int drawCalls(const std::string& group = "label_manager") {
        return view().getShapeCollector(group)->getRenderableCount();
    }

    /// Shows the image as a square of 8 pixels in a grid of 16 by 16.
    void addTile(int cell, const std::shared_ptr<image::ImageData>& image) {
        // The score falls as the cell rises, so cell 0 ranks highest. The scale depends on the
        // width alone: 500 pixels give 8 / 500 = 0.016, which makes a square image fill its tile
        // exactly.
        labels->add("free", {.at = centerOf(cell), .icon = image, .data = {.score = -cell}})
            ->setScale(8.0f / static_cast<float>(image->getWidth()));
    }

    static Vector2f centerOf(int cell) { return Vector2f(cell % 16 * 8 + 4, cell / 16 * 8 + 4); }
    static image::Color colorOf(int number) { return {number * 37, number * 11, number * 5, 255}; }

    static testing::AssertionResult tileIs(const test::Picture& picture, int cell,
                                           image::Color color) {
        return areaIs(picture, {cell % 16 * 8, cell / 16 * 8, 8, 8}, color);
    }
};

TEST_F(LabelDrawing, GroupsAreSplitAtTheFirstBackgroundPolicy) {
    (void)draw();
    EXPECT_EQ(drawCalls() + drawCalls("label_manager_bg"), 0);

    // The policies stack as top, middle, free. The split falls at middle, so free joins it in the
    // background group without a flag of its own.
    labels->addPolicy({.id = "top", .zOrder = 30});
    labels->addPolicy({.id = "middle", .zOrder = 20, .background = true});
    labels->add("top", {.at = {64, 64}, .icon = block(8, 8, kRed)});
    labels->add("middle", {.at = {64, 64}, .icon = block(16, 16, kGreen)});
    labels->add("free", {.at = {64, 64}, .icon = block(24, 24, kBlue)});
    auto picture = draw();
    EXPECT_EQ(picture.count(kRed), 8 * 8);
    EXPECT_EQ(picture.count(kGreen), 16 * 16 - 8 * 8);

    // The pass does not know the new name, so only the background group is left.
    labels->manager().setId("renamed");
    picture = draw();
    // The front group still collects the label of top, but its red no longer reaches the picture.
    // Green now shows in full, and blue as a ring of 576 - 256 = 320 pixels.
    EXPECT_EQ(drawCalls("renamed"), 1);
    EXPECT_EQ(picture.count(kGreen), 16 * 16);
    EXPECT_EQ(picture.count(kBlue), 24 * 24 - 16 * 16);

    labels->manager().removePolicy("top");
    (void)draw();
    EXPECT_EQ(drawCalls("renamed"), 0);
}

TEST_F(LabelDrawing, HighRanksStayOnTopBeyondOneVertexBuffer) {
    labels->addPolicy({.id = "upper", .zOrder = 1});
    labels->add("upper", {.at = {20, 20}, .icon = block(4, 4, kGreen)});
    labels->add("free", {.at = {20, 20}, .icon = block(8, 8, kRed), .data = {.score = 9}});
    labels->add("free", {.at = {20, 20}, .icon = block(12, 12, kYellow), .data = {.score = -9}});
    const auto filler = block(2, 2, kBlue);
    // The three labels above take the counts 0 to 2, so the loop ends at exactly 8192 labels, the
    // most that one draw call takes here.
    for (int count = 3; count < 8192; ++count) {
        labels->add("free", {.at = {100, 100}, .icon = filler});
    }
    const auto fitting = draw();
    EXPECT_EQ(drawCalls(), 1);
    EXPECT_EQ(fitting.count(kGreen), 4 * 4);
    EXPECT_EQ(fitting.count(kRed), 8 * 8 - 4 * 4);

    // Label 8193 forces a second draw call. It lies on the other fillers, so the picture must not
    // change; the stack at (20, 20) would reveal ranks upset by the split.
    labels->add("free", {.at = {100, 100}, .icon = filler});
    EXPECT_TRUE(picturesMatch(draw(), fitting));
    EXPECT_EQ(drawCalls(), 2);
}

TEST_F(LabelDrawing, TakesOneDrawCallForEachAtlasEvenWithASharedIcon) {
    // An atlas has room for four of the large images, and the small one.
    const auto shared = block(8, 8, kRed);
    for (int cell = 0; cell < 20; ++cell) {
        // Ten tiles get a large image of their own, which at four to an atlas makes three atlases.
        // The red tiles between them must not add calls, whichever atlas holds the shared image.
        addTile(cell, cell % 2 ? shared : block(500, 500, colorOf(cell)));
    }
    for (int round = 0; round < 2; ++round) {
        const auto picture = draw();
        EXPECT_EQ(drawCalls(), 3);
        for (int cell = 0; cell < 20; ++cell) {
            EXPECT_TRUE(tileIs(picture, cell, cell % 2 ? kRed : colorOf(cell)));
        }
    }
}

TEST_F(LabelDrawing, DrawsEachAtlasOnceUnlessLabelsThatOverlapSayOtherwise) {
    // Eight images fill two atlases, in the drawing order of the first frame.
    std::vector<std::shared_ptr<image::ImageData>> images;
    for (int i = 0; i < 8; ++i) {
        images.push_back(block(500, 500, colorOf(i + 1)));
        addTile(i, images.back());
    }
    (void)draw();
    ASSERT_EQ(drawCalls(), 2);

    // Then the drawing order goes back and forth between the atlases.
    constexpr std::array kShuffled{0, 4, 1, 5, 2, 6, 3, 7};
    labels->clear();
    for (int cell = 0; cell < 8; ++cell) {
        // Neighbouring cells use different atlases, so drawing strictly by rank would take 8
        // calls. The tiles do not overlap, so reordering them is invisible and 2 calls are enough.
        addTile(cell, images[kShuffled[cell]]);
    }
    const auto apart = draw();
    EXPECT_EQ(drawCalls(), 2);
    for (int cell = 0; cell < 8; ++cell) {
        EXPECT_TRUE(tileIs(apart, cell, colorOf(kShuffled[cell] + 1))) << cell;
    }

    // Labels on top of each other keep their order, whatever it costs.
    labels->clear();
    for (int cell = 0; cell < 8; ++cell) {
        // The atlases alternate with the rank, so keeping the order means a switch before each
        // next label, 8 calls in all. Cell 0 has the highest score and ends on top.
        labels
            ->add("free",
                  {.at = centerOf(0), .icon = images[kShuffled[cell]], .data = {.score = -cell}})
            ->setScale(8.0f / 500.0f);
    }
    const auto stacked = draw();
    EXPECT_EQ(drawCalls(), 8);
    EXPECT_TRUE(tileIs(stacked, 0, colorOf(kShuffled[0] + 1)));
}

TEST_F(LabelDrawing, ShowsTheRightImagesWhileLabelsComeAndGo) {
    constexpr int kShown = 24;
    std::vector<std::shared_ptr<image::ImageData>> images(kShown);
    std::vector<image::Color> colors(kShown);
    std::weak_ptr<image::ImageData> firstImage;

    for (int round = 0, made = 0; round < 40; ++round) {
        labels->clear();
        for (int cell = 0; cell < kShown; ++cell) {
            // After the first round a cell gets a new image every seventh round. That replaces 3
            // or 4 of the 24 at a time, while the others keep images packed earlier.
            if (round == 0 || (cell + round) % 7 == 0) {
                colors[cell] = colorOf(++made);
                images[cell] = block(250, 250, colors[cell]);
            }
            addTile(cell, images[cell]);
        }
        // A weak pointer watches the image without keeping it alive. Cell 0 replaces it in round
        // 7, as (0 + 7) % 7 is 0, so it must be gone by the end.
        if (round == 0) firstImage = images[0];

        const auto picture = draw();
        ASSERT_LE(drawCalls(), kShown);
        for (int cell = 0; cell < kShown; ++cell) {
            ASSERT_TRUE(tileIs(picture, cell, colors[cell])) << "in round " << round;
        }
    }
    EXPECT_TRUE(firstImage.expired());
}

TEST_F(LabelDrawing, StartsAnewBeforeImagesNoLongerShownWouldTakeASecondAtlas) {
    // Each frame shows a fifth of an atlas anew, and one image that stays.
    constexpr int kNew = 5;
    const auto staying = block(8, 8, kRed);
    for (int round = 0, made = 0; round < 12; ++round) {
        labels->clear();
        addTile(0, staying);
        for (int cell = 1; cell <= kNew; ++cell) {
            // At most 5 by 5 images of 200 pixels fit in 1024, so the 60 images of twelve rounds
            // would need a second atlas by the sixth round if old ones were kept.
            addTile(cell, block(200, 200, colorOf(++made)));
        }
        const auto picture = draw();
        ASSERT_EQ(drawCalls(), 1) << "in round " << round;
        ASSERT_TRUE(tileIs(picture, 0, kRed));
        for (int cell = 1; cell <= kNew; ++cell) {
            ASSERT_TRUE(tileIs(picture, cell, colorOf(made - kNew + cell)));
        }
    }
}

TEST_F(LabelDrawing, LeavesOutAnImageLargerThanAnAtlas) {
    addTile(0, block(8, 8, kRed));
    // The side of an atlas is 1024, so this is one pixel too wide. The label is left out alone:
    // its neighbours appear, and 16384 - 128 pixels stay white.
    addTile(1, block(1025, 8, kGreen));
    addTile(2, block(8, 8, kBlue));
    const auto picture = draw();
    EXPECT_EQ(drawCalls(), 1);
    EXPECT_EQ(picture.count(kWhite), 128 * 128 - 2 * 64);

    addTile(3, block(1024, 1024, kYellow));
    EXPECT_TRUE(tileIs(draw(), 3, kYellow));
}

TEST_F(LabelDrawing, StopsAt23AtlasesAndRecovers) {
    test::LogCapture log;
    for (int cell = 0; cell < 24; ++cell) {
        // Two images of 520 pixels need 1040 side by side, so they cannot share an atlas, and 24
        // labels ask for one more than the limit.
        addTile(cell, block(520, 520, kRed));
    }
    EXPECT_EQ(draw().count(kRed), 23 * 64);
    // The label left out must not make the view ask for frame after frame.
    EXPECT_FALSE(frame());
    // Drawn again and again, the labels overflow each time, and the log says so once.
    for (int again = 0; again < 5; ++again) {
        EXPECT_EQ(draw().count(kRed), 23 * 64);
    }
    EXPECT_EQ(log.count("limit label renderable count"), 1);

    labels->clear();
    addTile(0, block(520, 520, kBlue));
    EXPECT_TRUE(tileIs(draw(), 0, kBlue));
}

TEST_F(LabelDrawing, TextImagesAreHeldOnlyWhileAnAtlasHoldsThemAndDrawnAlikeEachTime) {
    const font::TextFormat format{.size = 20, .color = kBlue, .stroke = 1, .strokeColor = kYellow};
    const style::TransitionData none{TransitionType::None, TransitionType::None};
    // With no icon and no layout, the text itself becomes the icon image; the style below puts two
    // line images under an icon instead. Transitions are off, so the first frame already shows the
    // final picture.
    const style::LabelStyleData plain{.iconTransition = none, .text = {.formats = {format}}};
    const style::LabelStyleData beside{
        .icon = block(6, 6, kGreen),
        .iconTransition = none,
        .text = {.formats = {format}, .layouts = {LayoutType::Bottom}, .transition = none}};
    const PointTextData twoLines{.lines = {{"Harbour"}, {"Quay"}}};
    const auto textLabel = [&](const Vector2f& pixels, const style::LabelStyleData& style,
                               int score) {
        const Vector2d at = labels->mapPositionAt(pixels);
        PointLabelData data{.position = {at.x, at.y, 0, 0},
                            .text = twoLines,
                            .label = {.id = std::to_string(score), .score = score}};
        return builder::PointLabelBuilder::BuildLabel(view(), data, style);
    };
    const auto drawnOf = [&](const IPointLabel& label) {
        auto images = dynamic_cast<const PointText&>(label.getConstText()).getDrawnImages();
        // The icon of a style is shared, and held by it.
        auto icon = dynamic_cast<const PointIcon&>(label.getConstIcon()).getDrawnImage();
        if (icon && icon != beside.icon) images.push_back(std::move(icon));
        return images;
    };
    // What the labels draw is what their styles draw at once.
    const auto eager = [&] {
        std::vector<std::shared_ptr<image::ImageData>> images;
        for (const auto& line :
             builder::PointLabelBuilder::MakeLabelStyle(view(), twoLines, beside).textLines) {
            images.push_back(line.image);
        }
        images.push_back(builder::PointLabelBuilder::MakeLabelStyle(view(), twoLines, plain).image);
        return images;
    }();
    const auto drawnAsEager = [&](const std::vector<std::shared_ptr<image::ImageData>>& drawn) {
        if (drawn.size() != eager.size()) return testing::AssertionFailure() << drawn.size();
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            auto same = picturesMatch(test::Picture(*drawn[i]), test::Picture(*eager[i]));
            if (!same) return same << " in image " << i;
        }
        return testing::AssertionSuccess();
    };

    const auto withIcon = textLabel({64, 80}, beside, 3);
    const auto alone = textLabel({64, 30}, plain, 2);
    // Outside the view, and never placed.
    const auto outside = textLabel({-400, 40}, plain, 1);
    // Building a label must not draw its text, yet the sizes checked below already have to equal
    // those of the drawn images.
    for (const auto* label : {&withIcon, &alone, &outside}) {
        EXPECT_TRUE(drawnOf(**label).empty());
    }
    EXPECT_EQ(alone->getIcon().getImageSize(), eager.back()->getSize());
    EXPECT_EQ(withIcon->getText().getLineSizes(),
              (std::vector{eager[0]->getSize(), eager[1]->getSize()}));

    const auto showAll = [&] {
        for (const auto& label : {withIcon, alone, outside}) {
            labels->add("poi", label);
        }
    };
    showAll();
    const auto first = draw();
    ASSERT_GT(first.count(kBlue), 0);
    const auto drawnNow = [&] {
        auto drawn = drawnOf(*withIcon);
        const auto more = drawnOf(*alone);
        drawn.insert(drawn.end(), more.begin(), more.end());
        return drawn;
    };
    auto drawn = drawnNow();
    EXPECT_TRUE(drawnAsEager(drawn));
    EXPECT_TRUE(drawnOf(*outside).empty());
    // The weak pointers watch the first images. The vector must be emptied afterwards, as its own
    // references would keep them alive and fail the expired() checks.
    std::vector<std::weak_ptr<image::ImageData>> firstImages(drawn.begin(), drawn.end());
    drawn.clear();

    // An image that the atlas has no room left for overflows it, and the next frame packs anew.
    addTile(255, block(1024, 1024, kRed));
    EXPECT_GT(draw().count(kRed), 0);
    labels->clear();
    showAll();
    const auto again = draw();
    for (const auto& image : firstImages) {
        EXPECT_TRUE(image.expired());
    }
    EXPECT_TRUE(drawnAsEager(drawnNow()));
    EXPECT_TRUE(drawnOf(*outside).empty());
    EXPECT_TRUE(picturesMatch(again, first));
}

TEST_F(LabelDrawing, LayerMayRemoveItselfWhenTheTerrainChanges) {
    struct Leaving final : ILabelLayer {
        Leaving(std::string name, ILabelManager& manager, std::string& calls)
            : name(std::move(name)), manager(manager), calls(calls) {}
        void extractVisibleLables(const PolicyTable&) override {}
        void updateTerrainHeight(const scene::TileKey&) override {
            // This may drop the manager's reference while the call still runs, yet the next line
            // reads name and calls. The manager must therefore keep the layer alive until the call
            // returns.
            manager.removeLabelLayer(name);
            calls += name;
        }

        std::string name;
        ILabelManager& manager;
        std::string& calls;
    };

    std::string calls;
    ILabelManager& manager = labels->manager();
    for (const char* name : {"b", "a", "c"}) {
        manager.addLabelLayer(name, std::make_shared<Leaving>(name, manager, calls));
    }
    manager.addLabelLayer("a", std::make_shared<Leaving>("ignored", manager, calls));
    manager.updateTerrainHeight({});
    // The second pass finds no layer left, as each removed itself. The result abc also shows that
    // layers are called in order of name, not in the order they were added.
    manager.updateTerrainHeight({});
    EXPECT_EQ(calls, "abc");
}

}  // namespace
}  // namespace zarvo::geometry::label
