/*
 * Covers the managers that hand out shape, route and dim screen layers together with their styles.
 * The ring functions are static and are tested without a view. The other tests follow a layer from
 * its creation through removal or the release of its manager, when pointers that callers still
 * hold must go on answering. Whether a layer is drawn is read from the passes of the view's effect
 * technique, where its internal scene layers are listed by id and order.
 */
#include <functional>
#include <map>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/LogCapture.h"
#include "tests/support/MapViewTest.h"
#include "zarvo/app/api/MapDimScreenManager.h"
#include "zarvo/app/api/MapRouteManager.h"
#include "zarvo/app/api/MapVectorManager.h"
#include "zarvo/app/api/route/RouteLayer.h"
#include "zarvo/app/api/route/style/RouteStyle.h"
#include "zarvo/app/api/shape/DimScreenLayer.h"
#include "zarvo/app/api/shape/VectorLayer.h"
#include "zarvo/app/api/shape/style/ShapeStyle.h"
#include "zarvo/app/config/ViewInfoData.h"
#include "zarvo/app/factory/ViewInfoFactory.h"
#include "zarvo/graphics/effect/IEffectPass.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api {
namespace {

void expectRing(const std::vector<Vector2f>& ring, const std::vector<Vector2f>& expected) {
    // A wrong size ends only this helper, not the calling test, and keeps the loop from reading
    // past the shorter ring.
    ASSERT_EQ(ring.size(), expected.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        EXPECT_NEAR(ring[i].x, expected[i].x, 1e-6) << i;
        EXPECT_NEAR(ring[i].y, expected[i].y, 1e-6) << i;
    }
}

TEST(ShapeRings, StartWhereTheyEndAndRunTheWayAsked) {
    // Four segments make five points, as the first is repeated to close the ring. It starts at (0,
    // radius), and with y pointing up direction 1 runs counterclockwise. The comparison allows for
    // the tiny rests that sine and cosine leave where a zero is expected.
    expectRing(MapVectorManager::getCirclePoints({.radius = 1, .count = 4, .direction = 1}),
               {{0, 1}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}});
    expectRing(MapVectorManager::getCirclePoints({.radius = 2, .count = 4, .direction = 0}),
               {{0, 2}, {2, 0}, {0, -2}, {-2, 0}, {0, 2}});
    // With no segments there is no ring at all, not even the starting point.
    EXPECT_TRUE(MapVectorManager::getCirclePoints({.radius = 1, .count = 0}).empty());

    // The rectangle is centred on the origin, so width 2 and height 4 reach from (-1, -2) to (1,
    // 2). Direction 0 runs counterclockwise here, with y pointing up, whereas for circles it runs
    // clockwise.
    expectRing(MapVectorManager::getRectanglePoints({.width = 2, .height = 4, .direction = 0}),
               {{-1, -2}, {1, -2}, {1, 2}, {-1, 2}, {-1, -2}});
    expectRing(MapVectorManager::getRectanglePoints({.width = 2, .height = 4, .direction = 1}),
               {{-1, -2}, {-1, 2}, {1, 2}, {1, -2}, {-1, -2}});
}

class ContentManagers : public test::MapViewTest {};

TEST_F(ContentManagers, KeepTheFirstOfAnIdAnswerAStandInForOthersAndReleaseWhatTheyRemove) {
    auto& shapes = manager<MapVectorManager>();
    const auto layer = shapes.addLayer({.id = "roads", .zOrder = 5});
    // The id decides: the layer that exists comes back, and the second description does not
    // replace it.
    EXPECT_EQ(shapes.addLayer({.id = "roads", .zOrder = 9}), layer);
    const auto standIn = shapes.getLayer("unknown");
    ASSERT_TRUE(standIn);
    EXPECT_NE(standIn, layer);
    EXPECT_EQ(standIn->getId(), "");
    EXPECT_EQ(shapes.getLayer("other"), standIn);
    shapes.removeLayer("unknown");
    shapes.removeLayer("roads");
    // The pointer held here keeps the object alive, but removal has released it.
    EXPECT_FALSE(layer->isInitialize());
    EXPECT_EQ(shapes.getLayer("roads"), standIn);
    EXPECT_TRUE(standIn->isInitialize());

    const shape::style::PolygonStyleDatas fill{.id = "fill", .styles = {{}}};
    const auto style = shapes.addPolygonStyle(fill);
    EXPECT_EQ(shapes.addPolygonStyle(fill), style);
    shapes.removePolygonStyle("fill");
    EXPECT_FALSE(style->isInitialize());
    EXPECT_NE(shapes.getPolygonStyle("fill"), style);

    auto& routes = manager<MapRouteManager>();
    const auto trips = routes.addLayer({.id = "trips"});
    EXPECT_EQ(routes.addLayer({.id = "trips", .zOrder = 1}), trips);
    EXPECT_TRUE(trips->isEnable());
    EXPECT_EQ(routes.getLayer("unknown")->getId(), "");
    const route::style::RouteStyleDatas line{.id = "line", .styles = {{}}};
    const auto routeStyle = routes.addRouteStyle(line);
    EXPECT_EQ(routes.addRouteStyle(line), routeStyle);
    routes.removeRouteStyle("line");
    EXPECT_FALSE(routeStyle->isInitialize());
}

