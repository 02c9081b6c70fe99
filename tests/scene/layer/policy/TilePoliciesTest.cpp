/*
 * Flies a camera over a terrain and checks which tiles each layer policy asks for, holds and draws
 * at every stop. Most tests answer loads by hand through the loader, so they choose the order of
 * arrival; the others run real requests through a loopback server and a type reader. The expected
 * tiles are worked out from the screen or the terrain's tile tree and compared with the layer's
 * content. The parameterized suites run one body over several policies and two tilings, while the
 * plain ones pin down a single behaviour. Tests that show one layer per loop round take it out of
 * the scene before the next round.
 */
#include <atomic>
#include <future>
#include <random>

#include "sample/server/LoopbackServer.h"
#include "tests/scene/TileSceneTest.h"
#include "tests/support/ClientTimeOuts.h"
#include "zarvo/content/reader/TypeReaderBase.h"
#include "zarvo/graphics/material/Material.h"
#include "zarvo/scene/TileFamily.h"
#include "zarvo/scene/factory/ShapeFactory.h"
#include "zarvo/scene/layer/policy/KeepingVisibleNode.h"
#include "zarvo/scene/layer/policy/LeafNode.h"

namespace zarvo::scene::layer::policy {
namespace {

using base::invoke::Priority;
using testing::IsEmpty;
using testing::IsSupersetOf;

// The order matters: nameOf uses these values as indexes into its array of names, so a new kind
// needs a name at the same place there.
enum class Kind { Visible, Adjacent, Keeping, Leaf };

// Serves one layer at a time: the query helpers read the layer member, so it must be set before
// they are called.
class Policies : public TileSceneTest {
protected:
    static std::shared_ptr<ILayer> makeLayer(Kind kind, const LayerPolicyOption& option) {
        // The layer's name is also the key under which its collector turns up in a CollectorTable.
        auto layer = LayerFactory::CreateLayer("tiles");
        layer->setContentOption({.contentType = "tile", .priority = 0, .useMemoryCache = true});
        // The 3 given to the adjacent policy is the same 3 that wanted() subtracts from the
        // current level; the two have to change together.
        layer->setLayerPolicy(
            kind == Kind::Visible   ? LayerFactory::CreateVisibleNode(option)
            : kind == Kind::Keeping ? LayerFactory::CreateKeepingVisibleNode(option)
            : kind == Kind::Leaf    ? LayerFactory::CreateTreeLeafNode(option)
                                    : LayerFactory::CreateVisibleAndAdjacentNode(option, 3));
        return layer;
    }

    // An option passed in replaces the default as a whole: start(kind, {.keepMaxLevel = true}) no
    // longer asks for zoomInOut.
    void start(Kind kind, const LayerPolicyOption& option = {.zoomInOut = true}) {
        layer = show(makeLayer(kind, option));
    }

    // Lists what the layer's content holds, whether or not it is drawn, so a tile can be held and
    // yet be missing from drawn().
    Keys held() const { return keysOf(layer->getContentTiles()); }

    /// The tiles that the policy should have once all has arrived, for a camera looking down.
    Keys wanted(Kind kind) {
        const int level = tiles().getCurrentLevel();
        // The keeping policy ends with the same set as the visible one, because the older tiles it
        // holds on to are only there until their replacements have arrived.
        if (kind == Kind::Visible || kind == Kind::Keeping) return tilesOnScreen(level);

        Keys keys;
        for (const auto& leaf : ground().getTraverser()->getLeafNodes()) {
            // Leaves differ in level, as the tree is coarser away from the camera. At level 13 the
            // adjacent policy wants leaves of level 10 and deeper, the leaf policy wants them
            // whatever their level.
            if (kind == Kind::Leaf || leaf->getLevel() >= level - 3) keys.insert(leaf->getKey());
        }
        return keys;
    }

    // Tests that remove the layer move this pointer out with std::exchange, as a reference left
    // here would keep the layer alive and a weak pointer to it would not expire.
    std::shared_ptr<ILayer> layer;
};

/// Turns a body into a shape on a reader worker.
class TileReader final : public content::reader::TypeReaderBase {
public:
    // The same word as the content type that makeLayer sets; a layer with another type needs
    // another reader, as BoxReader shows.
    TileReader() : TypeReaderBase("tile") {}

    void read(const std::shared_ptr<base::container::ByteArray>& bytes,
              const std::shared_ptr<base::command::ICommand>&,
              content::reader::ReadCompletion completion) override {
        // An empty body needs no work, so the read completes at once with the shared empty shape.
        if (bytes->getLength() == 0) return completion(_empty);
        const auto shape = factory::ShapeFactory::CreateShape();
        // Both lambdas copy the pointers to the body and the shape, which keeps them alive after
        // read() has returned. The body's text becomes the shape's name, so a test can tell from a
        // tile which response it was made of.
        getContentManager()->requestProcessing([=] { shape->setName(std::string(bytes->text())); },
                                               [=] { completion(shape); }, getPriority(),
                                               completion.getRead());
    }
    // The same object on each call, and the same one that an empty body gives, so several tiles
    // may share it.
    std::shared_ptr<IObject> getNullData() const override { return _empty; }

private:
    std::shared_ptr<IObject> _empty = factory::ShapeFactory::CreateShape();
};

/// Makes an opaque box of its own for every body, right away.
class BoxReader final : public content::reader::TypeReaderBase {
public:
    BoxReader() : TypeReaderBase("box") {}

