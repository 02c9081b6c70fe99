/*
 * Checks the arrow shape of the panorama: the picture it takes for a heading, its corners, its
 * pressed look and its place before the camera. The arrows are built directly on a bare view, with
 * no panorama behind them. extractScene() is the step that places an arrow from the camera and
 * offers it to the collector, so the placement tests first turn the camera with lookLevel() and
 * read the position after extracting.
 */
#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "tests/support/GLTest.h"
#include "tests/support/TestEngine.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/graphics/texture/TextureLayer.h"
#include "zarvo/panorama/app/api/controller/CommonSphereNodeControlFunc.h"
#include "zarvo/panorama/scene/node/shape/VialookArrowShape.h"
#include "zarvo/physics/chunk/IChunk.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/traverser/ShapeCollector.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::test {
namespace {

using scene::node::shape::VialookArrowShape;

constexpr float kDisplayScale = 2;
constexpr double kPi = std::numbers::pi;

/// Arrows on a bare view of a display at twice the density of the reference.
class VialookArrow : public GLTest, protected TestEngine {
protected:
    VialookArrow() : GLTest(64, 48), TestEngine(surface(), kDisplayScale) {}

    /// Level, turned `pan` radians from north towards the west, at `position`.
    void lookLevel(double pan, const Vector3d& position) {
        auto& camera = *view.getSceneManager()->getCamera();
        camera.setPosition(position);
        camera.setOrientation(
            app::api::controller::CommonSphereNodeControlFunc::GetQuaternion({0, kPi / 2, pan}));
        camera.updateTransform();
    }
    [[nodiscard]] const std::shared_ptr<graphics::texture::ITexture>& diffuseOf(
        const VialookArrowShape& arrow) const {
        // front() needs a non-empty list, so this works only for an arrow that has a mesh with a
        // renderable.
        return arrow.getMeshes().front()->getRenderables().front()->getMaterial()->getTexture(
            graphics::texture::TextureLayer::Diffuse);
    }

    view::IRenderView& view = addView("arrows", surface().bounds());
    scene::traverser::ShapeCollector collector{1};
};

TEST_F(VialookArrow, TakesTheCompassSectorOfTheWholeDegreeAtOrAboveItsHeading) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // A sector is 45 degrees wide and centred on its direction, and the heading is first rounded
    // up to a whole degree. So 22 stays in sector 0, while 22.4 becomes 23, past the border at
    // 22.5, and falls into sector 1. In the same way 337.2 becomes 338, past 337.5, and wraps
    // round to 0. A heading of -30 counts as 330, which is sector 7.
    const struct {
        float degrees;
        int sector;
    } cases[] = {
        {0, 0},
        {22.0F, 0},
        {22.4F, 1},
        {67, 1},
        {68, 2},
        {180, 4},
        {337, 7},
        {337.2F, 0},
        {359.5F, 0},
        {360, 0},
        // What a server may send: headings out of the turn, or no number at all (-1: any sector).
        {-30, 7},
        {-90, 6},
        {720, 0},
        {765, 1},
        {kNaN, 0},
        {kInfinity, 0},
        {1e30F, -1}};
    for (const auto& [degrees, sector] : cases) {
        const VialookArrowShape arrow(&view, degrees, 0);
        // For 1e30 the sector itself is left open, but the range and the finite angle below must
        // hold.
        if (sector >= 0) {
            EXPECT_EQ(arrow.getDirection(), sector) << degrees;
        }
        EXPECT_GE(arrow.getDirection(), 0) << degrees;
        EXPECT_LT(arrow.getDirection(), VialookArrowShape::kSectorCount) << degrees;
        EXPECT_TRUE(std::isfinite(arrow.getAngle())) << degrees;
        // Every heading has its pictures, and so something to draw.
        EXPECT_EQ(arrow.getMeshes().size(), 1U) << degrees;
    }
    // The angle keeps the rounded heading, 23 degrees, and not the 22.4 passed in.
    EXPECT_FLOAT_EQ(VialookArrowShape(&view, 22.4F, 0).getAngle(), 23 * kPi / 180);
}

TEST_F(VialookArrow, LooksUpNoPictureOutsideTheEightSectorsButTheEmptyOneForAny) {
    for (int sector = 0; sector < VialookArrowShape::kSectorCount; ++sector) {
        EXPECT_TRUE(VialookArrowShape::_getDirectionOnImageWithAngle(false, sector)) << sector;
        EXPECT_TRUE(VialookArrowShape::_getDirectionPressedImageWithAngle(false, sector)) << sector;
    }
    // A sector past either end gives no picture and does not wrap: 8 is not taken as 0, nor -1 as
    // 7.
    EXPECT_FALSE(VialookArrowShape::_getDirectionOnImageWithAngle(false, 8));
    EXPECT_FALSE(VialookArrowShape::_getDirectionPressedImageWithAngle(false, -1));
    // With the first argument true the sector is ignored, so even 99 finds a picture, and the same
    // one as 0.
    const auto empty = VialookArrowShape::_getDirectionOnImageWithAngle(true, 99);
    ASSERT_TRUE(empty);
    EXPECT_EQ(VialookArrowShape::_getDirectionOnImageWithAngle(true, 0), empty);
    EXPECT_NE(VialookArrowShape::_getDirectionOnImageWithAngle(false, 0), empty);
    // The pressed lookup does not share the empty picture of the normal one.
    EXPECT_NE(VialookArrowShape::_getDirectionPressedImageWithAngle(true, 0), empty);
}

