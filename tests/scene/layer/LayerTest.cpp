/*
 * Checks tile layers at work in a scene: when they load, what they draw, how sub layers share a
 * parent's tiles and how labels are handed on. The fixtures build on each other, TileSceneTest for
 * the view and the loader, Layers for tiles with named meshes and LabelLayers for stub labels. A
 * typical test shows a layer, feeds it through the loader or by addShape(), and reads the result
 * after a rendered frame. The two tests at the start need no scene.
 */
#include "tests/scene/TileSceneTest.h"
#include "tests/support/StubLabel.h"
#include "tests/support/StubLabelPolicy.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/label/ILabelManager.h"
#include "zarvo/geometry/label/Labels.h"
#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/physics/pick/Collision.h"
#include "zarvo/physics/pick/ICollisions.h"
#include "zarvo/physics/pick/NearestPicker.h"
#include "zarvo/scene/ViewPickScene.h"
#include "zarvo/scene/factory/ShapeFactory.h"
#include "zarvo/scene/layer/ILabelSource.h"
#include "zarvo/scene/layer/LabelLayers.h"
#include "zarvo/scene/mesh/LabelContainerMesh.h"
#include "zarvo/scene/node/shape/LabelsContainerShape.h"

namespace zarvo::scene::layer {
namespace {

using factory::MapLayerFactory;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(ResetPeriod, NamesThePeriodAndKnowsWhenItEnds) {
    std::tm time{};
    time.tm_mon = 2, time.tm_mday = 3, time.tm_hour = 8, time.tm_min = 37, time.tm_sec = 7;
    // Lengths and remainders are in milliseconds, and tm_mon counts from 0, so 2 is March. At
    // 08:37:07 a period of ten minutes began at 08:30 and has 173 seconds left; one of six hours
    // began at 06 and has 12,173 left. The three longer periods add 1/500 of their length, for ten
    // minutes 600,000 / 500 = 1200.
    const std::tuple<int, std::string, int> cases[] = {
        {500, "_Mar3_08:37:00", 500},
        {1000, "_Mar3_08:37:07", 1000},
        {600'000, "_Mar3_08:30", 173'000 + 1200},
        {6 * 3'600'000, "_Mar3_06", 12'173'000 + 43'200},
        {86'400'000, "_Mar3_", 55'373'000 + 172'800},
    };
    for (const auto& [length, key, remaining] : cases) {
        EXPECT_EQ(ResetPeriod::At(time, length).cacheKey, key);
        EXPECT_EQ(ResetPeriod::At(time, length).remaining, remaining);
    }
}

TEST(ResetPeriod, CanPadTheStartByTheClockFieldItWasCutFrom) {
    std::tm time{};
    time.tm_mon = 11, time.tm_mday = 18, time.tm_hour = 2, time.tm_min = 51, time.tm_sec = 54;
    using Padding = ResetPeriod::Padding;
    EXPECT_EQ(ResetPeriod::At(time, 600'000, Padding::ClockField).cacheKey, "_Dec18_02:50");
    EXPECT_EQ(ResetPeriod::At(time, 600'000, Padding::ClockField).remaining, 486'000 + 1200);
    // The quarter of an hour around minute 12 or 5 begins at minute 0. ClockField decides by the
    // clock's own minute whether to pad: 12 has two digits, so the 0 stays bare and the key ends
    // in 02:0, while 5 has one and gives 02:00. Start decides by the 0 itself.
    const std::tuple<int, Padding, std::string> cases[] = {
        {12, Padding::ClockField, "_Dec18_02:0"},
        {12, Padding::Start, "_Dec18_02:00"},
        {5, Padding::ClockField, "_Dec18_02:00"},
    };
    for (const auto& [minute, padding, key] : cases) {
        time.tm_min = minute;
        EXPECT_EQ(ResetPeriod::At(time, 900'000, padding).cacheKey, key) << minute;
    }
}

class Layers : public TileSceneTest {
protected:
    /// A tile with one mesh of each name.
    static Shape tileOf(std::initializer_list<const char*> names) {
        auto shape = factory::ShapeFactory::CreateShape();
        for (const char* name : names) {
            shape->addMesh(test::makeBoxMesh({{0, 0, 0}, {1, 1, 1}}));
            shape->getMeshes().back()->setName(name);
        }
        return shape;
    }

    int renderablesOf(const std::string& id) {
        render();
        return view().getShapeCollector(id)->getRenderableCount();
    }

    // tileAt() needs the terrain, which the base class constructor has installed by the time this
    // member is set.
    const TileKey here = tileAt(kHome, 12);
};

TEST_F(Layers, ReloadUnderTheCacheKeyOncePerPeriod) {
    const auto layer = LayerFactory::CreateLayer("traffic");
    layer->setResetTime(60'000);
    layer->setLayerPolicy(LayerFactory::CreateVisibleNode({}));
    show(layer, "tile");
    EXPECT_THAT(layer->getCacheKey(), testing::StartsWith("_"));
    EXPECT_EQ(loader->requests.at(0).uri.getText(), "tile" + layer->getCacheKey());
    deliverAll();
    EXPECT_THAT(loader->pending(), IsEmpty());

    // A period of one minute has at most 60 seconds left, and 1/500 of it would add 0.12, so 61
    // seconds end it wherever in the minute the clock stood.
    clock().advance(std::chrono::seconds(61));
    render();
    EXPECT_EQ(loader->pending(), tilesOnScreen(12));
    layer->setResetTime(0);
    EXPECT_EQ(layer->getCacheKey(), "");
}

TEST_F(Layers, RunTheirPolicyOnlyWhileEnabledOnATerrain) {
    const auto layer = LayerFactory::CreateLayer("tiles");
    std::string events;
    const auto on = layer->subscribe(LayerEventType::Enabled, [&] { events += "on "; });
    const auto off = layer->subscribe(LayerEventType::Disabled, [&] { events += "off "; });
    layer->setEnable(true);
    layer->setEnable(false);
    EXPECT_EQ(events, "");

    show(layer);
    // After two changes of policy on a running layer the open loads are the tiles on screen. The
    // changes raise no event, as the single on and off at the end show.
    layer->setLayerPolicy(LayerFactory::CreateTreeLeafNode({}));
    layer->setLayerPolicy(LayerFactory::CreateVisibleNode({}));
    EXPECT_EQ(loader->pending(), tilesOnScreen(12));
    layer->unregistTerrain(nullptr);
    EXPECT_THAT(loader->pending(), IsEmpty());
    EXPECT_EQ(events, "on off ");
}

TEST_F(Layers, SubLayersDrawTheMeshesOfTheirName) {
    const auto parent = show(LayerFactory::CreateXgmLayer("map"));
    scene().addLayer(LayerFactory::CreateSubLayer(parent, "roads"), false);
    scene().addLayer(LayerFactory::CreateSubLayer(parent, "water"), false);
    // For a parent that is a plain layer the factory returns null.
    EXPECT_FALSE(LayerFactory::CreateSubLayer(LayerFactory::CreateLayer("plain"), "roads"));

    parent->addShape(here, tileOf({"roads", "parks", "roads", "water"}));
    EXPECT_EQ(renderablesOf("roads"), 2);
    EXPECT_EQ(renderablesOf("water"), 1);

    // A second shape for the same tile replaces the first, so water goes from one mesh to none.
    parent->addShape(here, tileOf({"roads"}));
    EXPECT_EQ(renderablesOf("roads"), 1);
    EXPECT_EQ(renderablesOf("water"), 0);

    parent->setMinLevel(13);
    EXPECT_EQ(renderablesOf("roads"), 0);
    // Set back to the view's level, so that hiding the parent is the sole reason for the last 0.
    parent->setMinLevel(12);
    parent->setVisible(false);
    EXPECT_EQ(renderablesOf("roads"), 0);
}

TEST_F(Layers, ParentAndSubLayerSurviveEachOther) {
    auto parent = show(LayerFactory::CreateXgmLayer("map"));
    scene().addLayer(LayerFactory::CreateSubLayer(parent, "roads"), false);
    scene().addLayer(LayerFactory::CreateSubLayer(parent, "water"), false);
    scene().removeLayer("water");
    EXPECT_EQ(dynamic_cast<IXgmLayer&>(*parent).getSubLayerTable().size(), 1u);

    parent->addShape(here, tileOf({"roads", "water"}));
    // The test gives up its own reference with the removal, so that it does not keep the parent
    // alive while the sub layer stays in the scene.
    scene().removeLayer(std::exchange(parent, nullptr));
    EXPECT_EQ(renderablesOf("roads"), 0);
}

TEST_F(Layers, XgmLayerIsPickedAsTheGround) {
    show(LayerFactory::CreateXgmLayer("map"));
    render();
    physics::pick::NearestPicker picker(&view(), std::make_shared<ViewPickScene>(view()));
    // The point is the middle of the 512 x 384 view, which looks straight down at kHome. No tile
    // was delivered, yet there is a hit, under the terrain's id instead of map.
    const auto hits = picker.pickScreenPoint({256, 192}, "map", 0);
    ASSERT_EQ(hits->getCollisionCount(), 1u);
    EXPECT_EQ(hits->getCollision(0)->id, "terrain");
    EXPECT_EQ(hits->getCollision(0)->position, Vector3d(kHome, 0));
}

TEST_F(Layers, OrderedLayerSortsStablyByZOrder) {
    const auto layer = show(LayerFactory::CreateOrderedLayer("shapes"));
    layer->setCheckFrustum(false);
    const auto add = [&](int id, int zOrder) {
        const auto shape = makeTile({12, 0, id});
        shape->setZOrder(zOrder);
        layer->addShape({12, 0, id}, shape);
        return shape;
    };
    // The second shape for tile 2 replaces the first, which turns its order from 9 into 5. It then
    // ties with tile 4, which was added earlier and therefore comes first. Tile 0 is hidden and
    // drops out, which leaves 1, 3, 4, 2.
    add(4, 5), add(3, 1), add(2, 9), add(1, 0), add(2, 5);
    add(0, 2)->setVisible(false);
    render();
    EXPECT_THAT(drawOrder(*layer), ElementsAre(TileKey{12, 0, 1}, TileKey{12, 0, 3},
                                               TileKey{12, 0, 4}, TileKey{12, 0, 2}));
}

TEST_F(Layers, RasterTilesAreLaidOnTheirSquare) {
    const auto shape = tileOf({"image"});
    show(MapLayerFactory::CreateWtmTerrain2dLayer("photo"))->addShape(here, shape);
    // The layer scales and moves a unit square onto the tile: the corner (-0.5, 0.5) lands on
    // (1024, 2304), to the left of and above kHome at (1111, 2222).
    EXPECT_EQ(shape->getAbsoluteModelTransform() * Vector3d(-0.5, 0.5, 1), Vector3d(1024, 2304, 1));
}

TEST_F(Layers, ModelsRaiseTheirTileNode) {
    show(MapLayerFactory::CreateWgmLayer("models"))
        ->addShape(here, test::makeBoxShape({{0, 0, 0}, {1, 1, 80}}));
    EXPECT_EQ(tiles().findNode(here)->getBound()->getMax().z, 80);
}

class LabelLayers : public Layers {
protected:
    // Also keeps the new label in a member that the next call replaces, so a test that needs
    // several must store each pointer itself.
    std::shared_ptr<geometry::label::Labels> labelsOf(const std::string& id) {
        label = std::make_shared<geometry::label::StubLabel>(id);
        return std::make_shared<geometry::label::Labels>(
            geometry::label::Labels({label}, {{"poi", 0, 1}}));
    }

    std::vector<std::string> labelsFrom(ILayer& layer) {
        // A fresh policy for each call, so the result names only the labels of this extraction.
        const auto policy = std::make_shared<geometry::label::policy::StubLabelPolicy>();
        render();
        dynamic_cast<layer::ILabelSource&>(layer).extractLabels(
            geometry::label::PolicyTable{{"poi", policy}});
        return policy->added;
    }

    /// The last that was made.
    std::shared_ptr<geometry::label::StubLabel> label;
};

TEST_F(LabelLayers, HandOverTheLabelsOfTheirVisibleTiles) {
    const auto layer = LayerFactory::CreateLabelLayer(view(), "names");
    layer->setLayerPolicy(LayerFactory::CreateKeepingVisibleNode({.drawWaitingContent = true}));
    show(layer);
    // Only this tile gets labels; deliverAll() fills the others with plain shapes, which
    // contribute none.
    loader->deliver(here, std::make_shared<node::shape::LabelsContainerShape>(labelsOf("town")));
    deliverAll();
    EXPECT_THAT(labelsFrom(*layer), ElementsAre("town"));
    dynamic_cast<LabelLayer&>(*layer).updateTerrainHeight(here);
    EXPECT_THAT(label->heightUpdates, ElementsAre(here));

    fly(kHome, 13);
    loader->deliver(tileAt(kHome, 13),
                    std::make_shared<node::shape::LabelsContainerShape>(labelsOf("street")));
    // One tile of level 13 has arrived but others are still open, so the old label is offered
    // until those are delivered too.
    EXPECT_THAT(labelsFrom(*layer), ElementsAre("town"));
    deliverAll();
    EXPECT_THAT(labelsFrom(*layer), ElementsAre("street"));

    layer->release();
    EXPECT_THAT(labelsFrom(*layer), IsEmpty());
}

TEST_F(LabelLayers, PlayTheExitUnlessTheCameraIsFarAboveTheTile) {
    const auto policy = std::make_shared<geometry::label::policy::StubLabelPolicy>();
    policy->name = "poi";
    // The test passes no policy table when it disables the layer, so the policy has to be
    // registered with the view before that.
    view().getGeometryManager()->getLabelManager()->addPolicy(policy);

    const auto layer = show(LayerFactory::CreateLabelLayer(view(), "names"));
    for (const int level : {12, 13, 14}) {
        const auto labels = labelsOf(std::to_string(level));
        layer->addShape({level, 0, 0}, std::make_shared<node::shape::LabelsContainerShape>(labels));
    }
    layer->setEnable(false);
    // The view is on level 12: tiles of levels 12 and 13 play their exit, and 14, two levels
    // finer, goes without one.
    EXPECT_THAT(policy->exited, ElementsAre("12", "13"));
}

TEST_F(LabelLayers, SubLayerFollowsItsParentsTiles) {
    const auto parent = show(LayerFactory::CreateXgmLayer("map"));
    const auto layer = LayerFactory::CreateSubLabelLayer(view(), parent, "names");
    // The tile starts with an ordinary mesh of the same name, which holds no labels and has to be
    // passed over.
    const auto tile = tileOf({"names"});
    std::vector<std::shared_ptr<geometry::label::StubLabel>> labels;
    for (const char* id : {"river", "bridge"}) {
        tile->addMesh(std::make_shared<mesh::LabelContainerMesh>(labelsOf(id)));
        tile->getMeshes().back()->setName("names");
        labels.push_back(label);
    }
    parent->addShape(here, tile);
    EXPECT_THAT(labelsFrom(*layer), ElementsAre("river", "bridge"));

    // New heights of the ground reach the labels of every container of the tile.
    dynamic_cast<layer::ILabelSource&>(*layer).updateTerrainHeight(here);
    for (const auto& each : labels) {
        EXPECT_THAT(each->heightUpdates, ElementsAre(here));
    }
    // The sub layer was not added to the scene by this test; its labels come from the parent's
    // tile and go with it.
    parent->removeShape(here);
    EXPECT_THAT(labelsFrom(*layer), IsEmpty());
}

}  // namespace
}  // namespace zarvo::scene::layer
