/*
 * Places label chunks in a screen-space grid and picks them again. A chunk is registered under a
 * layer name, with a list of the layers it competes with; it is refused if it lies outside the
 * viewport's margin or overlaps a competitor's label. The grid is laid out by build from the
 * current viewport, so a viewport change needs another build. Picking reads the list of pickable
 * layers at the time of the touch, and reset empties the tree and lets go of the labels.
 */
#include "tests/support/EngineTest.h"
#include "tests/support/StubLabel.h"
#include "tests/support/StubLabelPolicy.h"
#include "zarvo/math/intersection/Ray.h"
#include "zarvo/physics/bvh/LabelBVHNode.h"
#include "zarvo/physics/chunk/LabelChunk.h"
#include "zarvo/physics/pick/Collision.h"

namespace zarvo::physics::bvh {

namespace {

using geometry::label::StubLabel;
using Names = std::vector<std::string>;

/// With its margin, the viewport makes two cells that meet at x = 600.
class LabelTree : public test::EngineTest {
protected:
    LabelTree() : EngineTest(1200, 400) { tree.build(); }

    // The same id gives the same label object, so two chunks can belong to one label, as the two
    // "cafe" icons do.
    StubLabel& label(const std::string& id) {
        auto& label = labels[id];
        if (!label) label = std::make_shared<StubLabel>(id);
        return *label;
    }

    std::shared_ptr<chunk::PointLabelIconChunk> icon(const std::string& id, const Box2f& box,
                                                     float padding = 0) {
        auto chunk = std::make_shared<chunk::PointLabelIconChunk>();
        chunk->setLabel(&label(id));
        chunk->setLabelBound(box);
        // The padding widens just the box used for competition; the label's own box stays as
        // given.
        chunk->setCompetitionBound({box.min - padding, box.max + padding});
        return chunk;
    }

    pick::Collision touch(const Vector2d& point) const {
        // The ray starts at z = 10 and points down, which fixes the distance of a hit: a label at
        // z = 4 is 6 away.
        Rayd ray({0, 0, 10}, Vector3d::NegativeUnitZ());
        // The touch is a square of 4 pixels, so it also hits a box that ends up to 2 pixels from
        // the point.
        ray.pickMin = point - 2.0;
        ray.pickMax = point + 2.0;
        pick::Collision hit;
        return tree.intersectRay(hit, ray) ? hit : pick::Collision{.id = "nothing"};
    }