TEST_F(VialookArrow, QuadRunsOutAlongItsHeadingAtTheDisplayDensityAndIsPickedByItsIndex) {
    // Towards the east, so along +x.
    const VialookArrowShape arrow(&view, 90, 5);
    const auto& corners = arrow.getCorners();
    // The corners run near left, near right, far right, far left as seen along the heading. The
    // quad starts 18 units out, ends at 38 and reaches 16 to either side.
    for (const auto& [corner, x, y] : {std::tuple{corners[0], 18.0, 16.0},
                                       {corners[1], 18.0, -16.0},
                                       {corners[2], 38.0, -16.0},
                                       {corners[3], 38.0, 16.0}}) {
        EXPECT_NEAR(corner.x, x, 1e-4);
        EXPECT_NEAR(corner.y, y, 1e-4);
    }
    const auto& chunks = arrow.getMeshes().front()->getChunks();
    ASSERT_EQ(chunks.size(), 1U);
    // The tag is the index passed as the last constructor argument, so a picked chunk leads back
    // to its arrow.
    EXPECT_EQ(chunks.front()->getTagInfo(0), 5U);
    for (const auto& vertex : chunks.front()->getVertices()) {
        EXPECT_EQ(vertex.z, VialookArrowShape::kHeight);
    }
    EXPECT_EQ(arrow.getZOrder(), VialookArrowShape::kZOrder);
}

TEST_F(VialookArrow, PressingSwapsToThePressedPictureAndReleasingSwapsBack) {
    VialookArrowShape arrow(&view, 45, 0);
    // Copied, because diffuseOf() returns a reference and the material's texture is about to
    // change.
    const auto normal = diffuseOf(arrow);
    ASSERT_TRUE(normal);

    arrow.setPressed(true);
    EXPECT_TRUE(arrow.isPressed());
    const auto pressed = diffuseOf(arrow);
    ASSERT_TRUE(pressed);
    EXPECT_NE(pressed, normal);
    // Without another frame the pressed picture would not reach the screen.
    EXPECT_TRUE(view.getNeedDrawingAtNextFrame());

    arrow.setPressed(false);
    EXPECT_FALSE(arrow.isPressed());
    // Releasing brings back the same texture object, not a new one with equal content.
    EXPECT_EQ(diffuseOf(arrow), normal);
}

TEST_F(VialookArrow, DrawnArrowStandsAheadOfTheCameraAndBelowIt) {
    const Vector3d camera(1000, 2000, 2.5);
    lookLevel(kPi / 2, camera);  // Towards the west.
    VialookArrowShape arrow(&view, 270, 0);

    ASSERT_TRUE(arrow.extractScene(collector));
    EXPECT_EQ(collector.getRenderableCount(), 1);
    const Vector3d& at = arrow.getPosition();
    // West is -x, so the arrow stands at an x below 960, level with the camera in y and no higher
    // than 2.5.
    EXPECT_LT(at.x, camera.x - 40);
    EXPECT_NEAR(at.y, camera.y, 1e-6);
    EXPECT_LE(at.z, camera.z);
    EXPECT_EQ(arrow.getAbsoluteModelTransform().getTranslation(), at);

    // Turned to the north, it follows.
    lookLevel(0, camera);
    ASSERT_TRUE(arrow.extractScene(collector));
    // The arrow's own heading is still 270, yet it now stands to the north: its place follows the
    // camera's direction, and its heading does not enter.
    EXPECT_GT(arrow.getPosition().y, camera.y + 40);
    EXPECT_NEAR(arrow.getPosition().x, camera.x, 1e-6);
}

TEST_F(VialookArrow, HiddenArrowIsNotOfferedAndAnEmptyViewportLeavesItWhereItWas) {
    lookLevel(0, {10, 20, 0});
    VialookArrowShape arrow(&view, 0, 0);
    ASSERT_TRUE(arrow.extractScene(collector));
    const Vector3d placed = arrow.getPosition();

    // Turns the camera right round, so a fresh placement would move the arrow visibly. The two
    // position checks below depend on this.
    lookLevel(kPi, {10, 20, 0});
    arrow.setVisible(false);
    EXPECT_FALSE(arrow.extractScene(collector));
    // The collector is not emptied in between, so the 1 comes from the first extraction and the
    // hidden arrow added nothing.
    EXPECT_EQ(collector.getRenderableCount(), 1);
    EXPECT_EQ(arrow.getPosition(), placed);

    arrow.setVisible(true);
    view.setViewport({0, 0, 0, 0});
    // The arrow is still offered, but with no viewport to place it in it keeps its earlier
    // position, although the camera now looks south.
    EXPECT_TRUE(arrow.extractScene(collector));
    EXPECT_EQ(arrow.getPosition(), placed);
}

}  // namespace
}  // namespace zarvo::test