    // Completes before it returns. Each shape gets a material of its own, because a fade changes
    // the alpha stored in the material and must not show on other tiles.
    void read(const std::shared_ptr<base::container::ByteArray>&,
              const std::shared_ptr<base::command::ICommand>&,
              content::reader::ReadCompletion completion) override {
        const auto shape = test::makeBoxShape({{0, 0, 0}, {1, 1, 1}});
        const auto material = std::make_shared<graphics::material::Material>();
        material->setParameter(graphics::material::MaterialType::DiffuseColor, {1, 1, 1, 1});
        shape->getMeshes()[0]->getRenderables()[0]->setMaterial(material);
        completion(shape);
    }
    std::shared_ptr<IObject> getNullData() const override { return _empty; }

private:
    std::shared_ptr<IObject> _empty = factory::ShapeFactory::CreateShape();
};

// Must follow the order of the URL template "/[z]/[y]/[x]": level 12, row 5, column 7 gives
// "/12/5/7".
std::string pathOf(const TileKey& key) {
    return '/' + std::to_string(key.level) + '/' + std::to_string(key.row) + '/' +
           std::to_string(key.column);
}

/// Every policy over both tilings.
class EveryPolicy : public Policies, public testing::WithParamInterface<std::tuple<Kind, bool>> {
protected:
    // GoogleTest sets the parameter before it creates the fixture, so it can be read here, and the
    // terrain is in place before a test body makes its layer.
    EveryPolicy() {
        if (std::get<bool>(GetParam())) useTerrain(test::gridOption());
    }

    static Kind kind() { return std::get<Kind>(GetParam()); }

    // The content option set here replaces the one from makeLayer, so the memory cache is not
    // asked for. The reader and the content manager are in place before show() gives the layer its
    // URL.
    void startOn(const sample::LoopbackServer& server) {
        view().getContentManager()->addTypeReader(std::make_shared<TileReader>());
        layer = makeLayer(kind(), {.zoomInOut = true});
        layer->setContentOption({.contentType = "tile"});
        layer->setContentManager(view().getContentManager());
        show(layer, server.url("/[z]/[y]/[x]"));
    }

    /// Whether the policy holds what it wants and nothing more, but for the leaf policy's tiles
    /// of earlier visits, of which it keeps a bounded number and draws none.
    bool holdsWhatItWants() {
        const Keys wants = wanted(kind());
        if (kind() != Kind::Leaf) return held() == wants;
        // std::ranges::includes needs sorted ranges, which the ordered key sets provide. The last
        // condition turns false as soon as a tile kept from an earlier visit is offered for
        // drawing.
        return std::ranges::includes(held(), wants) &&
               held().size() <= wants.size() + LeafNode::kMaxTilesOfEarlierVisits &&
               std::ranges::includes(wants, offered());
    }

    /// The tiles that the layer offered in the last frame.
    Keys offered() const {
        // The collector knows shapes but no keys, so each shape is looked up by identity in the
        // layer's content. A shape held under several keys yields all of them.
        Keys keys;
        for (const auto& shape : layer->getShapeCollector()->getShapes()) {
            for (const auto& [key, tile] : layer->getContentTiles()) {
                if (tile == shape) keys.insert(key);
            }
        }
        return keys;
    }