    std::map<std::string, std::shared_ptr<StubLabel>> labels;
    // The tree sees later changes to this list, so the list is declared before the tree and
    // outlives it.
    Names pickable{"poi", "road"};
    LabelBVHNode tree{&view(), pickable};
};

TEST_F(LabelTree, RefusesOnlyWhatOverlapsAnotherLabelOfACompetitor) {
    ASSERT_TRUE(tree.registChunk(icon("cafe", {0, 0, 20, 20}, 10), {"poi"}, "poi"));

    // The cafe claims -10 to 30 with its padding, which covers this box. The refusal comes from
    // "poi" in the list; the chunk's own layer is "road".
    EXPECT_FALSE(tree.registChunk(icon("bank", {10, 10, 30, 30}), {"road", "poi"}, "road"));
    // With its padding this box starts at 29, inside the cafe's 30. The next one starts at 31 and
    // fits.
    EXPECT_FALSE(tree.registChunk(icon("bank", {34, 0, 50, 20}, 5), {"poi"}, "poi"));
    EXPECT_TRUE(tree.registChunk(icon("bank", {36, 0, 50, 20}, 5), {"poi"}, "poi"));
    // This overlaps the first cafe chunk, but both belong to the same label and so do not compete.
    EXPECT_TRUE(tree.registChunk(icon("cafe", {0, 10, 20, 30}), {"poi"}, "poi"));
    // It covers the cafe exactly, yet "poi" is not among its competitors.
    EXPECT_TRUE(tree.registChunk(icon("street", {0, 0, 20, 20}), {"road"}, "road"));

    tree.reset();
    EXPECT_TRUE(tree.registChunk(icon("bank", {10, 10, 30, 30}), {"road", "poi"}, "road"));
}

TEST_F(LabelTree, AWidePaddingKeepsOthersAwayAllAroundIt) {
    ASSERT_TRUE(tree.registChunk(icon("park", {0, 0, 20, 20}, 200), {"poi"}, "poi"));

    // The park claims -200 to 220 on both axes, far beyond its own box. The gate starts at 210 and
    // is refused, while the kiosk and the pond start at 221 and fit.
    EXPECT_FALSE(tree.registChunk(icon("gate", {210, 200, 230, 215}), {"poi"}, "poi"));
    EXPECT_FALSE(tree.registChunk(icon("corner", {-45, -45, -35, -35}), {"poi"}, "poi"));
    EXPECT_TRUE(tree.registChunk(icon("kiosk", {221, 0, 241, 20}), {"poi"}, "poi"));
    EXPECT_TRUE(tree.registChunk(icon("pond", {0, 221, 20, 241}), {"poi"}, "poi"));
}

TEST_F(LabelTree, TakesLabelsUpToTheMarginOfTheCurrentViewport) {
    // The margin is 50 pixels, so the area starts at -50, and a box that just touches that edge is
    // taken. With no competitors listed, a refusal here can come from the area alone.
    EXPECT_TRUE(tree.registChunk(icon("edge", {-70, 0, -50, 20}), {}, "poi"));
    EXPECT_FALSE(tree.registChunk(icon("left", {-70, 0, -51, 20}), {}, "poi"));
    // The area ends at 400 + 50 = 450, one pixel short of this box.
    EXPECT_FALSE(tree.registChunk(icon("below", {0, 451, 20, 470}), {}, "poi"));
    EXPECT_FALSE(tree.isLeaf());

    view().setViewport({0, 0, 300, 410});
    // The new area ends at 410 + 50 = 460, so the box from 451 now fits. At 400 by 510 pixels the
    // area is a single cell, which makes the root a leaf.
    tree.build();
    EXPECT_TRUE(tree.registChunk(icon("below", {0, 451, 20, 470}), {}, "poi"));
    EXPECT_TRUE(tree.isLeaf());
}

TEST_F(LabelTree, ALabelAcrossCellsIsInAllOfThemOrInNone) {
    const auto blocker = icon("blocker", {650, 0, 670, 20});
    const auto wide = icon("wide", {500, 0, 700, 20});
    ASSERT_TRUE(tree.registChunk(blocker, {"poi"}, "poi"));
    // The blocker lies in the right cell alone. The left cell is free, but must not keep its half
    // of the refused label, as the touch at 510 shows.
    EXPECT_FALSE(tree.registChunk(wide, {"poi"}, "poi"));
    EXPECT_EQ(touch({510, 10}).id, "nothing");

    tree.removeLastRegisteredChunk(blocker, "poi");
    EXPECT_TRUE(tree.registChunk(wide, {"poi"}, "poi"));
    // Another build for the same viewport keeps the registered labels.
    tree.build();
    EXPECT_EQ(touch({510, 10}).id, "wide");
    EXPECT_EQ(touch({690, 10}).id, "wide");
}

TEST_F(LabelTree, ALabelThatTouchesACellFromOutsideMeetsWhatLiesInIt) {
    // Four columns of 525 pixels and four rows of 275, from (-50, -50) with the margin.
    view().setViewport({0, 0, 2000, 1000});
    tree.build();
    // The columns meet at x = 475, 1000 and 1525, the rows at y = 225, 500 and 775. The padding
    // carries these labels across a border by 5 pixels: "west" itself ends at 470, but claims up
    // to 480.
    ASSERT_TRUE(tree.registChunk(icon("west", {460, 100, 470, 110}, 10), {"poi"}, "poi"));
    ASSERT_TRUE(tree.registChunk(icon("north", {100, 210, 110, 220}, 10), {"poi"}, "poi"));
    ASSERT_TRUE(tree.registChunk(icon("corner", {1510, 760, 1520, 770}, 10), {"poi"}, "poi"));

    // It starts exactly on the border at 475 and must still meet "west", whose own box lies in the
    // next cell. The two below repeat this for a row border and for a corner where four cells
    // meet.
    EXPECT_FALSE(tree.registChunk(icon("right", {475, 100, 490, 110}), {"poi"}, "poi"));
    EXPECT_FALSE(tree.registChunk(icon("below", {100, 225, 110, 240}), {"poi"}, "poi"));
    EXPECT_FALSE(tree.registChunk(icon("across", {1525, 775, 1540, 790}), {"poi"}, "poi"));
    EXPECT_TRUE(tree.registChunk(icon("apart", {1000, 100, 1040, 120}), {"poi"}, "poi"));

    // Across nine cells.
    const auto large = icon("large", {200, 240, 1400, 780});
    ASSERT_TRUE(tree.registChunk(large, {"poi"}, "poi"));
    EXPECT_FALSE(tree.registChunk(icon("inside", {1100, 770, 1110, 790}), {"poi"}, "poi"));
    // Taking the label back has to clear it from all nine cells, or "inside", which crosses the
    // row border at 775, would still be refused.
    tree.removeLastRegisteredChunk(large, "poi");
    EXPECT_TRUE(tree.registChunk(icon("inside", {1100, 770, 1110, 790}), {"poi"}, "poi"));
}

TEST_F(LabelTree, OnlyTheLastChunkOfALayerCanBeTakenBack) {
    const auto first = icon("first", {0, 0, 20, 20});
    const auto second = icon("second", {100, 0, 120, 20});
    tree.registChunk(first, {}, "poi");
    tree.registChunk(second, {}, "poi");
    tree.registChunk(icon("street", {200, 0, 220, 20}), {}, "road");

    // This has no effect, because "second" is the last chunk of its layer. "street" came later but
    // belongs to another layer, so it does not stop the removal of "second".
    tree.removeLastRegisteredChunk(first, "poi");
    tree.removeLastRegisteredChunk(second, "poi");
    EXPECT_EQ(touch({10, 10}).id, "first");
    EXPECT_EQ(touch({110, 10}).id, "nothing");
    // The street is still in place: taking back a "poi" chunk leaves "road" alone.
    EXPECT_FALSE(tree.registChunk(icon("late", {200, 0, 220, 20}), {"road"}, "poi"));
}

TEST_F(LabelTree, PicksTheFirstClickableLabelInTheCurrentLayerOrder) {
    label("closed").data.clickable = false;
    tree.registChunk(icon("area", {0, 0, 20, 20}), {}, "area");
    tree.registChunk(icon("street", {0, 0, 20, 20}), {}, "road");
    tree.registChunk(icon("closed", {0, 0, 20, 20}), {}, "poi");
    tree.registChunk(icon("cafe", {0, 0, 20, 20}), {}, "poi");
    // The point is 1 pixel outside the boxes but within reach of the touch. "area" is not
    // pickable, "street" comes later in the list and "closed" cannot be clicked, which leaves the
    // cafe.
    EXPECT_EQ(touch({21, 10}).id, "cafe");

    pickable = {"road", "poi"};
    EXPECT_EQ(touch({21, 10}).id, "street");
}

TEST_F(LabelTree, AHitDescribesItsLabelEvenAfterItsTileHasGone) {
    StubLabel& cafe = label("cafe");
    cafe.data.idType = "place";
    cafe.position = {0, 0, 4};
    cafe.pixelOffset = {1, 2};
    tree.registChunk(icon("cafe", {0, 0, 20, 20}), {}, "poi");
    const std::weak_ptr<StubLabel> alive = labels["cafe"];
    // The map held the test's own reference. From here on what the tree holds keeps the label
    // alive, and the reference "cafe" stays valid until the reset.
    labels.clear();
    ASSERT_FALSE(alive.expired());

    const pick::Collision hit = touch({10, 10});
    EXPECT_EQ(hit.chunk->getId(), "cafe");
    EXPECT_EQ(hit.type, "place");
    EXPECT_EQ(hit.groupId, "poi");
    EXPECT_EQ(hit.distance, 6);
    EXPECT_EQ(hit.pixelOffset, Vector2f(1, 2));

    // Policies of one z-order are placed by the first of them, but keep their own labels, which
    // can be picked only while their own policy is among the pickable ones.
    geometry::label::policy::StubLabelPolicy own;
    own.name = "cafes";
    cafe.owner = &own;
    // The label was registered under "poi", which is pickable, but its own policy's name now
    // decides.
    EXPECT_EQ(touch({10, 10}).id, "nothing");
    pickable.push_back("cafes");
    EXPECT_EQ(touch({10, 10}).groupId, "cafes");

    tree.reset();
    EXPECT_TRUE(alive.expired());
}

}  // namespace

}  // namespace zarvo::physics::bvh
