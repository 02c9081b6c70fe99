/*
 * Builds small panels from closures that add root components, draws them over a plain background
 * and compares pixels with positions worked out by hand. Other tests read the panel's mesh, log,
 * clickability counters or measured size, where a picture alone would not show the rule. The last
 * tests call the free geometry functions directly and need no view. Expected areas are usually
 * inset from the computed edges, and probes just outside them show that nothing spills over.
 */
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <gmock/gmock.h>

#include "tests/gui/PanelTest.h"
#include "tests/support/LogCapture.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/gui/component/Bitmaps.h"
#include "zarvo/gui/component/Layouts.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/shape/IShape.h"

namespace zarvo::app::api::gui {
namespace {

using component::Bitmap;
using component::HorizontalLayout;
using graphics::effect::EffectParameterType;
using test::areaIs;
using test::kBlue;
using test::kRed;
using test::pixelIs;

const image::Color kBackground{0xF3F0EAFF};

// Makes a bitmap that belongs to the panel but is not yet attached; the caller adds it as a root
// or as a child. The default id is evaluated anew at each call, so bitmaps made without an id do
// not reuse one value.
std::shared_ptr<Bitmap> bitmap(TestPanel& panel, const std::shared_ptr<image::ImageData>& image,
                               const std::string& id = Bitmap::GenerateAutoId()) {
    auto component = std::make_shared<Bitmap>(&panel, id);
    component->setImage(image);
    return component;
}

class Panel : public PanelTest {};

TEST_F(Panel, DrawsAnImageWhereItsOriginAndPositionSay) {
    addPanel([](TestPanel& panel) { panel.addRootComponent(bitmap(panel, filled(20, 10, kRed))); },
             {.position = {10, 20}});
    const auto picture = draw();
    // Position (10, 20) and size 20 by 10 give x 10 to 30 and y 20 to 30. The three probes that
    // follow lie left of, right of and below that rectangle.
    EXPECT_TRUE(areaIs(picture, {11, 21, 18, 8}, kRed));
    EXPECT_TRUE(pixelIs(picture, 8, 25, kBackground));
    EXPECT_TRUE(pixelIs(picture, 31, 25, kBackground));
    EXPECT_TRUE(pixelIs(picture, 20, 32, kBackground));
}

TEST_F(Panel, APanelWhoseBuildingThrowsIsLeftOutOnceAndTheOthersAreDrawn) {
    const auto broken = addPanel(
        [](TestPanel& panel) {
            // A root is added before the throw, so the test also shows that a half-built panel
            // draws none of what it already holds.
            panel.addRootComponent(bitmap(panel, filled(20, 10, kBlue)));
            throw std::runtime_error("a component that cannot be built");
        },
        {.position = {10, 20}});
    addPanel([](TestPanel& panel) { panel.addRootComponent(bitmap(panel, filled(20, 10, kRed))); },
             {.position = {50, 20}});
    // Many frames, and the explicit initialize and invalidate after them, give the failed panel
    // repeated chances to build or complain again; the log must still hold a single message.
    for (int frame = 0; frame < 30; ++frame) {
        const auto picture = draw();
        ASSERT_TRUE(areaIs(picture, {11, 21, 18, 8}, kBackground)) << frame;
        ASSERT_TRUE(areaIs(picture, {51, 21, 18, 8}, kRed)) << frame;
    }
    EXPECT_FALSE(broken->isShow());
    broken->initialize();
    broken->invalidate();
    EXPECT_EQ(log().count("the widget \"" + broken->getName() +
                          "\" is left out: a component that cannot be built"),
              1);
}

TEST_F(Panel, MeasuresFromTheOriginThatItNames) {
    // Panel origin bottom right, root origin bottom right: the offset runs up and to the left.
    addPanel(
        [](TestPanel& panel) {
            auto image = bitmap(panel, filled(20, 10, kBlue));
            image->setOrigin({Vertical::Bottom, Horizontal::Right});
            panel.addRootComponent(image);
        },
        {.origin = {Vertical::Bottom, Horizontal::Right}, .position = {10, 20}});
    const auto picture = draw();
    // The right edge is 256 - 10 = 246 and the bottom edge 256 - 20 = 236, so the image starts at
    // 226 on both axes. The inset of one gives 227, which is 256 - 29.
    EXPECT_TRUE(areaIs(picture, {256 - 29, 256 - 29, 18, 8}, kBlue));
    EXPECT_TRUE(pixelIs(picture, 256 - 5, 256 - 25, kBackground));
}

TEST_F(Panel, CentresAHorizontalRowAndAlignsItsChildren) {
    addPanel(
        [](TestPanel& panel) {
            // The children are 30 and 50 wide and at most 20 high. Centred on (128, 128), the row
            // therefore spans 88 to 168 by 118 to 138, and the red child, 10 high, spans 123 to
            // 133.
            auto row = std::make_shared<HorizontalLayout>(&panel, "row");
            auto red = bitmap(panel, filled(30, 10, kRed));
            red->setAlignment(Vertical::Middle, Horizontal::Left);
            row->addChild(red);
            row->addChild(bitmap(panel, filled(50, 20, kBlue)));
            row->setOrigin({Vertical::Middle, Horizontal::Center});
            panel.addRootComponent(row);
        },
        {.origin = {Vertical::Middle, Horizontal::Center}});
    const auto picture = draw();
    // The row is 80 by 20 around the centre; the red child lies 5 pixels below its top.
    EXPECT_TRUE(areaIs(picture, {89, 124, 28, 8}, kRed));
    // This point is inside the row but above the red child. The row has no background colour set,
    // so the map's background must show through.
    EXPECT_TRUE(pixelIs(picture, 100, 120, kBackground));
    EXPECT_TRUE(areaIs(picture, {119, 119, 48, 18}, kBlue));
}

TEST_F(Panel, ARowInAStackWidensItsExpandingColumnToTheStacksWidth) {
    std::shared_ptr<HorizontalLayout> row;
    std::shared_ptr<Bitmap> shifted;
    addPanel([&](TestPanel& panel) {
        auto stack = std::make_shared<component::VerticalLayout>(&panel, "stack");
        row = std::make_shared<HorizontalLayout>(&panel, "row");
        row->setBackgroundColor(kRed);
        auto wide = bitmap(panel, filled(40, 10, kBlue));
        wide->enableLayoutExpanding(true);
        row->addChild(wide);
        row->addChild(bitmap(panel, filled(40, 10, kBlue)));
        stack->addChild(row);
        // The widest child sets the stack's width, here 120, and so the width that the row above
        // is given.
        stack->addChild(bitmap(panel, filled(120, 10, kBlue)));
        // Moved left out of its cell.
        shifted = bitmap(panel, filled(20, 10, kRed));
        shifted->setStartPoint({-10, 0});
        stack->addChild(shifted);
        panel.addRootComponent(stack);
    });
    const auto picture = draw();
    // The row needs 80 in a column of 120; its expanding column takes the 40 to spare, and its
    // background shows beyond its children.
    EXPECT_EQ(row->getContentSize(), Vector2f(120, 10));
    // Blue is expected from 0 to 80 and the row's own red from 80 to 120.
    EXPECT_TRUE(areaIs(picture, {1, 1, 78, 8}, kBlue));
    EXPECT_TRUE(areaIs(picture, {81, 1, 38, 8}, kRed));
    EXPECT_TRUE(pixelIs(picture, 125, 5, kBackground));
    EXPECT_TRUE(areaIs(picture, {1, 11, 118, 8}, kBlue));
    // Two children of height 10 come before it, hence y 20. The start point moves it to x -10, so
    // of its 20 pixels just 0 to 10 stay in view, and x 12 is already background.
    EXPECT_EQ(shifted->getPosition(), Vector2f(-10, 20));
    EXPECT_TRUE(areaIs(picture, {1, 21, 8, 8}, kRed));
    EXPECT_TRUE(pixelIs(picture, 12, 25, kBackground));
}

TEST_F(Panel, RemovedRootDrawsNothingAndARebuildKeepsItsGpuObjects) {
    std::shared_ptr<Bitmap> second;
    auto panel = addPanel([&](TestPanel& panel) {
        panel.addRootComponent(bitmap(panel, filled(20, 20, kRed)));
        second = bitmap(panel, filled(20, 20, kBlue));
        second->setStartPoint({100, 100});
        panel.addRootComponent(second);
    });
    EXPECT_TRUE(areaIs(draw(), {101, 101, 18, 18}, kBlue));

    const auto texture = panel->getTexture();
    // The reference is taken before the rebuild, so both reads of the vertices go to the same mesh
    // object. Replacing the mesh in a rebuild would break this test.
    const auto& mesh = *panel->getPanelShape()->getMeshes().front();
    const auto vertices = mesh.getVertices(graphics::buffer::VertexSemantic::Position);
    panel->invalidate();
    EXPECT_EQ(panel->getTexture(), texture);
    EXPECT_EQ(mesh.getVertices(graphics::buffer::VertexSemantic::Position), vertices);

    // The root is taken out first and the panel rebuilt afterwards. The remaining root must keep
    // its place and its pixels.
    panel->removeRootComponent(second);
    panel->invalidate();
    const auto picture = draw();
    EXPECT_TRUE(areaIs(picture, {101, 101, 18, 18}, kBackground));
    EXPECT_TRUE(areaIs(picture, {1, 1, 18, 18}, kRed));
}

TEST_F(Panel, TwoRootsShareOneTextureAndDrawContiguousIndexRanges) {
    auto panel = addPanel([](TestPanel& panel) {
        panel.addRootComponent(bitmap(panel, filled(8, 8, kRed)));
        auto row = std::make_shared<HorizontalLayout>(&panel, "row");
        row->addChild(bitmap(panel, filled(8, 8, kBlue)));
        row->addChild(bitmap(panel, filled(8, 8, kBlue)));
        panel.addRootComponent(row);
    });
    const auto& renderables = panel->getPanelShape()->getMeshes().front()->getRenderables();
    ASSERT_EQ(renderables.size(), 2U);
    // A quad is two triangles, so six indices. The first root is one quad; the second is three,
    // the row itself and its two children, which gives 18. Its range starts at 6, right where the
    // first one ends.
    EXPECT_EQ(renderables[0]->getIndexOffset(), 0U);
    EXPECT_EQ(renderables[0]->getIndexLength(), 6U);
    EXPECT_EQ(renderables[1]->getIndexOffset(), 6U);
    EXPECT_EQ(renderables[1]->getIndexLength(), 18U);
}

TEST_F(Panel, LeavesOutQuadsPastWhatItsIndicesCanNameAndSaysSo) {
    // 16-bit indices name 16,384 quads; a row of 16,400 dots and one more root go past them.
    constexpr std::uint32_t kDrawable = 16384;
    // The message comes while the panel is being built, so the capture has to exist before
    // addPanel runs.
    const test::LogCapture log;
    auto panel = addPanel([](TestPanel& panel) {
        auto row = std::make_shared<HorizontalLayout>(&panel, "row");
        for (int i = 0; i < 16400; ++i)
            row->addChild(bitmap(panel, filled(1, 1, kBlue), "dot" + std::to_string(i)));
        panel.addRootComponent(row);
        // The lookup by id comes after the row has become a root of the panel. One drawn and one
        // undrawn component are made collisionable, so that the chunk count can tell them apart.
        panel.findComponent("dot0")->setCollisionable(true);
        auto last = bitmap(panel, filled(20, 20, kRed), "last");
        last->setStartPoint({100, 100});
        last->setCollisionable(true);
        panel.addRootComponent(last);
    });
    const auto& renderables = panel->getPanelShape()->getMeshes().front()->getRenderables();
    ASSERT_EQ(renderables.size(), 2U);
    EXPECT_EQ(renderables[0]->getIndexOffset(), 0U);
    EXPECT_EQ(renderables[0]->getIndexLength(), kDrawable * 6);
    // A root that no longer fits keeps its renderable, with an empty range, so the list still has
    // one entry for each root.
    EXPECT_EQ(renderables[1]->getIndexLength(), 0U);
    // Only the first dot can be picked: the last root is not drawn.
    EXPECT_EQ(panel->getPanelShape()->getMeshes().front()->getChunkCount(), 1);
    // The row's 16,400 dots, the row itself and the last root.
    EXPECT_EQ(log.count("has 16402 quads, and a widget draws at most 16384"), 1);
}

TEST_F(Panel, ShowAndHideAddAndRemoveItsShapeAndApplyClickability) {
    auto panel = addPanel(
        [](TestPanel& panel) { panel.addRootComponent(bitmap(panel, filled(20, 20, kRed))); }, {},
        false);
    // Set while the panel is hidden, clickability is only remembered: the counter stays at 0 until
    // show applies it, and hide later takes it back once.
    panel->setClickable(true);
    EXPECT_EQ(panel->clickableCalls, 0);
    EXPECT_TRUE(areaIs(draw(), {1, 1, 18, 18}, kBackground));

    panel->show();
    EXPECT_EQ(panel->clickableCalls, 1);
    EXPECT_TRUE(areaIs(draw(), {1, 1, 18, 18}, kRed));

    // The order is changed while the panel is shown; it must reach the existing shape without
    // making the panel disappear.
    panel->setZOrder(5);
    EXPECT_EQ(panel->getPanelShape()->getZOrder(), 5);
    EXPECT_TRUE(areaIs(draw(), {1, 1, 18, 18}, kRed));

    panel->hide();
    EXPECT_EQ(panel->unclickableCalls, 1);
    EXPECT_TRUE(areaIs(draw(), {1, 1, 18, 18}, kBackground));
}

TEST_F(Panel, WithoutALayerStaysHidden) {
    // The null third argument stands in for the layer. Calling show must then be harmless and
    // leave the shown flag false.
    auto panel = std::make_shared<TestPanel>(engine().get(), &view(), nullptr);
    panel->initialize();
    panel->show();
    EXPECT_FALSE(panel->isShow());
}

TEST_F(Panel, AlphaFadesEveryRoot) {
    auto panel = addPanel(
        [](TestPanel& panel) { panel.addRootComponent(bitmap(panel, filled(20, 20, kRed))); });
    panel->setAlpha(0.0F);
    EXPECT_TRUE(areaIs(draw(), {1, 1, 18, 18}, kBackground));
}

TEST_F(Panel, MeasuresItsScreenSize) {
    auto panel = addPanel(
        [](TestPanel& panel) { panel.addRootComponent(bitmap(panel, filled(20, 10, kRed))); },
        {.scale = {2, 3}});
    panel->invalidate();
    // The scale applies to each axis on its own: 20 * 2 = 40 and 10 * 3 = 30.
    EXPECT_EQ(panel->getViewSize(), (GuiBase::Size{40U, 30U}));
}

TEST_F(Panel, AutomaticIdsCountUp) {
    const std::string first = GuiBase::GenerateAutoId();
    const std::string second = GuiBase::GenerateAutoId();
    // The digits follow the four characters of "gui:". The two ids are compared with each other
    // because earlier panels may already have advanced the count; no other id may be generated
    // between the two calls.
    EXPECT_EQ(std::stoi(second.substr(4)), std::stoi(first.substr(4)) + 1);
    EXPECT_EQ(first.substr(0, 4), "gui:");
}

// Runs the panel fixture at a display scale of 2.
class ScaledPanel : public PanelTest {
protected:
    ScaledPanel() : PanelTest(2.0F) {}
};

TEST_F(ScaledPanel, OffsetsAndSizesAreInDensityIndependentPixels) {
    addPanel([](TestPanel& panel) { panel.addRootComponent(bitmap(panel, filled(20, 10, kRed))); },
             {.position = {10, 20}});
    const auto picture = draw();
    // The quad's top and bottom rows sample the atlas padding by half a texel.
    EXPECT_TRUE(areaIs(picture, {21, 43, 38, 14}, kRed));
    EXPECT_TRUE(pixelIs(picture, 61, 50, kBackground));
    EXPECT_TRUE(pixelIs(picture, 40, 62, kBackground));
}

TEST(RotateVector, TurnsByTheInverseOfTheQuaternion) {
    const float half = std::numbers::pi_v<float> / 4.0F;
    // The quaternion is given as x, y, z, w and its half angle is 45 degrees, a quarter turn about
    // z. Applied forwards it would take (1, 0, 0) to (0, 1, 0); the inverse gives (0, -1, 0).
    const Vector3f turned = rotate_vector({0, 0, std::sin(half), std::cos(half)}, {1, 0, 0});
    EXPECT_NEAR(turned.x, 0.0F, 1e-6F);
    EXPECT_NEAR(turned.y, -1.0F, 1e-6F);
    const Vector3f same = rotate_vector({0, 0, 0, 1}, {3, 4, 5});
    EXPECT_EQ(same, Vector3f(3, 4, 5));
}

TEST(BilboardGuiPosition, ScalesThenTranslatesThenAnchors) {
    // Along x this is 5 * 2 + 100 + 10 = 120, along y 5 * 2 + 200 + 20 = 230. Translating before
    // scaling would give (5 + 100) * 2 along x, so the numbers settle the order.
    const Vector2f at =
        getBilboardGuiPosition({5, 5}, {0, 0, 0, 1}, {100, 200, 2, 2}, {10, 20, 1, 1});
    EXPECT_EQ(at, Vector2f(120, 230));
}

}  // namespace
}  // namespace zarvo::app::api::gui