    // Asks for another frame at each check, so that the policy gets its turn even though the
    // camera stands still.
    bool settle() {
        return runUntil([&] {
            engine()->needDrawing();
            return holdsWhatItWants();
        });
    }
};

TEST_P(EveryPolicy, FetchesExactlyItsTilesOnAFlightAndDropsWhatLeaves) {
    sample::LoopbackServer server(sample::Protocol::Http);
    // Echoes the path as the body. The reader turns it into the shape's name, which lets the test
    // see that each response ended up under its own key.
    server.route(
        "/", [](const sample::Request& request) { return sample::Response{.body = request.path}; });
    startOn(server);

    // A multiset, because a tile dropped on the way has to be fetched again: the flight ends at
    // kHome on level 12, where it began, and such tiles count twice.
    std::multiset<std::string> expected;
    const std::pair<Vector2d, int> stops[] = {{kHome, 12},         {kHome, 13},
                                              {{1500, 2100}, 13},  {{-9000, -7000}, 11},
                                              {{-9000, -7000}, 9}, {kHome, 12}};
    for (const auto& [target, level] : stops) {
        // Taken before the flight, as the policy may drop tiles during it. What is held at this
        // point and still wanted afterwards must not be requested again.
        const Keys before = held();
        fly(target, level);
        for (const TileKey& key : wanted(kind())) {
            if (!before.contains(key)) expected.insert(pathOf(key));
        }
        ASSERT_TRUE(settle()) << "level " << level;
        EXPECT_THAT(held(), IsSupersetOf(tilesOnScreen(level)));
        for (const auto& [key, shape] : layer->getContentTiles()) {
            EXPECT_EQ(shape->getName(), pathOf(key));
        }
    }

    std::multiset<std::string> fetched;
    for (const auto& request : server.requests()) {
        fetched.insert(request.path);
    }
    // Comparing whole multisets catches a missing request, a needless one and a tile asked for
    // twice.
    EXPECT_EQ(fetched, expected);
}

// The server has no route, so no tile gets content, and yet settle() has to succeed: a failed tile
// still gets its entry in the layer, filled with a shape that has nothing to render.
TEST_P(EveryPolicy, KeepsAFailedTileAsAnEmptyOne) {
    sample::LoopbackServer server(sample::Protocol::Http);
    startOn(server);
    ASSERT_TRUE(settle());
    fly(kHome, 13);
    ASSERT_TRUE(settle());
    render();
    EXPECT_EQ(layer->getShapeCollector()->getRenderableCount(), 0);
}

TEST_P(EveryPolicy, LeavesNothingBehindWhenLayerOrTerrainGoesWithLoadsInFlight) {
    // Every third response is held back, so that loads are at all stages.
    std::promise<void> gate;
    // Atomic because responses may be made on several threads. It stands before the server, so it
    // is destroyed after it and outlives the handler that refers to it.
    std::atomic<int> count = 0;
    sample::LoopbackServer server(sample::Protocol::Http);
    server.route("/", [&, open = gate.get_future().share()](const sample::Request&) {
        // Requests 3, 6, 9 and so on wait here until the gate opens. Once it is open, wait()
        // returns at once, so the second round of loads is not held up.
        if (++count % 3 == 0) open.wait();
        return sample::Response{.body = "tile"};
    });
    // Returns as soon as the first tile is held, which leaves the other loads in flight.
    const auto loadSome = [&] {
        startOn(server);
        EXPECT_TRUE(runUntil([&] { return !held().empty(); }));
    };

    loadSome();
    const std::weak_ptr removed = layer;
    // The fixture's reference goes into the call and ends with it. If a load in flight still owned
    // the layer, the weak pointer would not have expired on the next line.
    scene().removeLayer(std::exchange(layer, nullptr));
    EXPECT_TRUE(removed.expired());
    // Opened only after the layer has gone, so that the held responses arrive with no layer to
    // take them.
    gate.set_value();
    fly(kHome, 14);

    loadSome();
    fly(kHome, 15);
    // Only a weak pointer, as a strong one would itself keep the old terrain alive. The check for
    // expiry waits until the layer has been reset, drawn once and unregistered.
    const std::weak_ptr oldTerrain = scene().getTerrain();
    useTerrain(test::gridOption());
    layer->reset();
    render();
    layer->unregistTerrain(nullptr);
    EXPECT_TRUE(oldTerrain.expired());
    EXPECT_THAT(held(), IsEmpty());

    layer->registTerrain(scene().getTerrain());
    // Leaving a terrain switches a layer off, so registering the new one is not enough to get it
    // loading again.
    layer->setEnable(true);
    EXPECT_TRUE(settle());
}

TEST_P(EveryPolicy, CancelsItsLoadsWhenDisabledAndAsksAgainOnReset) {
    start(kind());
    deliver(tileAt(kHome, 12));
    layer->reset();
    EXPECT_THAT(held(), IsEmpty());
    // The tile delivered before the reset has to be among the pending ones again, so the whole
    // wanted set is compared, not just the tiles that had been missing.
    EXPECT_EQ(loader->pending(), wanted(kind()));

    // Something that is no shape leaves no entry.
    loader->deliver(tileAt(kHome, 12), std::make_shared<base::container::ByteArray>());
    EXPECT_THAT(held(), IsEmpty());

    layer->setEnable(false);
    fly(kHome, 13);
    EXPECT_THAT(loader->pending(), IsEmpty());
}

// Builds a test's suffix from its parameters: Kind::Keeping with true gives "KeepingOnGrid".
// GoogleTest requires these names to be unique and free of spaces.
std::string nameOf(const testing::TestParamInfo<EveryPolicy::ParamType>& info) {
    const std::string kinds[] = {"Visible", "Adjacent", "Keeping", "Leaf"};
    return kinds[static_cast<int>(std::get<Kind>(info.param))] +
           (std::get<bool>(info.param) ? "OnGrid" : "OnQuadtree");
}

INSTANTIATE_TEST_SUITE_P(Tiles, EveryPolicy,
                         testing::Combine(testing::Values(Kind::Visible, Kind::Adjacent,
                                                          Kind::Keeping, Kind::Leaf),
                                          testing::Bool()),
                         nameOf);

// For policies that leave older tiles in place until newer ones have arrived. The visible policy
// drops its tiles at once and is therefore not among the instances.
class KeepingPolicy : public EveryPolicy {
protected:
    /// Those of the points that a tile was drawn over.
    std::vector<Vector2d> covered(std::vector<Vector2d> points) {
        const Keys shown = drawn(*layer);
        // A point counts as covered if, for some drawn tile, the tile under the point at that
        // tile's level is the tile itself. This works for a mix of levels, such as a level 11 tile
        // standing in among level 12 ones.
        std::erase_if(points, [&](const Vector2d& point) {
            return std::ranges::none_of(
                shown, [&](const TileKey& key) { return key == tileAt(point, key.level); });
        });
        return points;
    }