TEST_F(ContentManagers, ReleasedManagersAndTheLayersTheyHandedOutAnswerNeutrallyAndTellOnce) {
    auto& routes = manager<MapRouteManager>();
    auto& shapes = manager<MapVectorManager>();
    auto& dim = manager<MapDimScreenManager>();
    const auto trips = routes.addLayer({.id = "trips"});
    bool built = false;
    const auto route = trips->addRoute({.id = "r"}, [&] { built = true; });
    // The route is built while frames run, so this waits for it. Only then does the release below
    // meet a finished route.
    ASSERT_TRUE(runUntil([&] { return built; }));
    const auto roads = shapes.addLayer({.id = "roads"});
    const auto dimLayer = dim.getDimScreenLayer();
    // Capturing starts after the set-up, so the counts at the end cover only what is logged from
    // the release on.
    const test::LogCapture log;
    // Only the managers are released. The view lives on, and the test keeps its pointers to the
    // layers and the route.
    routes.release();
    shapes.release();
    dim.release();

    const auto routeStandIn = routes.addLayer({.id = "more"});
    ASSERT_TRUE(routeStandIn);
    EXPECT_EQ(routeStandIn, routes.getLayer("trips"));
    EXPECT_TRUE(routes.addRouteStyle({.id = "line", .styles = {{}}}));
    const auto shapeStandIn = shapes.addLayer({.id = "more"});
    ASSERT_TRUE(shapeStandIn);
    EXPECT_TRUE(shapes.addPolygonStyle({.id = "fill", .styles = {{}}}));
    EXPECT_TRUE(shapes.addPolylineStyle({.id = "stroke", .styles = {{}}}));
    // Unlike the other two, this manager goes on handing out the layer it made.
    EXPECT_EQ(dim.getDimScreenLayer(), dimLayer);

    int callbacks = 0;
    for (route::RouteLayer* layer : {trips.get(), routeStandIn.get()}) {
        EXPECT_TRUE(layer->addRoute({.id = "q"}, [&] { ++callbacks; }));
        layer->removeRoute("r", [&] { ++callbacks; });
        layer->clearAllRoutes();
        layer->setVisible(false);
    }
    route->changeDataAndStyle({}, {});
    // The three layers are of different types, so each is cast to the common base to fit into one
    // list.
    for (shape::VectorLayerBase* layer : {static_cast<shape::VectorLayerBase*>(roads.get()),
                                          static_cast<shape::VectorLayerBase*>(shapeStandIn.get()),
                                          static_cast<shape::VectorLayerBase*>(dimLayer.get())}) {
        layer->removePolygon("p", [&] { ++callbacks; });
        layer->removePolyline("l", [&] { ++callbacks; });
        layer->showAllShapes();
        layer->hideAllPolygons();
        // Showing a released layer has no effect, as the next check confirms.
        layer->setVisible(true);
        EXPECT_FALSE(layer->isVisible());
    }
    dimLayer->setDimColor(image::Color(0xFF0000FF));
    dim.clearAllShapes();
    // Two route layers with one removal each and three shape layers with two removals each make
    // eight callbacks, all of them before another frame has run.
    EXPECT_EQ(callbacks, 2 + 6) << "a removal from a released layer has nothing left to wait for";

    // One line for each released object that was called, naming the first call.
    for (const char* first :
         {"map_route_manager is released: addLayer", "map_vector_manager is released: addLayer",
          "object \"trips\" is released: addRoute", "object \"\" is released: addRoute",
          "object \"r\" is released: changeDataAndStyle",
          "object \"roads\" is released: removePolygon",
          "object \"highlight_on_dim_screen\" is released: removePolygon"}) {
        EXPECT_EQ(log.count(first), 1) << first;
    }
}

TEST_F(ContentManagers, RemovingAShapeCallsBackAndDrawsTheNextFrameEvenForAnUnknownId) {
    const auto layer = manager<MapVectorManager>().addLayer({.id = "roads"});
    // Runs frames until one has nothing to draw. The limit of 200 lets a view that never rests
    // fail the test instead of hanging it.
    const auto idle = [&] {
        for (int i = 0; i < 200; ++i) {
            if (!frame()) return true;
        }
        return false;
    };
    int callbacks = 0;
    for (const auto& remove : std::vector<std::function<void()>>{
             [&] { layer->removePolygon("none", [&] { ++callbacks; }); },
             [&] { layer->removePolyline("none", [&] { ++callbacks; }); },
         }) {
        // The view must be at rest first, or a frame still owed to earlier work would pass for the
        // one that the removal asks for.
        ASSERT_TRUE(idle());
        remove();
        EXPECT_TRUE(frame());
    }
    EXPECT_EQ(callbacks, 2);
}

