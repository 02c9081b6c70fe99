/*
 * Checks how polylines on a vector layer keep their placement, order, scale, turn and tint through
 * building, showing, hiding and changing. A line is built after it has been added and reports this
 * by callback; when shown, it puts a scene node into the layer. Values set by the host belong to
 * the line, not to the node, because a node may not exist yet and a change replaces it. The tests
 * therefore compare what the line reports with what the node in the layer carries.
 */
#include <gmock/gmock.h>

#include "tests/support/MapViewTest.h"
#include "zarvo/app/api/MapVectorManager.h"
#include "zarvo/app/api/shape/VectorLayer.h"
#include "zarvo/app/api/shape/style/ShapeStyle.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/shape/IShape.h"

namespace zarvo::app::api::shape {
namespace {

class MapShapes : public test::MapViewTest {
protected:
    void SetUp() override {
        auto& shapes = manager<MapVectorManager>();
        layer = shapes.addLayer({.id = "lines", .zOrder = 5});
        style = shapes.addPolylineStyle(style::PolylineStyleDatas{
            .id = "thin", .styles = {{.level = 0, .data = {.bodyWidth = 4}}}});
    }

    // Returns a built line that is not shown yet, so the layer holds no node for it until the test
    // calls show().
    std::shared_ptr<Polyline> addLine(std::vector<Vector2d> points) {
        bool built = false;
        auto line = layer->addPolyline(
            MapPolylineData{.id = "a", .polylines = {{.line = std::move(points)}}, .style = style},
            [&] { built = true; });
        EXPECT_TRUE(runUntil([&] { return built; }));
        return line;
    }

    /// The scene node in the layer, or null.
    std::shared_ptr<scene::node::shape::IShape> nodeInLayer() {
        // The tests show one line at a time, so the first content tile is that line's node, and an
        // empty map means nothing is shown.
        const auto& tiles = layer->getInternalLayer()->getContentTiles();
        return tiles.empty() ? nullptr : tiles.begin()->second;
    }