    // Lays 11 by 11 sample points over the view, from pixel 1 to 511 across and 1 to 381 down, and
    // turns them into ground positions. Starting at 1 keeps them strictly inside the bounds that
    // isOnScreen tests.
    std::vector<Vector2d> pointsOnScreen() {
        std::vector<Vector2d> points;
        for (double y = 1; y < 384; y += 38) {
            for (double x = 1; x < 512; x += 51) {
                points.push_back(view().getViewPosition({x, y}).xy());
            }
        }
        return points;
    }

    bool isOnScreen(const Vector2d& point) {
        const Vector2d pixel = view().project2d({point, 0});
        return pixel.x > 0 && pixel.x < 512 && pixel.y > 0 && pixel.y < 384;
    }
};

TEST_P(KeepingPolicy, KeepsAParentUntilItsFourthChildArrives) {
    const TileKey parent = tileAt(kHome, 12);
    const Vector2d center = tiles().getTileCenter(parent).xy();
    // Above the middle of the parent rather than kHome, so that one level deeper all four of its
    // children are wanted.
    fly(center, 12);
    start(kind());
    deliverAll();

    fly(center, 13);
    std::vector<TileKey> children;
    for (const TileKey& key : loader->pending()) {
        // Everything but the four children is answered right away, so from here on only they
        // decide how long the parent stays.
        isDescendant(key, parent) ? children.push_back(key) : deliver(key);
    }
    ASSERT_EQ(children.size(), 4u);
    // Out of order on purpose. The parent is checked before each delivery, so it has to be drawn
    // with 0, 1, 2 and 3 children present, and only the fourth may release it.
    for (const int child : {2, 0, 3, 1}) {
        render();
        EXPECT_TRUE(drawn(*layer).contains(parent));
        deliver(children[child]);
    }
    render();
    EXPECT_FALSE(held().contains(parent));
    EXPECT_THAT(drawn(*layer), IsSupersetOf(children));
}

TEST_P(KeepingPolicy, NeverUncoversGroundWhileResponsesAreSlowAndOutOfOrder) {
    start(kind());
    deliverAll();

    // The fixed seed lets a failing step be met again with the same build.
    std::mt19937 random(7);
    // Gives 0 up to limit - 1. The limit must not be zero, hence the 1 + where the number of
    // answers is drawn.
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    Vector2d target = kHome;
    int level = 12;
    for (int step = 0; step < 1500; ++step) {
        // Taken before anything changes in this step: ground that is bare now may stay bare, but
        // ground that is covered must not be uncovered.
        auto points = covered(pointsOnScreen());
        if (below(3) == 0) {
            // Moves by -2 to +2 levels and stays within 10 to 14, so from 13 a step of +2 ends at
            // 14. The target shifts by at most 36.5 units along each axis.
            level = std::clamp(level + below(5) - 2, 10, 14);
            target += Vector2d(below(101) - 50, below(101) - 50) * 0.73;
        }
        for (int answers = below(1 + loader->pending().size()); answers > 0; --answers) {
            const Keys pending = loader->pending();
            // Any pending tile may be next, so children can arrive before their parents and
            // neighbours in any order. The set is read anew each time because the delivery changes
            // it.
            deliver(*std::next(pending.begin(), below(pending.size())));
        }
        if (below(8) == 0) deliverAll();
        fly(target, level);

        // Ground that left the view is not promised to keep its tiles.
        std::erase_if(points, [&](const Vector2d& point) { return !isOnScreen(point); });
        // covered() only ever removes points, so an equal size means that each remaining point
        // still lies under a drawn tile.
        ASSERT_EQ(covered(points).size(), points.size()) << "step " << step;
    }
    deliverAll();
    EXPECT_TRUE(holdsWhatItWants());
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, KeepingPolicy,
    testing::Combine(testing::Values(Kind::Adjacent, Kind::Keeping, Kind::Leaf), testing::Bool()),
    nameOf);

TEST_F(Policies, VisibleNodeDropsOldTilesAtOnceAndKeepsToTheLevelRange) {
    start(Kind::Visible);
    layer->setMaxLevel(13);
    deliverAll();

    fly(kHome, 13);
    EXPECT_THAT(held(), IsEmpty());
    EXPECT_EQ(loader->pending(), tilesOnScreen(13));
    fly(kHome, 12);
    // An exact match: the loads of level 13 were cancelled on the way back. Level 14 is then
    // beyond the maximum, where nothing may be pending at all.
    EXPECT_EQ(loader->pending(), tilesOnScreen(12));
    fly(kHome, 14);
    EXPECT_THAT(loader->pending(), IsEmpty());
}

TEST_F(Policies, TilesOfTheMaximumLevelStandInForDeeperOnesIfAskedTo) {
    for (const Kind kind : {Kind::Visible, Kind::Adjacent, Kind::Keeping}) {
        fly(kHome, 12);
        start(kind, {.keepMaxLevel = true});
        layer->setMaxLevel(12);
        deliverAll();

        fly(kHome, 14);
        EXPECT_THAT(loader->pending(),
                    testing::Each(testing::Field(&TileKey::level, testing::Le(12))));
        EXPECT_EQ(drawn(*layer), tilesOnScreen(12));

        // Loading fresh level 12 tiles for a new place while the camera is already at level 14 is
        // checked for the other two policies only.
        if (kind != Kind::Visible) {
            fly({-5000, 7000}, 14);
            deliverAll();
            EXPECT_EQ(drawn(*layer), tilesOnScreen(12));
        }
        scene().removeLayer(std::exchange(layer, nullptr));
    }
}

TEST_F(Policies, NothingIsDrawnAboveTheMinimumLevel) {
    for (const Kind kind : {Kind::Visible, Kind::Adjacent, Kind::Keeping, Kind::Leaf}) {
        fly(kHome, 12);
        start(kind);
        layer->setMinLevel(12);
        // Level 12 is fully loaded before the camera rises, so there would be something to draw if
        // the minimum were ignored.
        deliverAll();
        fly(kHome, 11);
        deliverAll();
        EXPECT_THAT(drawn(*layer), IsEmpty());
        scene().removeLayer(std::exchange(layer, nullptr));
    }
}

TEST_F(Policies, ALayerThatLeavesItsTerrainStopsItsPolicy) {
    for (const Kind kind : {Kind::Visible, Kind::Adjacent, Kind::Keeping, Kind::Leaf}) {
        fly(kHome, 12);
        start(kind);
        deliver(tileAt(kHome, 12));
        layer->unregistTerrain(scene().getTerrain());
        EXPECT_FALSE(layer->getEnable());
        EXPECT_THAT(held(), IsEmpty());
        EXPECT_THAT(loader->pending(), IsEmpty());

        // The terrain still follows the camera, but nothing reaches the layer.
        loader->requests.clear();
        fly(kHome, 13);
        EXPECT_THAT(loader->requests, IsEmpty());
        scene().removeLayer(std::exchange(layer, nullptr));
    }
}

TEST_F(Policies, ALayerSwitchedOnBeforeItHasATerrainDrawsNothing) {
    for (const Kind kind : {Kind::Visible, Kind::Adjacent, Kind::Keeping, Kind::Leaf}) {
        // Enabling without a terrain only sets the flag, so the policy never started.
        const auto alone = makeLayer(kind, {});
        alone->setVisible(true);
        alone->setEnable(true);
        CollectorTable collectors;
        alone->extractVisibleShape(collectors);
        // Has to stop the test on failure, since looking up a missing name in the next line would
        // add an empty pointer and then use it.
        ASSERT_TRUE(collectors.contains("tiles"));
        EXPECT_EQ(collectors["tiles"]->getRenderableCount(), 0);
    }
}

TEST_F(Policies, OffScreenTilesAreLessUrgent) {
    for (const Kind kind : {Kind::Adjacent, Kind::Leaf}) {
        fly(kHome, 10);
        start(kind);
        // The loader's requests are a log of all that was asked, answered or not, while pending()
        // lists the open ones. Clearing the log leaves just what the flight asks for.
        loader->requests.clear();
        fly({-5000, 7000}, 12);

        std::vector<Priority> seen;
        for (const auto& request : loader->requests) {
            // Tiles on screen are High and coarser ones off screen Low. The policies differ for
            // level 12 off screen: the leaf policy asks with High, the adjacent one with Normal.
            const Priority ofCurrentLevel = kind == Kind::Leaf ? Priority::High : Priority::Normal;
            const Priority expected = tilesOnScreen(12).contains(request.tileKey) ? Priority::High
                                      : request.tileKey.level == 12               ? ofCurrentLevel
                                                                                  : Priority::Low;
            EXPECT_EQ(request.priority, expected);
            EXPECT_EQ(request.useMemoryCache, expected != Priority::Low);
            seen.push_back(request.priority);
        }
        // Makes sure that both ends of the scale occurred, so the loop above did not pass on a
        // handful of equal requests. The leaf policy must also issue its requests in the order of
        // the Priority values.
        EXPECT_THAT(seen, IsSupersetOf({Priority::High, Priority::Low}));
        EXPECT_TRUE(kind != Kind::Leaf || std::ranges::is_sorted(seen));
        scene().removeLayer(std::exchange(layer, nullptr));
    }
}

TEST_F(Policies, LeafNodeShowsTilesOfAnEarlierVisitWithoutAskingAgainButNotTheirAncestors) {
    // Returns the keys asked for since the last call and empties the log; where the result is
    // ignored, the call only clears it.
    const auto requested = [&] {
        Keys keys;
        for (const auto& request : std::exchange(loader->requests, {})) {
            keys.insert(request.tileKey);
        }
        return keys;
    };
    const auto visit = [&](const Vector2d& target, int level) {
        fly(target, level);
        deliverAll();
    };
    start(Kind::Leaf);
    deliverAll();
    const Keys home = tilesOnScreen(12);

    // Far enough for the tiles at home to leave the tree.
    visit({-9000, -7000}, 12);
    // A precondition for the rest: with their nodes gone from the tree, the tiles can only come
    // back from what the policy itself has kept.
    ASSERT_TRUE(std::ranges::none_of(
        home, [&](const TileKey& key) { return tiles().findNode(key) != nullptr; }));
    requested();
    // Flies without delivering, so whatever is drawn at home now was already in the layer.
    fly(kHome, 12);
    EXPECT_THAT(requested(), testing::Not(testing::Contains(testing::AnyOfArray(home))));
    EXPECT_THAT(drawn(*layer), IsSupersetOf(home));

    visit(kHome, 13);
    const Keys finer = tilesOnScreen(13);
    visit(kHome, 12);
    requested();
    fly(kHome, 13);
    EXPECT_THAT(requested(), testing::Not(testing::Contains(testing::AnyOfArray(finer))));
    EXPECT_THAT(drawn(*layer), IsSupersetOf(finer));
    // The coarser tiles that were loaded meanwhile stay in the layer, but under the finer ones
    // they are not drawn.
    EXPECT_THAT(held(), IsSupersetOf(home));
    EXPECT_THAT(drawn(*layer), testing::Not(testing::Contains(testing::AnyOfArray(home))));
}

TEST_F(Policies, LeafNodeKeepsTheTilesOfTheLatestVisitsOnly) {
    constexpr auto kBound = LeafNode::kMaxTilesOfEarlierVisits;
    const auto requested = [&] {
        Keys keys;
        for (const auto& request : std::exchange(loader->requests, {})) {
            keys.insert(request.tileKey);
        }
        return keys;
    };
    // Clears the log first, so that a later requested() tells of this stop alone. Stops lie 12000
    // units apart along x: stop 3 is 36000 from home.
    const auto visit = [&](int stop) {
        requested();
        fly(kHome + Vector2d(12000.0 * stop, 0), 12);
        deliverAll();
        return wanted(Kind::Leaf);
    };
    const auto keptOfEarlierVisits = [&](const Keys& wants) {
        Keys kept;
        // What is held but not wanted now can only stem from earlier stops. set_difference relies
        // on both sets being sorted.
        std::ranges::set_difference(held(), wants, std::inserter(kept, kept.end()));
        return kept;
    };
    start(Kind::Leaf);
    deliverAll();

    // A flight of stops far apart; the layer holds what the camera wants and a bounded rest.
    std::map<int, Keys> leaves{{0, wanted(Kind::Leaf)}}, kept;
    std::size_t mostKept = 0;
    for (int stop = 1; stop <= 12; ++stop) {
        leaves[stop] = visit(stop);
        ASSERT_THAT(held(), IsSupersetOf(leaves[stop]));
        kept[stop] = keptOfEarlierVisits(leaves[stop]);
        EXPECT_LE(kept[stop].size(), kBound) << "stop " << stop;
        mostKept = std::max(mostKept, kept[stop].size());
    }
    // The flight has to reach the bound, otherwise the checks against it in the loop would prove
    // nothing.
    EXPECT_EQ(mostKept, kBound);

    // Tiles that split on the way lost their shapes to their children, so those are asked again.
    Keys split;
    for (const TileKey& key : leaves[11]) {
        const auto node = tiles().findNode(key);
        // findNode gives null for a tile that has left the tree; one that is still there but is no
        // leaf has been split.
        if (node && !node->isLeaf()) split.insert(key);
    }
    visit(11);
    const Keys again = requested();
    EXPECT_THAT(again, testing::Not(testing::Contains(testing::AnyOfArray(kept[12]))));
    EXPECT_THAT(split, IsSupersetOf(again));

    // The first stop's tiles were dropped long ago.
    visit(0);
    // Asking for at least one of them again is enough: these were kept at stop 1 and had to make
    // room for later stops.
    EXPECT_THAT(requested(), testing::Contains(testing::AnyOfArray(kept[1])));
}

TEST_F(Policies, LeafNodeKeepsAHolderWhoseChildrenMergeBackBeforeAllArrive) {
    const TileKey parent = tileAt(kHome, 12);
    const Vector2d center = tiles().getTileCenter(parent).xy();
    fly(center, 12);
    start(Kind::Leaf);
    deliverAll();

    fly(center, 13);
    std::vector<TileKey> children;
    for (const TileKey& key : loader->pending()) {
        isDescendant(key, parent) ? children.push_back(key) : deliver(key);
    }
    ASSERT_EQ(children.size(), 4u);
    deliver(children[0]);
    deliver(children[1]);
    render();
    // With two of four children present, the parent still has to fill the other two quarters, so
    // all three are drawn.
    EXPECT_THAT(drawn(*layer), IsSupersetOf({parent, children[0], children[1]}));

    loader->requests.clear();
    fly(center, 12);
    EXPECT_THAT(loader->pending(), testing::Not(testing::Contains(testing::AnyOfArray(children))));
    // The parent was never let go, so merging back must cost no request, and the loads of the two
    // missing children are cancelled.
    EXPECT_THAT(loader->requests, IsEmpty());
    EXPECT_TRUE(held().contains(parent));
    const Keys shown = drawn(*layer);
    EXPECT_TRUE(shown.contains(parent));
    EXPECT_THAT(shown, testing::Not(testing::Contains(testing::AnyOfArray(children))));

    // Going deeper again starts the family anew.
    fly(center, 13);
    EXPECT_THAT(loader->pending(), IsSupersetOf(children));
}

TEST_F(Policies, AdjacentNodeDrawsAnArrivedChildOverItsParent) {
    start(Kind::Adjacent);
    deliverAll();
    fly(kHome, 13);
    deliver(tileAt(kHome, 13));
    render();
    // The last one drawn lies on top. The parent has to stay below it, as its other children have
    // not arrived.
    EXPECT_EQ(drawOrder(*layer).back(), tileAt(kHome, 13));
    EXPECT_TRUE(drawn(*layer).contains(tileAt(kHome, 12)));
}

TEST_F(Policies, AdjacentNodeDropsATileThatArrivesAfterItSplitWithoutDrawingIt) {
    start(Kind::Adjacent);
    const TileKey parent = tileAt(kHome, 12);
    fly(kHome, 13);
    // The test means something only if the parent's load is still open after the split, so both
    // loads are checked first.
    ASSERT_TRUE(loader->pending().contains(parent));
    ASSERT_TRUE(loader->pending().contains(tileAt(kHome, 13)));

    // The children's loads started before it arrived, so they do not hold it.
    deliver(parent);
    render();
    EXPECT_FALSE(drawn(*layer).contains(parent));
    // The tile must not be drawn in the first frame, but it is only after this second one that it
    // has to be gone from the layer.
    render();
    EXPECT_FALSE(held().contains(parent));
}

TEST_F(Policies, KeepingNodeThatOnlyZoomsInDropsFinerTilesAtOnce) {
    start(Kind::Keeping, {.zoomInOut = false});
    deliverAll();
    fly(kHome, 13);
    // Nothing of level 13 has arrived, so what is drawn are level 12 tiles kept while zooming in.
    // Zooming out keeps nothing under this option.
    EXPECT_FALSE(drawn(*layer).empty());
    fly(kHome, 11);
    EXPECT_THAT(held(), IsEmpty());
}

TEST_F(Policies, KeepingNodeDrawsWaitingTilesOnlyIfAskedTo) {
    for (const bool drawWaiting : {false, true}) {
        fly(kHome, 12);
        start(Kind::Keeping, {.drawWaitingContent = drawWaiting});
        deliverAll();
        fly(kHome, 13);
        deliver(tileAt(kHome, 13));
        render();
        EXPECT_EQ(drawn(*layer).contains(tileAt(kHome, 13)), drawWaiting);
        // In both cases the tile waits for its siblings outside the layer's content, so it can be
        // drawn without being held.
        EXPECT_FALSE(held().contains(tileAt(kHome, 13)));
        scene().removeLayer(std::exchange(layer, nullptr));
    }
}

TEST_F(Policies, TilesFromTheNetworkFadeGrowAndScaleIn) {
    using enum animation::ShapeAnimatorType;
    using graphics::material::MaterialType;

    for (const auto type : {FadeIn, GrowUp, ScaleUp}) {
        start(Kind::Keeping, {.animator = LayerFactory::CreateShapeAnimator(
                                  view(), {.type = type, .duration = 160, .endAlpha = 1})});
        // Answers the first pending tile, a different one on each call, and returns a function
        // that reads how far its animation has come.
        const auto arrive = [&](bool fromNetwork) {
            const auto shape = test::makeBoxShape({{0, 0, 0}, {1, 1, 1}});
            const auto material = std::make_shared<graphics::material::Material>();
            material->setParameter(MaterialType::DiffuseColor, {1, 1, 1, 1});
            shape->getMeshes()[0]->getRenderables()[0]->setMaterial(material);
            loader->deliver(*loader->pending().begin(), shape, fromNetwork);
            // Each of the three runs up to 1.
            return [=] {
                // A finished shape gives 1 * 1 * (1 + 0) = 1. An animation lowers a single factor,
                // so alpha 0.5 or a position of z = -0.5 both read as 0.5, and one formula serves
                // all three types.
                return material->getParameter(MaterialType::DiffuseColor).w * shape->getScale().z *
                       (1 + shape->getPosition().z);
            };
        };
        const auto downloaded = arrive(true);
        const auto cached = arrive(false);

        runFor(2 * kFrameTime);
        EXPECT_THAT(downloaded(), testing::AllOf(testing::Gt(0.05), testing::Lt(0.95)));
        // Exactly 1 from the start, since a tile that did not come from the network is shown
        // without animation.
        EXPECT_EQ(cached(), 1);
        runFor(8 * kFrameTime);
        EXPECT_EQ(downloaded(), 1);
        scene().removeLayer(std::exchange(layer, nullptr));
    }
}

TEST_F(Policies, ATileTakenAwayInMidFadeComesBackFromTheMemoryCacheOpaque) {
    const test::LogCapture log;
    sample::LoopbackServer server(sample::Protocol::Http);
    server.serve("/", {.body = "box"});
    view().getContentManager()->addTypeReader(std::make_shared<BoxReader>());
    // So long a duration that the fade has hardly begun when the tiles are taken away.
    const auto fadeIn = LayerFactory::CreateShapeAnimator(
        view(),
        {.type = animation::ShapeAnimatorType::FadeIn, .duration = 1'000'000, .endAlpha = 1});
    layer = makeLayer(Kind::Keeping, {.animator = fadeIn, .zoomInOut = true});
    layer->setContentOption({.contentType = "box", .useMemoryCache = true});
    layer->setContentManager(view().getContentManager());
    show(layer, server.url("/[z]/[y]/[x]"));

    const auto alphaOf = [](const Shape& shape) {
        const auto& material = shape->getMeshes()[0]->getRenderables()[0]->getMaterial();
        return material->getParameter(graphics::material::MaterialType::DiffuseColor).w;
    };
    const auto settle = [&] {
        return runUntil([&] {
            engine()->needDrawing();
            return held() == tilesOnScreen(12);
        });
    };
    ASSERT_TRUE(settle());
    // A copy, which outlives the reset and keeps the first shapes for the comparison below.
    const auto fading = layer->getContentTiles();
    for (const auto& [key, shape] : fading) {
        EXPECT_LT(alphaOf(shape), 0.5f);
    }

    // The shapes leave the layer, but not the memory cache.
    layer->reset();
    ASSERT_TRUE(settle());
    runFor(10 * kFrameTime);
    // Compares the requests with one load per tile, taking logged connection time-outs into
    // account, so the second round has to come from the memory cache.
    EXPECT_TRUE(test::arrivedAsLoads(server.requests().size(), test::connectionTimeOuts(log),
                                     static_cast<int>(fading.size())));
    for (const auto& [key, shape] : layer->getContentTiles()) {
        EXPECT_EQ(shape, fading.at(key));
        // The cached shape is the very object whose fade was cut short, so its alpha has to be
        // back at the full value although the animation never ran to its end.
        EXPECT_EQ(alphaOf(shape), 1.0f);
    }
}

TEST_F(Policies, AutoRemoveDropsWhatIsNotDrawnAndSwitchesOffAboveTheLayer) {
    layer = LayerFactory::CreateLayer("marks");
    layer->setMinLevel(12);
    layer->setLayerPolicy(LayerFactory::CreateAutoRemoveUnvisibleContent({}));
    show(layer);
    // One tile to keep and two to drop, each for its own reason: hidden lies at the same spot but
    // is made invisible, far is out of the camera's sight.
    const TileKey here = tileAt(kHome, 12), hidden = tileAt(kHome, 13), far = tileAt({9e4, 0}, 12);
    for (const TileKey& key : {here, hidden, far}) {
        layer->addShape(key, makeTile(key));
    }
    layer->getContentTiles()[hidden]->setVisible(false);

    render();
    EXPECT_EQ(held(), Keys{here});
    EXPECT_EQ(drawn(*layer), Keys{here});
    fly(kHome, 11);
    EXPECT_FALSE(layer->getEnable());
    EXPECT_THAT(held(), IsEmpty());
}

TEST_F(Policies, OverlayCollectsOnlyTilesWhoseGroundIsLoaded) {
    layer = factory::MapLayerFactory::CreateTerrainOverlayLayer("overlay");
    layer->setLayerPolicy(LayerFactory::CreateEmptyLayerPolicy());
    show(layer);
    deliverAll();
    const TileKey key = tileAt(kHome, 12);
    // The overlay has all its tiles by now, but only this one gets a ground tile to lie on.
    ground().getTerrainLayer()->addShape(key, makeTile(key));
    const auto renderable = layer->getContentTiles().at(key)->getMeshes()[0]->getRenderables()[0];
    // Any value other than 0 would do; it makes the return to 0 visible at the end.
    renderable->setIndexOffset(6);

    const auto collector = view().getShapeCollector("overlay");
    // Empties the collector of what earlier frames put there, so that it holds just the result of
    // the direct call.
    collector->reset();
    // The cast to a reference throws if the layer's policy is of another type, so the overlay must
    // have kept its own policy despite the empty one set above.
    dynamic_cast<TerrainOverlayPolicy&>(*layer->getPolicy()).extractVisibleShape(collector);
    EXPECT_THAT(collector->getRenderables(), testing::ElementsAre(renderable));
    EXPECT_EQ(renderable->getIndexOffset(), 0u);
}

}  // namespace
}  // namespace zarvo::scene::layer::policy