TEST_F(ContentManagers, DimScreenIsMadeOnFirstUseAndStaysHiddenUntilSwitchedOn) {
    auto& dim = manager<MapDimScreenManager>();
    const auto& scene = *view().getSceneManager();
    const auto layers = scene.getLayers().size();
    // Clearing must not create the layer, so the scene keeps its number of layers until the layer
    // is asked for.
    dim.clearAllShapes();
    EXPECT_EQ(scene.getLayers().size(), layers);

    const auto layer = dim.getDimScreenLayer();
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->getId(), "highlight_on_dim_screen");
    EXPECT_TRUE(layer->isEnable());
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(dim.getDimScreenLayer(), layer);
    EXPECT_GT(scene.getLayers().size(), layers);

    layer->setVisible(true);
    // Clearing the shapes also hides the layer that was just switched on.
    dim.clearAllShapes();
    EXPECT_FALSE(layer->isVisible());

    // Being enabled follows the view, while being visible is the layer's own switch. Showing the
    // view again therefore enables the layer but leaves it hidden.
    view().setVisible(false);
    EXPECT_FALSE(layer->isEnable());
    view().setVisible(true);
    EXPECT_TRUE(layer->isEnable());
    EXPECT_FALSE(layer->isVisible());
}

TEST_F(ContentManagers, RouteLayersDrawLinesAndPatternsInTheRoutePassesAtTheirZOrders) {
    const auto passes = view().getEffectTechnique()->getPasses("route");
    // Both passes are needed below: the first takes the lines and the second the patterns.
    ASSERT_GE(passes.size(), 2u);
    const auto ordersIn = [](const graphics::effect::IEffectPass& pass) {
        std::map<std::string, int> orders;
        for (const auto& info : pass.getLayerInfos()) {
            orders[info.name] = info.order;
        }
        return orders;
    };
    // The pass may already list other layers, so the later check counts from here: two layers
    // added and one removed leave one more than before.
    const auto linesBefore = ordersIn(*passes[0]).size();

    auto& routes = manager<MapRouteManager>();
    const auto low = routes.addLayer({.id = "low", .zOrder = 1});
    const auto high = routes.addLayer({.id = "high", .zOrder = 2});
    for (const auto& layer : {low, high}) {
        // A layer that is missing from its pass makes at() throw, which fails the test as well.
        EXPECT_EQ(ordersIn(*passes[0]).at(layer->getInternalLayer()->getId()), layer->getZOrder());
        EXPECT_EQ(ordersIn(*passes[1]).at(layer->getPatternLayer()->getId()), layer->getZOrder());
        EXPECT_FALSE(ordersIn(*passes[0]).contains(layer->getPatternLayer()->getId()));
    }

    // The ids are copied now because removing the layer releases it, and they are needed
    // afterwards to show that it has left both passes.
    const std::string lowLines = low->getInternalLayer()->getId();
    const std::string lowPatterns = low->getPatternLayer()->getId();
    routes.removeLayer("low");
    EXPECT_EQ(ordersIn(*passes[0]).size(), linesBefore + 1);
    EXPECT_FALSE(ordersIn(*passes[0]).contains(lowLines));
    EXPECT_FALSE(ordersIn(*passes[1]).contains(lowPatterns));
    EXPECT_TRUE(ordersIn(*passes[1]).contains(high->getPatternLayer()->getId()));
}

TEST_F(ContentManagers, LayersAddedToAHiddenViewDrawInTheTechniqueItHasWhenShown) {
    view().setVisible(false);
    const auto route = manager<MapRouteManager>().addLayer({.id = "trip"});
    const auto shape = manager<MapVectorManager>().addLayer({.id = "roads"});
    const auto dim = manager<MapDimScreenManager>().getDimScreenLayer();
    EXPECT_FALSE(route->isEnable());
    EXPECT_FALSE(shape->isEnable());
    EXPECT_FALSE(dim->isEnable());

    const auto before = view().getEffectTechnique();
    const config::ViewInfoData data{.viewInfoName = "map", .isService = true};
    // Makes the view anew while it is hidden, which gives it another technique. Had the technique
    // stayed the same, the checks below would prove nothing, hence the assertion.
    engine()->makeView(&view(), factory::CreateMapViewInfo(data, engine()->getAppInfo()));
    ASSERT_NE(view().getEffectTechnique(), before);
    // Showing the view enables the layers. They must now enter the passes of the current technique
    // and not those of the one they were added under.
    view().setVisible(true);

    const auto drawnIn = [&](const std::string& passName, const scene::layer::ILayer& layer) {
        for (const auto& pass : view().getEffectTechnique()->getPasses(passName)) {
            for (const auto& info : pass->getLayerInfos()) {
                if (info.name == layer.getId()) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(drawnIn("route", *route->getInternalLayer()));
    EXPECT_TRUE(drawnIn("vector", *shape->getInternalLayer()));
    EXPECT_TRUE(drawnIn("dim_screen", *dim->getInternalLayer()));
}

}  // namespace
}  // namespace zarvo::app::api