    std::shared_ptr<VectorLayer> layer;
    std::shared_ptr<style::PolylineStyle> style;
};

TEST_F(MapShapes, StandAtTheCentreOfTheirPointsAndKeepTheirOffsetFromItWhenChanged) {
    const auto line = addLine({{100, 50}, {300, 150}, {200, 60}});
    // The centre is that of the bounds, 100 to 300 and 50 to 150. The mean of the points would
    // give about 86.7 for y.
    EXPECT_EQ(line->getPosition(), Vector3d(200, 100, 0));

    // This is (5, -4, 3) away from the centre. The new points are centred on (50, 20), which leads
    // to (55, 16, 3).
    line->setPosition({205, 96, 3});
    line->changeDataAndStyle(std::vector<MapPolylinePointsData>{{.line = {{0, 0}, {100, 40}}}},
                             style);
    // A change takes effect later and has no callback here, so the test waits for the position to
    // leave its old value.
    EXPECT_TRUE(runUntil([&] { return line->getPosition().x != 205; }));
    EXPECT_EQ(line->getPosition(), Vector3d(55, 16, 3));
}

TEST_F(MapShapes, KeepTheirOffsetFromTheCentreWhenMovedBeforeTheBuildOrMadeOfOffsets) {
    // Moved before it was built: the offset is counted from the centre once it is known.
    bool built = false;
    const auto moved = layer->addPolyline(
        MapPolylineData{
            .id = "m", .polylines = {{.line = {{100, 50}, {300, 150}}}}, .style = style},
        [&] { built = true; });
    // The centre is not known yet, so (1, 2, 3) counts as an offset. Added to (200, 100) it gives
    // (201, 102, 3), and after the change to centre (50, 20) it gives (51, 22, 3).
    moved->setPosition({1, 2, 3});
    ASSERT_TRUE(runUntil([&] { return built; }));
    EXPECT_EQ(moved->getPosition(), Vector3d(201, 102, 3));
    moved->changeDataAndStyle(std::vector<MapPolylinePointsData>{{.line = {{0, 0}, {100, 40}}}},
                              style);
    EXPECT_TRUE(runUntil([&] { return moved->getPosition().x != 201; }));
    EXPECT_EQ(moved->getPosition(), Vector3d(51, 22, 3));

    // Offsets from a position of their own, then places: the position is the offset from the
    // centre of the places.
    built = false;
    const auto offsets =
        layer->addPolyline(PolylineData{.id = "o",
                                        .polylines = {{.line = {{0, 0}, {10, 10}}}},
                                        .style = style,
                                        .basePosition = {7, 8, 0}},
                           [&] { built = true; });
    ASSERT_TRUE(runUntil([&] { return built; }));
    EXPECT_EQ(offsets->getPosition(), Vector3d(7, 8, 0));
    offsets->changeDataAndStyle(std::vector<MapPolylinePointsData>{{.line = {{0, 0}, {100, 40}}}},
                                style);
    EXPECT_TRUE(runUntil([&] { return offsets->getPosition().x != 7; }));
    // The base position (7, 8) now counts as the offset from the new centre (50, 20).
    EXPECT_EQ(offsets->getPosition(), Vector3d(57, 28, 0));

    // Standing at its centre, moved away and back: a change still takes it to the new centre.
    const auto line = addLine({{100, 50}, {300, 150}});
    line->setPosition({0, 0, 0});
    // Back at the centre the offset is zero again, so the earlier move must leave no trace in the
    // result.
    line->setPosition({200, 100, 0});
    line->changeDataAndStyle(std::vector<MapPolylinePointsData>{{.line = {{0, 0}, {100, 40}}}},
                             style);
    EXPECT_TRUE(runUntil([&] { return line->getPosition().x != 200; }));
    EXPECT_EQ(line->getPosition(), Vector3d(50, 20, 0));
}

TEST_F(MapShapes, EnterTheLayerOnlyWhenShownAndTakeAZOrderSetWhileHidden) {
    const auto line = addLine({{0, 0}, {50, 50}});
    EXPECT_EQ(nodeInLayer(), nullptr);

    line->setZOrder(7);
    EXPECT_EQ(nodeInLayer(), nullptr);
    line->show();
    // Repeating show() must not add a second node, and repeating hide() further down must do no
    // harm.
    line->show();
    ASSERT_NE(nodeInLayer(), nullptr);
    EXPECT_EQ(layer->getInternalLayer()->getContentTiles().size(), 1u);
    EXPECT_EQ(nodeInLayer()->getZOrder(), 7);

    // While the line is shown, a new order reaches its node at once, without hiding and showing
    // again.
    line->setZOrder(9);
    EXPECT_EQ(nodeInLayer()->getZOrder(), 9);
    line->hide();
    line->hide();
    EXPECT_EQ(nodeInLayer(), nullptr);
}

TEST_F(MapShapes, KeepTheirScaleTurnAndTintFromBeforeTheBuildThroughAChange) {
    const Vector3d scale{2, 3, 1};
    // Its length is 1, since 0.36 + 0.64 = 1, so it is a valid rotation as it stands.
    const Quaterniond turn{0, 0, 0.6, 0.8};
    const Vector4f tint{1, 0, 0, 0.5};
    bool built = false;
    const auto line = layer->addPolyline(
        MapPolylineData{.id = "b", .polylines = {{.line = {{0, 0}, {50, 50}}}}, .style = style},
        [&] { built = true; });
    // Before the build there is no node to ask, so the line itself has to answer with defaults and
    // then keep what is set.
    EXPECT_EQ(line->getScale(), Vector3d::UnitScale());
    EXPECT_EQ(line->getOrientation(), Quaterniond());
    EXPECT_EQ(line->getDiffuseColor(), Vector4f(1, 1, 1, 1));
    line->setScale(scale);
    line->setOrientation(turn);
    line->setDiffuseColor(tint);
    line->show();
    ASSERT_TRUE(runUntil([&] { return built; }));

    // A failed ASSERT leaves just this lambda and the test goes on, so the text passed in tells
    // which stage failed.
    const auto expectOnNode = [&](const char* when) {
        const auto node = nodeInLayer();
        ASSERT_NE(node, nullptr) << when;
        EXPECT_EQ(node->getScale(), scale) << when;
        EXPECT_EQ(node->getOrientation(), turn) << when;
        ASSERT_FALSE(node->getMeshes().empty()) << when;
        for (const auto& mesh : node->getMeshes()) {
            for (const auto& renderable : mesh->getRenderables()) {
                EXPECT_EQ(renderable->getMaterial()->getParameter(
                              graphics::material::MaterialType::DiffuseColor),
                          tint)
                    << when;
            }
        }
    };
    expectOnNode("built");

    // Holding the old node keeps it alive, so the new one cannot be given the same address and the
    // comparison below is reliable.
    const auto before = nodeInLayer();
    line->changeDataAndStyle(std::vector<MapPolylinePointsData>{{.line = {{0, 0}, {90, 10}}}},
                             style);
    ASSERT_TRUE(runUntil([&] { return nodeInLayer() != before; }));
    expectOnNode("changed");
    EXPECT_EQ(line->getScale(), scale);
    EXPECT_EQ(line->getOrientation(), turn);
    EXPECT_EQ(line->getDiffuseColor(), tint);
}

TEST_F(MapShapes, DrawPlainOnceBuiltWhenTheHostSetsNothing) {
    const auto line = addLine({{0, 0}, {50, 50}});
    line->show();
    const auto node = nodeInLayer();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getScale(), Vector3d::UnitScale());
    EXPECT_EQ(node->getOrientation(), Quaterniond());
    // Untouched lines must carry plain white on every renderable, so that the tint leaves the
    // style's colours as they are.
    for (const auto& mesh : node->getMeshes()) {
        for (const auto& renderable : mesh->getRenderables()) {
            EXPECT_EQ(renderable->getMaterial()->getParameter(
                          graphics::material::MaterialType::DiffuseColor),
                      Vector4f(1, 1, 1, 1));
        }
    }

    // Set after the build, on a shape that held nothing of its own.
    line->setScale({4, 4, 4});
    // The node was fetched before the call, so the scale must have been written to the existing
    // node and not to a replacement.
    EXPECT_EQ(node->getScale(), Vector3d(4, 4, 4));
    EXPECT_EQ(line->getScale(), Vector3d(4, 4, 4));
}

}  // namespace
}  // namespace zarvo::app::api::shape
