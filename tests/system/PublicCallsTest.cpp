/*
 * Tries calls of the map library's public interface with unusable values, out of range values and
 * removed handles, and checks that each such call answers with exactly one log line, or in one
 * case with an exception. A table pairs a member with a bad value, a lambda that makes the call on
 * a fixture holding one item of each kind, and the expected wording; shorter lists of calls on
 * removed handles are expanded into more rows of the same form. A parameterized test walks the
 * joined table by index, so a row's position is its identity and its test name. For each row a new
 * fixture is set up, the log capture starts, the call runs, the host settles, and only then are
 * the lines counted. Rows may therefore destroy what they use, but they lean on the names and IDs
 * that the fixture gives its items, since those are spelled out in the answers.
 */
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/HostTest.h"
#include "tests/support/LogCapture.h"

using namespace zarvo::openapi;

namespace zarvo::test {
namespace {

// The good place that rows pair with bad values. The camera, the POI and the polygon of the
// fixture all sit here, so a row that uses it leaves its other argument as the one thing to
// complain about.
constexpr MapPoint kPlace{127.0, 37.5};
// A second good place, 0.001 away from kPlace in both coordinates. Paths, routes and outlines that
// need more than one distinct point take it as their other end.
constexpr MapPoint kNear{127.001, 37.501};
// NaN compares false with everything, so a plain range check of the form "below the least or above
// the most" lets it through. The rows with it prove that a call tests for finiteness as well as
// for range.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Finite but out of range: the second coordinate, 91, is past the 90 degrees where latitude ends,
// while 127 is the same as in kPlace. Answers print it as "(127, 91) lies off the map", which
// keeps this kind of bad place apart from the non-finite kind below.
const MapPoint kOffTheMap{127.0, 91};
// Only the first coordinate is NaN, so answers print "(nan, 37.5)". The good second coordinate
// shows that one non-finite half is enough for a refusal.
const MapPoint kNaNPlace{kNaN, 37.5};
// Four bytes, one for each channel of a single pixel, which is the length that the 1 by 1 size
// given to fromRGBA below calls for. Change the size and this array together.
constexpr std::uint8_t kBlackPixel[] = {0, 0, 0, 255};
// Kept as an optional because image fields and setters are given it as it is. The rows that build
// lists of frames dereference it as *kDot, so it has to hold an image by the time they run.
const std::optional<UIImage> kDot = UIImage::fromRGBA(1, 1, kBlackPixel);

/// One item of each kind, on an empty map over `kPlace`, for the calls of the table to be tried on.
class PublicCalls : public HostTest {
public:
    using ConfigServer::appInfo;
    using TestHost::container;
    using TestHost::controller;
    using TestHost::map;

protected:
    // Sets up the items in order of dependence: camera, styles, layers, then the items on those
    // layers. Googletest builds a new fixture for each test, so a row may remove a layer or the
    // whole view without harm to the next row. The IDs given here (pin, places, cafe, zones, zone,
    // trips, lods, trip, mark, note) appear in the expected answers or in the calls of the table,
    // so renaming one means changing the rows too.
    PublicCalls() {
        // Level 15 with the two zeros is a sound camera, and the rows for moveCamera repeat these
        // numbers with one of them spoiled.
        map().moveCamera(CameraUpdate::makeWithTarget(kPlace, 15, 0, 0, map()));
        settle();
        labels = map().getLabelManager();
        // The style goes in before the POI that names it. The last row of the table shows what
        // happens otherwise: the POI is added, draws nothing, and the log gets a line about it.
        labels->addPoiStyle({.styleID = "pin"});
        layer = labels->addLabelLayer({.layerID = "places"});
        // The ID "cafe" and the layer's "places" are what the POI answers print, as in "refused
        // for POI cafe of layer places".
        poi = layer->addPoi({.itemID = "cafe", .styleID = "pin"}, kPlace);
        shapes = map().getShapeManager()->addShapeLayer("zones", 10001);
        routes = map().getRouteManager()->addRouteLayer("trips", 1);
        lods = labels->addLodLabelLayer({.layerID = "lods"});
        // The polygon has a base position on the map and an outline given as offsets from it. Bad
        // places and bad offsets are therefore tried separately in the rows: basePosition for the
        // one, exteriorRing for the other.
        PolygonShapeOptions circle{.shapeID = "zone", .basePosition = kPlace};
        circle.polygons.emplace_back();
        circle.polygons.back().exteriorRing = Primitives::getCirclePoints(20);
        zone = shapes->addPolygonShape(circle);
        // One style with one look, 4 wide. The set must exist before the route below names it, and
        // a row further down counts on it holding exactly one style, because its answer says "the
        // 1 style of style set".
        map().getRouteManager()->addRouteStyleSet(
            {.styleSetID = "trip", .styles = {{{{.width = 4}}}}});
        // No route ID is given here, so rows that need the ID ask the route for it with routeID(),
        // and their answers stop at "refused for route" without spelling out a name.
        route = routes->addRoute({.styleID = "trip", .segments = {{.points = {kPlace, kNear}}}});
        // The sprite is added to its layer at once. Later changes to it are therefore checked at
        // updateGui, whereas sprites that a row makes for itself are checked at addSpriteGui.
        sprite = SpriteGui::create("mark");
        map().getGuiManager()->spriteGuiLayer()->addSpriteGui(sprite);
        // The window is created but deliberately not added to the info window layer. The
        // removeInfoWindow row depends on that: it expects to hear that no window of the layer has
        // the name "note".
        window = InfoWindow::create("note");
        // Settles again now that the items are in. The test body makes its LogCapture after this
        // constructor has returned, so the set-up is over before the counting starts.
        settle();
    }

public:
    /// The map view, held by the host after the controller has removed it.
    std::shared_ptr<ZarvoMap> removedMap() {
        // The pointer has to be fetched before the removal, because afterwards the controller has
        // no view of that name to hand out. The result keeps the removed map alive, so a caller
        // must store it for as long as it uses the map or wants the removed map to exist; rows do
        // so with a local named held even where they never read it.
        auto held = controller().getView<ZarvoMap>(TestHost::kMapName);
        controller().removeView(TestHost::kMapName);
        return held;
    }

    // Public, like the fields below, because the lambdas of the table are not members of the
    // fixture and reach its items through a PublicCalls reference.
    std::shared_ptr<LabelManager> labels;
    std::shared_ptr<LabelLayer> layer;
    // The fixture's own share of the POI. Removing "cafe" from the layer, or the layer itself,
    // leaves this handle valid to dereference, which is what lets a row call a POI that has been
    // removed.
    std::shared_ptr<Poi> poi;
    std::shared_ptr<LodLabelLayer> lods;
    // Layer "zones". Rows remove it through the shape manager and then go on calling it through
    // this pointer, so the object outlives its place on the map.
    std::shared_ptr<ShapeLayer> shapes;
    // Polygon "zone" of layer "zones". It also serves as the Shape argument in the calls of Poi
    // that take a shape.
    std::shared_ptr<PolygonShape> zone;
    std::shared_ptr<Route> route;
    std::shared_ptr<RouteLayer> routes;
    std::shared_ptr<SpriteGui> sprite;
    // Not on any layer until a row adds it, see the constructor. A row that adds it and starts a
    // movement also takes it off again.
    std::shared_ptr<InfoWindow> window;
};

/// A public member tried with a bad value of one of its kinds.
struct Row {
    /// The member, as the installed header declares it: "Class::member".
    const char* member;
    /// The bad value, as the row's trace shows it.
    const char* value;
    // Runs once per test on a fresh fixture. It returns nothing, so a check of the call's result
    // is made inside it with EXPECT or ASSERT; a failing ASSERT leaves the lambda only, and the
    // test body still goes on to count the log lines.
    std::function<void(PublicCalls&)> call;
    /// What the one warning or line of the answer says.
    std::string answer;
};

/// A call of a layer, of the dim screen or of an animator, named as the installed header declares
/// it.
template <class... Target>
struct HandleCall {
    // Must contain "::", since callOf cuts the name there to build the expected answer.
    const char* member;
    // Takes the targets by reference and leaves it to allRows to remove the item first. The
    // template arguments fix which targets a list gets: the list for removed POIs takes the POI, a
    // second POI and a shape, the others mostly the handle alone.
    std::function<void(Target&...)> call;
};

/// The name of the call in a warning: "showPolygonShapes" of "ShapeLayer::showPolygonShapes".
std::string callOf(const char* member) {
    // Skips past the first "::". For "ShapeLayer::showPolygonShapes" find gives 10, and 10 + 2 =
    // 12 is where "showPolygonShapes" begins. A name without "::" would not fail: npos + 2 wraps
    // round to 1, and the result would just lack its first letter.
    const std::string_view name(member);
    return std::string(name.substr(name.find("::") + 2));
}

// Each is tried on the layer places after its removal.
const HandleCall<LabelLayer> kLabelLayerCalls[] = {
    {"BasicLabelLayer::setZOrder", [](LabelLayer& layer) { layer.setZOrder(3); }},
    {"LabelLayer::hidePois", [](LabelLayer& layer) { layer.hidePois({"cafe"}); }},
    {"LabelLayer::showPois", [](LabelLayer& layer) { layer.showPois({"cafe"}); }},
    {"LabelLayer::removePoi", [](LabelLayer& layer) { layer.removePoi("cafe"); }},
    {"LabelLayer::removePois", [](LabelLayer& layer) { layer.removePois({"cafe"}); }},
    {"LabelLayer::hideWaveTexts", [](LabelLayer& layer) { layer.hideWaveTexts({"river"}); }},
    {"LabelLayer::showWaveTexts", [](LabelLayer& layer) { layer.showWaveTexts({"river"}); }},
    {"LabelLayer::removeWaveText", [](LabelLayer& layer) { layer.removeWaveText("river"); }},
    {"LabelLayer::removeWaveTexts", [](LabelLayer& layer) { layer.removeWaveTexts({"river"}); }},
};

// Each is tried on the layer lods after its removal.
const HandleCall<LodLabelLayer> kLodLayerCalls[] = {
    {"LodLabelLayer::hideLodPois", [](LodLabelLayer& layer) { layer.hideLodPois({"far"}); }},
    {"LodLabelLayer::showLodPois", [](LodLabelLayer& layer) { layer.showLodPois({"far"}); }},
    {"LodLabelLayer::removeLodPoi", [](LodLabelLayer& layer) { layer.removeLodPoi("far"); }},
    {"LodLabelLayer::removeLodPois", [](LodLabelLayer& layer) { layer.removeLodPois({"far"}); }},
};

// Each is tried on the POI cafe after its removal.
const HandleCall<Poi, const Poi, const Shape> kRemovedPoiCalls[] = {
    {"BasicPoi::addBadges",
     [](Poi& poi, const Poi&, const Shape&) { poi.addBadges({{.badgeID = "b", .image = kDot}}); }},
    {"BasicPoi::hideBadge", [](Poi& poi, const Poi&, const Shape&) { poi.hideBadge("b"); }},
    {"BasicPoi::hideStyleBadge",
     [](Poi& poi, const Poi&, const Shape&) { poi.hideStyleBadge("dot"); }},
    {"BasicPoi::removeBadge", [](Poi& poi, const Poi&, const Shape&) { poi.removeBadge("b"); }},
    {"BasicPoi::setRank", [](Poi& poi, const Poi&, const Shape&) { poi.setRank(9); }},
    {"BasicPoi::showBadge", [](Poi& poi, const Poi&, const Shape&) { poi.showBadge("b"); }},
    {"Poi::removeShareTransformWithShape",
     [](Poi& poi, const Poi&, const Shape& shape) { poi.removeShareTransformWithShape(shape); }},
    {"Poi::sharePositionWithPoi",
     [](Poi& poi, const Poi& other, const Shape&) { poi.sharePositionWithPoi(other); }},
    {"Poi::removeSharePositionWithPoi",
     [](Poi& poi, const Poi& other, const Shape&) { poi.removeSharePositionWithPoi(other); }},
    {"Poi::shareTransformWithPoi",
     [](Poi& poi, const Poi& other, const Shape&) { poi.shareTransformWithPoi(other); }},
    {"Poi::removeShareTransformWithPoi",
     [](Poi& poi, const Poi& other, const Shape&) { poi.removeShareTransformWithPoi(other); }},
};

// Each is tried on a layer that has been removed.
const HandleCall<ShapeLayer> kShapeLayerCalls[] = {
    {"ShapeLayer::showPolygonShapes", [](ShapeLayer& layer) { layer.showPolygonShapes({"zone"}); }},
    {"ShapeLayer::hidePolygonShapes", [](ShapeLayer& layer) { layer.hidePolygonShapes({"zone"}); }},
    {"ShapeLayer::removePolygonShape", [](ShapeLayer& layer) { layer.removePolygonShape("zone"); }},
    {"ShapeLayer::removePolygonShapes",
     [](ShapeLayer& layer) { layer.removePolygonShapes(ShapeIDs{"zone"}); }},
    {"ShapeLayer::showMapPolygonShapes",
     [](ShapeLayer& layer) { layer.showMapPolygonShapes({"zone"}); }},
    {"ShapeLayer::hideMapPolygonShapes",
     [](ShapeLayer& layer) { layer.hideMapPolygonShapes({"zone"}); }},
    {"ShapeLayer::removeMapPolygonShape",
     [](ShapeLayer& layer) { layer.removeMapPolygonShape("zone"); }},
    {"ShapeLayer::removeMapPolygonShapes",
     [](ShapeLayer& layer) { layer.removeMapPolygonShapes(ShapeIDs{"zone"}); }},
    {"ShapeLayer::showPolylineShapes",
     [](ShapeLayer& layer) { layer.showPolylineShapes({"zone"}); }},
    {"ShapeLayer::hidePolylineShapes",
     [](ShapeLayer& layer) { layer.hidePolylineShapes({"zone"}); }},
    {"ShapeLayer::removePolylineShape",
     [](ShapeLayer& layer) { layer.removePolylineShape("zone"); }},
    {"ShapeLayer::removePolylineShapes",
     [](ShapeLayer& layer) { layer.removePolylineShapes(ShapeIDs{"zone"}); }},
    {"ShapeLayer::showMapPolylineShapes",
     [](ShapeLayer& layer) { layer.showMapPolylineShapes({"zone"}); }},
    {"ShapeLayer::hideMapPolylineShapes",
     [](ShapeLayer& layer) { layer.hideMapPolylineShapes({"zone"}); }},
    {"ShapeLayer::removeMapPolylineShape",
     [](ShapeLayer& layer) { layer.removeMapPolylineShape("zone"); }},
    {"ShapeLayer::removeMapPolylineShapes",
     [](ShapeLayer& layer) { layer.removeMapPolylineShapes(ShapeIDs{"zone"}); }},
};

// Each is tried on the dim screen of a view that has been removed.
const HandleCall<DimScreen> kDimScreenCalls[] = {
    {"DimScreen::showHighlightPolygonShapes",
     [](DimScreen& dim) { dim.showHighlightPolygonShapes({"nosuch"}); }},
    {"DimScreen::hideHighlightPolygonShapes",
     [](DimScreen& dim) { dim.hideHighlightPolygonShapes({"nosuch"}); }},
    {"DimScreen::showHighlightMapPolygonShapes",
     [](DimScreen& dim) { dim.showHighlightMapPolygonShapes({"nosuch"}); }},
    {"DimScreen::hideHighlightMapPolygonShapes",
     [](DimScreen& dim) { dim.hideHighlightMapPolygonShapes({"nosuch"}); }},
    {"DimScreen::removeHighlightPolygonShape",
     [](DimScreen& dim) { dim.removeHighlightPolygonShape("nosuch"); }},
    {"DimScreen::removeHighlightPolygonShapes",
     [](DimScreen& dim) { dim.removeHighlightPolygonShapes(ShapeIDs{"nosuch"}); }},
    {"DimScreen::removeHighlightMapPolygonShape",
     [](DimScreen& dim) { dim.removeHighlightMapPolygonShape("nosuch"); }},
    {"DimScreen::removeHighlightMapPolygonShapes",
     [](DimScreen& dim) { dim.removeHighlightMapPolygonShapes(ShapeIDs{"nosuch"}); }},
};

// Each is given the removed polygon `zone`, or a null shape of its kind.
const HandleCall<ShapeAnimator, const std::shared_ptr<PolygonShape>> kShapeAnimatorCalls[] = {
    {"ShapeAnimator::addPolygonShape",
     [](ShapeAnimator& animator, const std::shared_ptr<PolygonShape>& zone) {
         // This call and addPolygonShapes are the two of the list that use the polygon they are
         // handed. allRows removes it from its layer first, so they meet a shape that is not null
         // but no longer on the map.
         animator.addPolygonShape({zone});
     }},
    {"ShapeAnimator::addPolygonShapes",
     [](ShapeAnimator& animator, const std::shared_ptr<PolygonShape>& zone) {
         // The outer braces are the list and the inner ones its single entry, which is why the
         // answer counts "1 of 1 entries". The call for a single shape above is expected to answer
         // in the same words, as if it were a list of one.
         animator.addPolygonShapes({{zone}});
     }},
    {"ShapeAnimator::addMapPolygonShape",
     [](ShapeAnimator& animator, const std::shared_ptr<PolygonShape>&) {
         // Ignores the polygon, which is of another kind, and passes an empty pointer of its own
         // kind. The expected answer then ends in "it is null" instead of naming a shape.
         animator.addMapPolygonShape(std::shared_ptr<MapPolygonShape>{});
     }},
    {"ShapeAnimator::addMapPolygonShapes",
     [](ShapeAnimator& animator, const std::shared_ptr<PolygonShape>&) {
         // The list itself is not empty: it has one entry, and that entry is null. An empty list
         // would give the call nothing to pass over and so no line to count.
         animator.addMapPolygonShapes({std::shared_ptr<MapPolygonShape>{}});
     }},
    {"ShapeAnimator::addPolylineShape",
     [](ShapeAnimator& animator, const std::shared_ptr<PolygonShape>&) {
         // The pointer is spelled with its full type, so the argument is plainly a null polyline
         // and not a bare nullptr that could match something else.
         animator.addPolylineShape(std::shared_ptr<PolylineShape>{});
     }},
    {"ShapeAnimator::addPolylineShapes",
     [](ShapeAnimator& animator, const std::shared_ptr<PolygonShape>&) {
         animator.addPolylineShapes({std::shared_ptr<PolylineShape>{}});
     }},
    {"ShapeAnimator::addMapPolylineShape",
     [](ShapeAnimator& animator, const std::shared_ptr<PolygonShape>&) {
         animator.addMapPolylineShape(std::shared_ptr<MapPolylineShape>{});
     }},
    {"ShapeAnimator::addMapPolylineShapes",
     [](ShapeAnimator& animator, const std::shared_ptr<PolygonShape>&) {
         // The last of the null cases. A new kind of shape needs a pair like these, and unless its
         // call begins with "addPolygonShape" allRows will label it as a null shape and expect the
         // null wording.
         animator.addMapPolylineShapes({std::shared_ptr<MapPolylineShape>{}});
     }},
};

// Every public member that takes a value, each with the bad values of its kinds.
// scripts/check-calls fails on a member of the installed headers that this table lacks.
const std::vector<Row>& rows() {
    // Built once, at the first call, and never changed, so references to its rows stay valid. The
    // wording tells three outcomes apart: "refused" means that the call did not take the value,
    // "stands for it" means that the nearest limit was used instead, and "passed over, the rest
    // added" means that a list was taken without its bad entries. An answer may be just a part of
    // the line, but it must be enough to match one line and no more. Indices such as "point 1"
    // count from 0.
    static const std::vector<Row> kRows{
        // The map view: places, margins, positions, levels, weights, view rectangles.
        {"ZarvoMap::moveCamera", "a target off the map",
         [](PublicCalls& t) {
             // Everything but the target repeats the fixture's camera, so the target alone can be
             // the reason for the refusal.
             t.map().moveCamera(CameraUpdate::makeWithTarget(kOffTheMap, 15, 0, 0, t.map()));
         },
         "moveCamera refused on view map: the camera update is unsound: its target"},
        {"ZarvoMap::moveCamera", "a NaN tilt",
         [](PublicCalls& t) {
             // Here the fourth argument, the tilt, is the bad one. A NaN has no nearest limit, so
             // the whole update is refused, unlike the tilt in the next row.
             t.map().moveCamera(CameraUpdate::makeWithTarget(kPlace, 15, 0, kNaN, t.map()));
         },
         "moveCamera refused on view map: the camera update is unsound: its tilt, nan rad, is "
         "not finite"},
        {"ZarvoMap::moveCamera", "a tilt of 3 rad",
         [](PublicCalls& t) {
             // 3 rad is finite and merely too large, so the answer has no "refused" in it. Compare
             // the NaN tilt above, where the same member turns the update down.
             t.map().moveCamera(CameraUpdate::makeWithTarget(kPlace, 15, 0, 3, t.map()));
         },
         "moveCamera on view map: the tilt 3 rad lies above the most the camera takes"},
        {"ZarvoMap::animateCamera", "a NaN target",
         [](PublicCalls& t) {
             // The same unsound target check as in moveCamera, reached through the animated call
             // with default options. The answer must begin with the name of the call that was
             // made, not with moveCamera.
             t.map().animateCamera(CameraUpdate::makeWithTarget(kNaNPlace, 15, 0, 0, t.map()), {});
         },
         "animateCamera refused on view map: the camera update is unsound: its target"},
        {"ZarvoMap::resetCameraOrientation", "a removed view",
         [](PublicCalls& t) {
             // Held for the whole lambda: the call below needs a live object even though the
             // controller no longer has the view.
             const auto held = t.removedMap();
             // The one thing to watch here is the name in the answer: it is animateCamera, not the
             // member the row is for. If resetCameraOrientation came to report under its own name,
             // this row would find no line.
             held->resetCameraOrientation({});
         },
         "animateCamera refused on view map: the view has been removed"},
        {"ZarvoMap::canShow", "no points",
         [](PublicCalls& t) { EXPECT_FALSE(t.map().canShow({}, 15)); },
         "canShow refused on view map: it has 0 points"},
        {"ZarvoMap::canShow", "a NaN weight",
         [](PublicCalls& t) {
             // Both places are good and the level is the usual one, so only the third argument,
             // the weight, can be at fault. The call must also return false, which is checked
             // apart from the log line.
             EXPECT_FALSE(t.map().canShow({kPlace, kNear}, 15, kNaN));
         },
         "canShow refused on view map: its weight, nan"},
        {"ZarvoMap::canShow", "a place off the map",
         [](PublicCalls& t) {
             // The bad place comes second so that the answer has to say "point 1". A call that
             // stopped after checking the first point would pass a list like this one.
             EXPECT_FALSE(t.map().canShow({kPlace, kOffTheMap}, 15));
         },
         "canShow refused on view map: point 1 (127, 91) lies off the map"},
        {"ZarvoMap::heightAtLevel", "level 99",
         [](PublicCalls& t) { (void)t.map().heightAtLevel(99); },
         "heightAtLevel on view map: the level asked for, level 99, lies outside the levels"},
        {"ZarvoMap::setMargins", "an infinite margin",
         [](PublicCalls& t) { t.map().setMargins({.left = kInf}); },
         "setMargins refused on view map: its left margin, inf points, is not finite"},
        {"ZarvoMap::setMargins", "a NaN margin",
         [](PublicCalls& t) { t.map().setMargins({.right = kNaN}); },
         "setMargins refused on view map: its right margin, nan points, is not finite"},
        {"ZarvoMap::setMargins", "a margin of -1e9",
         [](PublicCalls& t) { t.map().setMargins({.bottom = -1e9}); },
         "setMargins refused on view map: its bottom margin, -1e+09 points, is negative"},
        {"ZarvoMap::setMargins", "a removed view",
         [](PublicCalls& t) {
             // A left margin of 10 is a sound value, so the refusal can only come from the removal
             // of the view.
             const auto held = t.removedMap();
             held->setMargins({.left = 10});
         },
         "setMargins refused on view map: the view has been removed"},
        {"ZarvoMap::setCompassPosition", "a NaN position",
         [](PublicCalls& t) {
             // Both coordinates are NaN, and the answer prints both: "(nan, nan)". The first
             // argument is left at its default because the position is what is being tried.
             t.map().setCompassPosition({}, {kNaN, kNaN});
         },
         "setCompassPosition refused on view map: the compass's position (nan, nan)"},
        {"ZarvoMap::setScaleBarPosition", "an infinite position",
         [](PublicCalls& t) {
             // One infinite coordinate beside a sound 0 is enough. The answer prints the pair as
             // it was given, "(inf, 0)".
             t.map().setScaleBarPosition({}, {kInf, 0});
         },
         "setScaleBarPosition refused on view map: the scale bar's position (inf, 0)"},
        {"ViewBase::setViewRect", "a NaN size",
         [](PublicCalls& t) {
             // A size with only its width spoiled. The answer shows both halves, "nan x 100
             // points", so it can be matched without knowing which half was tested first.
             t.map().setViewRect({.size = {kNaN, 100}});
         },
         "setViewRect refused for map: its size, nan x 100 points, is not finite"},
        {"ViewBase::setViewRect", "a negative size",
         [](PublicCalls& t) {
             // Finite but below zero, so this reaches the sign check and not the finiteness check
             // of the row above, and the answer says "is negative".
             t.map().setViewRect({.size = {-5, 100}});
         },
         "setViewRect refused for map: its size, -5 x 100 points, is negative"},
        {"ZarvoMap::setBuildingScale", "a NaN scale",
         [](PublicCalls& t) { t.map().setBuildingScale(std::numeric_limits<float>::quiet_NaN()); },
         "setBuildingScale refused on view map: its scale, nan, is not finite"},
        {"ZarvoMap::setBuildingScale", "a scale of 3",
         [](PublicCalls& t) { t.map().setBuildingScale(3); },
         "setBuildingScale on view map: its scale, 3, lies above the most it takes, 1, and "
         "stands for it"},
        {"ZVController::setInitConfigCount", "a negative count",
         [](PublicCalls& t) { t.controller().setInitConfigCount(-1); },
         "setInitConfigCount refused: its count, -1, is negative; the count stays"},
        {"ZVController::setMapConfigs", "an empty name",
         [](PublicCalls& t) {
             // Two entries: the first is named like the host's map, the second is default made and
             // so has an empty view name. That gives "1 of 2 entries passed over" and "entry 1",
             // the rest being taken.
             t.controller().setMapConfigs({{.viewName = TestHost::kMapName}, {}});
         },
         "setMapConfigs: 1 of 2 entries passed over, the rest taken; entry 1: its view name is "
         "empty"},
        {"ZVViewContainer::ZVViewContainer", "a NaN frame, then startEngine",
         [](PublicCalls&) {
             // A second container beside the host's, which keeps its bundle, folders and device.
             const auto container = std::make_shared<ZVViewContainer>(CGRect{.size = {kNaN, 100}});
             // The controller is a local that uses the second container, so nothing in this row
             // touches the fixture's controller or map. The container itself accepts the NaN
             // width; the complaint is due later, at startEngine.
             bridge::ZVController controller(container);
             // initEngine has to come before startEngine, and it is not expected to answer for the
             // bad size. Only the line from startEngine is counted.
             controller.initEngine();
             // The refusal must show in the return value too, so that a host that reads no log
             // still learns that the engine did not start.
             EXPECT_FALSE(controller.startEngine());
         },
         "startEngine refused: the container's size, nan x 100 points"},
        {"ZVController::resizeSubView", "a NaN size",
         [](PublicCalls& t) {
             // The view is a good one and only the new size is bad, with NaN in both halves. The
             // answer names the view, "for map", by its view name.
             t.controller().resizeSubView(t.map(), {.size = {kNaN, kNaN}});
         },
         "resizeSubView refused for map: its size, nan x nan points, is not finite"},
        {"ZVController::addView", "a place off the map",
         [](PublicCalls& t) {
             // The name "second" is not the fixture's, so the refusal cannot be about a name
             // already in use. The result and the log line are checked separately: failed here,
             // and the reason in the answer.
             EXPECT_EQ(t.controller().addView(
                           MapviewInfo{.viewName = "second", .defaultPosition = kOffTheMap}),
                       AddViewResult::failed);
         },
         "addView refused for second: its default position (127, 91) lies off the map"},

        // POIs: places, offsets, angles, texts.
        {"LabelLayer::addPoi", "a NaN place",
         [](PublicCalls& t) { EXPECT_FALSE(t.layer->addPoi({.styleID = "pin"}, kNaNPlace)); },
         "is not finite"},
        {"Poi::setPosition", "a place off the map",
         [](PublicCalls& t) { t.poi->setPosition(kOffTheMap); },
         "setPosition refused for POI cafe in layer places: its position (127, 91) lies off"},
        {"Poi::moveAt", "a NaN place", [](PublicCalls& t) { t.poi->moveAt(kNaNPlace, 100); },
         "moveAt refused for POI cafe in layer places: its position (nan, 37.5) is not finite"},
        {"Poi::moveOnPath", "a place off the map",
         [](PublicCalls& t) {
             // The path starts at a good place and leaves the map at index 1. The whole movement
             // is refused, not just its last leg.
             t.poi->moveOnPath({kPlace, kOffTheMap}, 100);
         },
         "moveOnPath refused for POI cafe in layer places: point 1 (127, 91) lies off the map"},
        {"Poi::moveAndRotateOnPath", "a NaN base angle",
         [](PublicCalls& t) {
             // The path is sound, so the base angle is the only candidate. A further row for this
             // member spoils the corner radius instead, which is reported in slightly different
             // words ("in layer" and not "of layer").
             t.poi->moveAndRotateOnPath({kPlace, kNear}, kNaN, 100);
         },
         "moveAndRotateOnPath refused for POI cafe of layer places: its base angle, nan rad"},
        {"Poi::setOrientation", "a NaN angle", [](PublicCalls& t) { t.poi->setOrientation(kNaN); },
         "setOrientation refused for POI cafe of layer places: its orientation, nan rad"},
        {"Poi::rotateAt", "an infinite angle", [](PublicCalls& t) { t.poi->rotateAt(kInf, 100); },
         "rotateAt refused for POI cafe of layer places: its orientation, inf rad"},
        {"Poi::setPixelOffset", "a NaN offset",
         [](PublicCalls& t) {
             // A pixel offset is not a place on the map, so it has no range to leave and the check
             // is for finiteness.
             t.poi->setPixelOffset({kNaN, 0});
         },
         "setPixelOffset refused for POI cafe of layer places: its pixel offset (nan, 0)"},
        {"BasicPoi::changeTextAndStyle", "a text that is not UTF-8",
         [](PublicCalls& t) { t.poi->changeTextAndStyle({{.text = "caf\xE9"}}, "pin"); },
         "changeTextAndStyle refused for POI cafe of layer places: its text 0 stops being UTF-8"},
        {"BasicPoi::addBadge", "a NaN offset",
         [](PublicCalls& t) {
             // The badge has an image, so that its offset is the only thing wrong with it. Its ID,
             // "o", is the last word of the expected answer.
             t.poi->addBadge({.badgeID = "o", .image = kDot, .offset = {kNaN, 0}});
         },
         "addBadge refused for POI cafe of layer places: badge o"},

        {"LabelLayer::addPois", "a NaN place among good ones",
         [](PublicCalls& t) {
             // Three places share the one set of options. The NaN in the middle is dropped and the
             // good ones on either side are kept: 2 POIs come back and the line says "1 of 3" and
             // "entry 1".
             EXPECT_EQ(t.layer->addPois({}, {kPlace, kNaNPlace, kNear}).size(), 2);
         },
         "addPois in layer places: 1 of 3 entries passed over, the rest added; entry 1: "
         "position (nan, 37.5) is not finite"},
        {"LabelLayer::addPoisOptions", "a place off the map among good ones",
         [](PublicCalls& t) {
             // Options and places are matched by position, so entry 0 is the first options with
             // kOffTheMap. It is left out, entry 1 with kNear goes in, and the result has size 1.
             EXPECT_EQ(t.layer->addPoisOptions({{}, {}}, {kOffTheMap, kNear}).size(), 1);
         },
         "addPoisOptions in layer places: 1 of 2 entries passed over, the rest added; entry 0: "
         "position (127, 91) lies off the map"},
        {"LabelLayer::addWaveText", "a NaN point",
         [](PublicCalls& t) {
             // No item ID is given, so the answer can speak of the layer only. The text and the
             // first point are good; the second point is the bad one.
             EXPECT_FALSE(t.layer->addWaveText({.text = "river", .points = {kPlace, kNaNPlace}}));
         },
         "addWaveText refused in layer places: point 1 (nan, 37.5) is not finite"},
        {"LabelLayer::addWaveText", "a text that is not UTF-8",
         [](PublicCalls& t) {
             // 0x80 is a continuation byte, which cannot begin a character in UTF-8. The text
             // therefore fails at its first byte, hence "at byte 0".
             EXPECT_FALSE(t.layer->addWaveText({.text = "\x80", .points = {kPlace, kNear}}));
         },
         "addWaveText refused in layer places: its text stops being UTF-8 at byte 0"},
        {"LodLabelLayer::addLodPoi", "a place off the map",
         [](PublicCalls& t) { EXPECT_FALSE(t.lods->addLodPoi({}, kOffTheMap)); },
         "addLodPoi refused in layer lods: its position (127, 91) lies off the map"},
        {"LodLabelLayer::addLodPoisOptions", "a text that is not UTF-8",
         [](PublicCalls& t) {
             // 0xC0 never occurs in well-formed UTF-8. It stands in text 0 of entry 0, and the
             // answer carries both indices, while entry 1 has no texts and is added, giving a
             // result of size 1.
             EXPECT_EQ(
                 t.lods->addLodPoisOptions({{.texts = {{.text = "\xC0"}}}, {}}, {kPlace, kNear})
                     .size(),
                 1);
         },
         "addLodPoisOptions in layer lods: 1 of 2 entries passed over, the rest added; entry 0: "
         "its text 0 stops being UTF-8 at byte 0"},
        {"LodLabelLayer::addLodPois", "a NaN place among good ones",
         [](PublicCalls& t) {
             // The bad place is first here and last or in the middle elsewhere, so skipping an
             // entry must not end the loop over the list.
             EXPECT_EQ(t.lods->addLodPois({}, {kNaNPlace, kNear}).size(), 1);
         },
         "addLodPois in layer lods: 1 of 2 entries passed over"},

        // Names and IDs: empty, or not UTF-8.
        {"LabelManager::addLabelLayer", "an empty ID",
         [](PublicCalls& t) { EXPECT_FALSE(t.labels->addLabelLayer({.layerID = ""})); },
         "addLabelLayer refused for a layer: its ID is empty; nothing is added"},
        {"LabelManager::addLodLabelLayer", "an ID that is not UTF-8",
         [](PublicCalls& t) { EXPECT_FALSE(t.labels->addLodLabelLayer({.layerID = "\xFF"})); },
         "addLodLabelLayer refused for a layer: its ID stops being UTF-8 at byte 0"},
        {"ShapeManager::addShapeLayer", "an empty ID",
         [](PublicCalls& t) { EXPECT_FALSE(t.map().getShapeManager()->addShapeLayer("", 1)); },
         "addShapeLayer refused for a layer: its ID is empty"},
        {"RouteManager::addRouteLayer", "an ID that is not UTF-8",
         [](PublicCalls& t) { EXPECT_FALSE(t.map().getRouteManager()->addRouteLayer("a\xC3", 1)); },
         "addRouteLayer refused for a layer: its ID stops being UTF-8 at byte 1"},
        {"LabelManager::addPoiStyle", "an empty ID",
         [](PublicCalls& t) { t.labels->addPoiStyle({}); },
         "addPoiStyle refused for a style: its ID is empty"},
        {"LabelManager::addWaveTextStyle", "an empty ID",
         [](PublicCalls& t) { t.labels->addWaveTextStyle({}); },
         "addWaveTextStyle refused for a style: its ID is empty"},
        {"ShapeOwner::addPolygonStyleSet", "an empty ID",
         [](PublicCalls& t) { t.map().getShapeManager()->addPolygonStyleSet({}); },
         "addPolygonStyleSet refused for a style set: its ID is empty"},
        {"ShapeManager::addPolylineStyleSet", "an ID that is not UTF-8",
         [](PublicCalls& t) {
             // The ID breaks at byte 0, and since an ID like this cannot be printed, the answer
             // says "for a style set" without a name.
             t.map().getShapeManager()->addPolylineStyleSet({.styleSetID = "\x80"});
         },
         "addPolylineStyleSet refused for a style set: its ID stops being UTF-8 at byte 0"},
        {"RouteManager::addRouteStyleSet", "an empty ID",
         [](PublicCalls& t) { t.map().getRouteManager()->addRouteStyleSet({}); },
         "addRouteStyleSet refused for a style set: its ID is empty"},
        {"SpriteGui::create", "an empty name, then addSpriteGui",
         [](PublicCalls& t) {
             // create takes the empty name without a word; the check is made when the sprite is
             // added. The row's member is create all the same, because that is where the bad value
             // is handed in.
             t.map().getGuiManager()->spriteGuiLayer()->addSpriteGui(SpriteGui::create(""));
         },
         "addSpriteGui refused for a sprite: its name is empty; nothing is added"},
        {"InfoWindowLayer::addInfoWindow", "a name that is not UTF-8",
         [](PublicCalls& t) {
             // 0xE9 announces a character of three bytes, but a plain "t" follows, so decoding
             // stops at byte 0 and not at the last byte.
             const auto window = InfoWindow::create("\xE9t\xE9");
             // A good position is set first, so that the name is the only reason left to refuse
             // the window.
             window->setPosition(kPlace);
             t.map().getGuiManager()->infoWindowLayer()->addInfoWindow(window);
         },
         "addInfoWindow refused for an info window: its name stops being UTF-8 at byte 0"},

        {"RouteLayer::removeRoute", "an ID that names nothing",
         [](PublicCalls& t) { t.routes->removeRoute("nosuch"); },
         "removeRoute refused in layer trips: no route has the ID \"nosuch\"; nothing is removed"},
        {"RouteManager::removeRouteLayer", "an ID that names nothing",
         [](PublicCalls& t) { t.map().getRouteManager()->removeRouteLayer("nosuch"); },
         "removeRouteLayer refused: no route layer has the ID \"nosuch\"; nothing is removed"},
        {"ShapeManager::removeShapeLayer", "an ID that is not UTF-8",
         [](PublicCalls& t) { t.map().getShapeManager()->removeShapeLayer("\xFE"); },
         "removeShapeLayer refused: no shape layer has the ID a name that is not UTF-8"},
        {"SpriteGuiLayer::removeSpriteGui", "a name that names nothing",
         [](PublicCalls& t) {
             t.map().getGuiManager()->spriteGuiLayer()->removeSpriteGui("nosuch");
         },
         "removeSpriteGui refused: no sprite of the layer has the name \"nosuch\"; nothing is "
         "removed"},
        {"InfoWindowLayer::removeInfoWindow", "a window the layer does not hold",
         [](PublicCalls& t) {
             // The fixture's window was never added, so its own handle serves as a window that the
             // layer does not hold. The answer identifies it by name, "note".
             t.map().getGuiManager()->infoWindowLayer()->removeInfoWindow(t.window);
         },
         "removeInfoWindow refused: no info window of the layer has the name \"note\""},
        {"ZarvoMap::changeViewInfoName", "an empty name",
         [](PublicCalls& t) { t.map().changeViewInfoName(""); },
         "changeViewInfoName refused on view map: the configuration's name is empty"},
        {"WaveText::changeTextAndStyle", "a text that is not UTF-8",
         [](PublicCalls& t) {
             // The wave text has to be added soundly first, because the call under test is one on
             // its handle. Its ID, "river", is then part of the expected answer.
             const auto wave = t.layer->addWaveText(
                 {.itemID = "river", .text = "river", .points = {kPlace, kNear}});
             // Without this check a failed addition would go on to dereference a null handle. It
             // ends the lambda, and the count in the test body then reports the missing line as
             // well.
             ASSERT_TRUE(wave);
             // 0xF0 0x9F is the start of a character of four bytes that is cut off after two. The
             // whole character counts as broken, so the answer points at its start, byte 0.
             wave->changeTextAndStyle("\xF0\x9F", "");
         },
         "changeTextAndStyle refused for wave text river of layer places: its text stops being "
         "UTF-8 at byte 0"},

        // Styles: colours and numbers.
        {"LabelManager::addPoiStyle", "a NaN anchor point",
         [](PublicCalls& t) {
             // The style is sound apart from the first half of its anchor point. The index in
             // "look 0" is the place in styles, which is how the answer leads to the bad value in
             // a style with many looks.
             t.labels->addPoiStyle(
                 {.styleID = "odd", .styles = {{.iconStyle = {.anchorPoint = {kNaN, 0.5}}}}});
         },
         "addPoiStyle refused for style odd: its look 0's anchor point (nan, 0.5) is not finite; "
         "nothing is added"},
        {"LabelManager::addPoiStyle", "a font colour that is not finite",
         [](PublicCalls& t) {
             PoiTextLineStyle line{.textStyle = {.fontColor = {0, kInf, 0, 1}}};
             t.labels->addPoiStyle(
                 {.styleID = "odd",
                  .styles = {{.textStyle = PoiTextStyle{.textLineStyles = {line}}}}});
         },
         "addPoiStyle refused for style odd: its look 0's text line 0's font colour (0, inf, 0, "
         "1) is not finite"},
        {"LabelManager::addWaveTextStyle", "a NaN stroke colour",
         [](PublicCalls& t) {
             // Tries the stroke colour and leaves the font colour at its default, so the two
             // colours of a text style are seen to be checked separately.
             t.labels->addWaveTextStyle(
                 {.styleID = "wave", .styles = {{.textStyle = {.strokeColor = {kNaN, 0, 0, 1}}}}});
         },
         "addWaveTextStyle refused for style wave: its look 0's stroke colour (nan, 0, 0, 1)"},
        {"ShapeOwner::addPolygonStyleSet", "a NaN colour",
         [](PublicCalls& t) {
             // A set holds styles and a style holds looks, one for each level entry, so the answer
             // needs two indices: "style 0's look 0's colour".
             PolygonStyleSet set{.styleSetID = "odd"};
             set.addStyle({.styles = {PerLevelPolygonStyle{.color = {kNaN, 0, 0, 1}}}});
             t.map().getShapeManager()->addPolygonStyleSet(set);
         },
         "addPolygonStyleSet refused for style set odd: its style 0's look 0's colour (nan, 0, 0, "
         "1) is not finite; nothing is added"},
        {"ShapeOwner::addPolygonStyleSet", "a NaN stroke colour on the dim screen",
         [](PublicCalls& t) {
             // The same member as in the row before, this time reached through the dim screen and
             // not the shape manager. The NaN is in the fourth channel, so a check that stopped at
             // the first three would miss it.
             PolygonStyleSet set{.styleSetID = "odd"};
             set.addStyle({.styles = {PerLevelPolygonStyle{.strokeColor = {0, 0, 0, kNaN}}}});
             t.map().dimScreen()->addPolygonStyleSet(set);
         },
         "addPolygonStyleSet refused for style set odd: its style 0's look 0's stroke colour"},
        {"ShapeManager::addPolylineStyleSet", "an infinite body colour",
         [](PublicCalls& t) {
             // Negative infinity, which a check against an upper limit alone would accept. The
             // answer keeps the sign: "(-inf, 0, 0, 1)".
             PolylineStyleSet set{.styleSetID = "odd"};
             set.addStyle({.styles = {PerLevelPolylineStyle{.bodyColor = {-kInf, 0, 0, 1}}}});
             t.map().getShapeManager()->addPolylineStyleSet(set);
         },
         "addPolylineStyleSet refused for style set odd: its style 0's look 0's body colour "
         "(-inf, 0, 0, 1) is not finite"},
        {"RouteManager::addRouteStyleSet", "a NaN colour",
         [](PublicCalls& t) {
             // Follows the polygon and polyline cases with the route's own types, since each kind
             // of style set has its own class and add call here.
             RouteStyleSet set{.styleSetID = "odd"};
             set.addStyle({.styles = {PerLevelRouteStyle{.color = {kNaN, 0, 0, 1}}}});
             t.map().getRouteManager()->addRouteStyleSet(set);
         },
         "addRouteStyleSet refused for style set odd: its style 0's look 0's colour (nan, 0, 0, "
         "1) is not finite; nothing is added"},
        {"RouteManager::addRouteStyleSet", "a NaN pattern distance",
         [](PublicCalls& t) {
             // The set has a pattern and no style, so the path to the value is a single index,
             // "pattern 0". The pattern has an image, which leaves its distance as the only bad
             // part.
             RouteStyleSet set{.styleSetID = "odd"};
             set.addPattern({.pattern = kDot, .distance = std::numeric_limits<float>::quiet_NaN()});
             t.map().getRouteManager()->addRouteStyleSet(set);
         },
         "addRouteStyleSet refused for style set odd: its pattern 0's distance, nan, is not "
         "finite"},

        // Shapes and routes: places, segments and angles.
        {"Shape::setOrientation", "a NaN angle",
         [](PublicCalls& t) { t.zone->setOrientation(kNaN); },
         "setOrientation refused for shape zone: its orientation, nan rad, is not finite"},
        {"MovableShape::setPosition", "a place off the map",
         [](PublicCalls& t) { t.zone->setPosition(kOffTheMap); },
         "setPosition refused for shape zone: its position (127, 91) lies off the map"},
        {"BasicShape::changeStyleAndData", "a NaN offset",
         [](PublicCalls& t) {
             // One polygon whose points are offsets from the shape's position, so a non-finite
             // value is called an "offset" here and not a "point".
             std::vector<Polygon> outline(1);
             // The second of the three offsets is bad, giving "polygon 0's offset 1 (nan, 1)".
             // Three offsets make a proper outline, so the shape cannot be refused for having too
             // few.
             outline[0].exteriorRing = {{0, 0}, {kNaN, 1}, {1, 1}};
             t.zone->changeStyleAndData("", outline);
         },
         "changeStyleAndData refused for shape zone: polygon 0's offset 1 (nan, 1) is not finite"},
        {"ShapeLayer::addPolygonShapes", "a NaN base position among good ones",
         [](PublicCalls& t) {
             // Starts with two equal, sound options; the loop then gives both an outline. Only
             // after that is one of them spoiled, so the two differ in nothing but the base
             // position.
             std::vector<PolygonShapeOptions> options(2,
                                                      PolygonShapeOptions{.basePosition = kNear});
             for (auto& option : options) {
                 option.polygons.emplace_back();
                 option.polygons.back().exteriorRing = Primitives::getCirclePoints(20);
             }
             // Spoils entry 1 alone. Entry 0 is expected to be added, so the result has size 1 and
             // the answer reads "1 of 2 entries passed over".
             options[1].basePosition = kNaNPlace;
             EXPECT_EQ(t.shapes->addPolygonShapes(options).size(), 1);
         },
         "addPolygonShapes in layer zones: 1 of 2 entries passed over, the rest added; entry 1: "
         "its base position (nan, 37.5) is not finite"},
        {"ShapeLayer::addPolylineShapes", "a polyline of one point",
         [](PublicCalls& t) {
             // One point is finite and on the map, yet there is no line to draw through it. This
             // is a refusal for having too little, where the rows around it have bad numbers.
             // Nothing is added, so the result must be empty although the answer still uses the
             // words "the rest added".
             EXPECT_TRUE(
                 t.shapes->addPolylineShapes({{.polylines = {{.line = {{0, 0}}}}}}).empty());
         },
         "addPolylineShapes in layer zones: 1 of 1 entries passed over, the rest added; entry 0: "
         "it has no outline to draw"},
        {"ShapeLayer::addMapPolylineShapes", "a place off the map",
         [](PublicCalls& t) {
             // Points on the map are given as places, so the range of the map applies to them,
             // which it does not for offsets.
             EXPECT_TRUE(
                 t.shapes->addMapPolylineShapes({{.polylines = {{.line = {kPlace, kOffTheMap}}}}})
                     .empty());
         },
         "addMapPolylineShapes in layer zones: 1 of 1 entries passed over"},
        {"DimScreen::addHighlightPolygonShapes", "a NaN offset",
         [](PublicCalls& t) {
             PolygonShapeOptions hole{.basePosition = kPlace};
             hole.polygons.emplace_back();
             // The hole is a list of one entry with a bad offset in the middle. The result of the
             // call is cast away because the log line is all that this row looks at.
             hole.polygons.back().exteriorRing = {{0, 0}, {kNaN, 5}, {5, 5}};
             (void)t.map().dimScreen()->addHighlightPolygonShapes({hole});
         },
         "addHighlightPolygonShapes on the dim screen: 1 of 1 entries passed over"},
        {"ShapeLayer::addMapPolygonShapes", "a NaN place",
         [](PublicCalls& t) {
             std::vector<MapPolygonShapeOptions> options(1);
             options[0].polygons.emplace_back();
             // The bad place is the third, so "point 2". The two good ones before it make sure
             // that the check goes on to the end of the ring.
             options[0].polygons[0].exteriorRing = {kPlace, kNear, kNaNPlace};
             EXPECT_TRUE(t.shapes->addMapPolygonShapes(options).empty());
         },
         "addMapPolygonShapes in layer zones: 1 of 1 entries passed over, the rest added; entry 0: "
         "polygon 0's point 2 (nan, 37.5) is not finite"},
        {"DimScreen::addHighlightPolygonShape", "a NaN base position",
         [](PublicCalls& t) {
             // The outline is sound and the base position is not. The call for one shape says
             // "refused", while the one for a list above says "1 of 1 entries passed over".
             PolygonShapeOptions hole{.basePosition = kNaNPlace};
             hole.polygons.emplace_back();
             hole.polygons.back().exteriorRing = Primitives::getCirclePoints(20);
             EXPECT_FALSE(t.map().dimScreen()->addHighlightPolygonShape(hole));
         },
         "addHighlightPolygonShape refused on the dim screen: its base position (nan, 37.5) is "
         "not finite"},
        {"DimScreen::addHighlightMapPolygonShape", "a place off the map",
         [](PublicCalls& t) {
             MapPolygonShapeOptions hole;
             hole.polygons.emplace_back();
             // Shapes made of places have no base position, so their points are the only places to
             // check. The ring leaves the map at index 2.
             hole.polygons[0].exteriorRing = {kPlace, kNear, kOffTheMap};
             EXPECT_FALSE(t.map().dimScreen()->addHighlightMapPolygonShape(hole));
         },
         "addHighlightMapPolygonShape refused on the dim screen: polygon 0's point 2 (127, 91) "
         "lies off the map"},
        {"DimScreen::addHighlightMapPolygonShapes", "a place off the map",
         [](PublicCalls& t) {
             std::vector<MapPolygonShapeOptions> holes(1);
             holes[0].polygons.emplace_back();
             // The same ring as in the row for a single shape, now inside a list, to show that the
             // list call reports in the counting form and not as a refusal.
             holes[0].polygons[0].exteriorRing = {kPlace, kNear, kOffTheMap};
             (void)t.map().dimScreen()->addHighlightMapPolygonShapes(holes);
         },
         "addHighlightMapPolygonShapes on the dim screen: 1 of 1 entries passed over"},
        {"ShapeLayer::addPolylineShape", "a NaN offset",
         [](PublicCalls& t) {
             EXPECT_FALSE(t.shapes->addPolylineShape(
                 {.basePosition = kPlace, .polylines = {{.line = {{0, 0}, {kInf, 1}}}}}));
         },
         "polyline 0's offset 1 (inf, 1) is not finite"},
        {"ShapeLayer::addMapPolygonShape", "a place off the map",
         [](PublicCalls& t) {
             MapPolygonShapeOptions options;
             options.polygons.emplace_back();
             options.polygons[0].exteriorRing = {kPlace, kNear, kOffTheMap};
             EXPECT_FALSE(t.shapes->addMapPolygonShape(options));
         },
         "polygon 0's point 2 (127, 91) lies off the map"},
        {"ShapeLayer::addMapPolylineShape", "a NaN place",
         [](PublicCalls& t) {
             // The first place is the bad one, which makes the answer say "point 0".
             EXPECT_FALSE(
                 t.shapes->addMapPolylineShape({.polylines = {{.line = {kNaNPlace, kNear}}}}));
         },
         "polyline 0's point 0 (nan, 37.5) is not finite"},
        {"Route::changeStyleAndData", "a place off the map",
         [](PublicCalls& t) {
             // The route exists and "trip" is a style set that the fixture added, so the style
             // cannot be the cause. The answer names the segment first and the point within it
             // second.
             t.route->changeStyleAndData("trip", {{.points = {kPlace, kOffTheMap}}});
         },
         "segment 0's point 1 (127, 91) lies off the map"},
        {"ShapeLayer::addPolygonShape", "a NaN base position",
         [](PublicCalls& t) {
             PolygonShapeOptions options{.basePosition = kNaNPlace};
             options.polygons.emplace_back();
             options.polygons.back().exteriorRing = Primitives::getCirclePoints(20);
             EXPECT_FALSE(t.shapes->addPolygonShape(options));
         },
         "is not finite"},
        {"RouteLayer::addRoute", "a segment off the map",
         [](PublicCalls& t) {
             // Like the change of an existing route above, but for a new one: the call must also
             // return nothing, so that no half-made route is left in the caller's hands.
             EXPECT_FALSE(t.routes->addRoute({.segments = {{.points = {kPlace, kOffTheMap}}}}));
         },
         "segment 0's point 1 (127, 91) lies off the map"},

        // Handles of removed items, and of items whose layer or view is removed. Those of labels
        // answer so once the refusals of calls on removed POIs and wave texts are in.
        {"Shape::show", "a removed shape",
         [](PublicCalls& t) {
             // The order is the point of the row: the shape is taken off its layer first, and the
             // fixture's handle is used afterwards. The handle still points at a live object,
             // which answers instead of acting.
             t.shapes->removePolygonShape("zone");
             t.zone->show();
         },
         "show refused for shape zone: it or its layer has been removed"},
        {"MovableShape::setPosition", "a shape of a removed layer",
         [](PublicCalls& t) {
             // Removes the layer and leaves the shape alone. The answer is the same as for a
             // removed shape, "it or its layer has been removed", so a caller cannot tell the two
             // cases apart by it.
             t.map().getShapeManager()->removeShapeLayer("zones");
             // kNear is a sound place, so no complaint about the position can take the place of
             // the one about the removal.
             t.zone->setPosition(kNear);
         },
         "setPosition refused for shape zone: it or its layer has been removed"},
        {"BasicShape::changeStyleAndData", "a shape of a removed view",
         [](PublicCalls& t) {
             // Keeps the removed map alive during the call. The answer here differs from that of a
             // removed layer: it names the view, "its view map has been removed".
             const auto held = t.removedMap();
             t.zone->changeStyleAndData("", {});
         },
         "changeStyleAndData refused for shape zone: its view map has been removed"},
        {"Shape::setOrientation", "a removed shape",
         [](PublicCalls& t) {
             t.shapes->removePolygonShape("zone");
             t.zone->setOrientation(1);
         },
         "setOrientation refused for shape zone: it or its layer has been removed"},
        {"Route::show", "a removed route",
         [](PublicCalls& t) {
             // The ID is read from the route because the fixture did not choose one. This has to
             // happen in the same statement as the removal or before it, while the route is still
             // on its layer.
             t.routes->removeRoute(t.route->routeID());
             t.route->show();
         },
         "show refused for route"},
        {"Route::setZOrder", "a route of a removed layer",
         [](PublicCalls& t) {
             // Route and layer are separate handles in the fixture, so the route can still be
             // called after the manager has dropped the layer.
             t.map().getRouteManager()->removeRouteLayer("trips");
             t.route->setZOrder(3);
         },
         "setZOrder refused for route"},
        {"Route::changeStyleAndData", "a route of a removed view",
         [](PublicCalls& t) {
             // The new data is sound, so only the removal can be answered. The expected part is
             // the tail of the line, since the route's ID stands in front of it.
             const auto held = t.removedMap();
             t.route->changeStyleAndData("", {{.points = {kPlace, kNear}}});
         },
         "in layer trips: its view map has been removed"},
        {"SpriteGui::setPosition", "a sprite of a removed view",
         [](PublicCalls& t) {
             // Sprites are held by the view's gui layer, so removing the view is how this row
             // makes the handle stale. The position itself is good.
             const auto held = t.removedMap();
             t.sprite->setPosition({3, 4});
         },
         "setPosition refused for sprite mark: its view map has been removed"},
        {"GuiBase::setZOrder", "a sprite of a removed view",
         [](PublicCalls& t) {
             const auto held = t.removedMap();
             t.sprite->setZOrder(4);
         },
         "setZOrder refused for sprite mark: its view map has been removed"},

        // Widgets: positions, angles, colours.
        {"SpriteGui::setPosition", "a NaN position",
         [](PublicCalls& t) {
             t.sprite->setPosition({kNaN, 0});
         },
         "setPosition refused for sprite mark: its position (nan, 0) is not finite"},
        {"SpriteGui::setOrientation", "an infinite angle",
         [](PublicCalls& t) { t.sprite->setOrientation(kInf); },
         "setOrientation refused for sprite mark: its orientation, inf rad, is not finite"},
        {"SpriteGuiLayer::addSpriteGui", "a NaN background colour",
         [](PublicCalls& t) {
             // The colour is set while the sprite is on no layer, and nothing is answered yet. The
             // check of the whole sprite comes with addSpriteGui.
             const auto other = SpriteGui::create("other");
             // A colour set on the sprite itself belongs to its own root component, which the
             // answer calls "main"; another row reaches the same component through main().
             other->setBgColor({kNaN, 0, 0, 1});
             t.map().getGuiManager()->spriteGuiLayer()->addSpriteGui(other);
         },
         "addSpriteGui refused for sprite other: its component main's background colour (nan, "
         "0, 0, 1) is not finite; nothing is added"},
        {"SpriteGui::setBgColor", "a NaN colour, then updateGui",
         [](PublicCalls& t) {
             // This sprite is already on its layer, so the setter only stores the colour and
             // updateGui is where the tree is checked again. Without the call to updateGui there
             // would be no line to count.
             t.sprite->setBgColor({0, kNaN, 0, 1});
             t.sprite->updateGui();
         },
         "updateGui refused for sprite mark: its component main's background colour"},
        {"SpriteGui::setSplitLineColor", "an infinite colour, then updateGui",
         [](PublicCalls& t) {
             t.sprite->setSplitLineColor({0, 0, kInf, 1});
             t.sprite->updateGui();
         },
         "updateGui refused for sprite mark: its component main's split line colour"},
        {"GuiLayout::setBgColor", "a NaN colour, then addSpriteGui",
         [](PublicCalls& t) {
             // Builds a tree of its own and leaves the fixture's sprite out of it, so the only bad
             // value in the tree is the one in this row.
             const auto other = SpriteGui::create("other");
             const auto list = GuiLayout::create("list");
             // Only the fourth channel is NaN. The answer names the component by its ID, "list",
             // which shows that the check goes down from the root into the children.
             list->setBgColor({0, 0, 0, kNaN});
             other->addChild(list);
             t.map().getGuiManager()->spriteGuiLayer()->addSpriteGui(other);
         },
         "addSpriteGui refused for sprite other: its component list's background colour"},
        {"GuiText::addText", "a font colour that is not finite, then addSpriteGui",
         [](PublicCalls& t) {
             const auto other = SpriteGui::create("other");
             const auto words = GuiText::create("words");
             // The bad colour is inside the style of one text of a component that may have
             // several, hence "text 0's font colour" after the component's ID.
             words->addText("hello", {.fontColor = {kNaN, 0, 0, 1}});
             other->addChild(words);
             t.map().getGuiManager()->spriteGuiLayer()->addSpriteGui(other);
         },
         "addSpriteGui refused for sprite other: its component words's text 0's font colour"},
        {"GuiText::updateText", "a text that is not UTF-8, then updateGui",
         [](PublicCalls& t) {
             // The text is good when it is added and goes bad only afterwards, so this row tries
             // updateText and not addText.
             const auto words = GuiText::create("words");
             words->addText("hello", {});
             t.sprite->addChild(words);
             // The first argument is the index of the text to replace. 0xC3 begins a character of
             // two bytes, and the second is not there.
             words->updateText(0, "\xC3");
             // Hands the changed tree over for checking. The change above was made to a child that
             // is already part of the sprite, so the sprite has to be the one that is updated.
             t.sprite->updateGui();
         },
         "updateGui refused for sprite mark: its component words's text 0 stops being UTF-8"},
        {"InfoWindow::setBodyOffset", "a NaN offset",
         [](PublicCalls& t) {
             // The window is on no layer, and yet the setter is expected to answer at once. This
             // differs from the colours of sprites, which wait for addSpriteGui or updateGui.
             t.window->setBodyOffset({0, kNaN});
         },
         "setBodyOffset refused for info window note: its body offset (0, nan) is not finite"},
        {"InfoWindow::setPosition", "a place off the map",
         [](PublicCalls& t) { t.window->setPosition(kOffTheMap); },
         "setPosition refused for info window note: its position (127, 91) lies off the map"},
        {"InfoWindow::moveAt", "a NaN place",
         [](PublicCalls& t) { t.window->moveAt(kNaNPlace, 100); },
         "moveAt refused for info window note: its position (nan, 37.5) is not finite"},
        {"DimScreen::setColor", "a NaN channel",
         [](PublicCalls& t) {
             // Three other channels are outside 0 to 1 as well. The answer must be the refusal for
             // the NaN, and it must be the one that is given; the next row has the same numbers
             // without the NaN.
             t.map().dimScreen()->setColor({kNaN, 2, -1, 5});
         },
         "setColor refused for the dim screen: its colour (nan, 2, -1, 5) is not finite"},
        {"DimScreen::setColor", "channels beyond 0 to 1",
         [](PublicCalls& t) {
             // With every channel finite, the same out of range values no longer lead to
             // "refused". The line prints them as they were given, 2, -1 and 5.
             t.map().dimScreen()->setColor({0, 2, -1, 5});
         },
         "setColor for the dim screen: its colour (0, 2, -1, 5) has channels outside 0 to 1"},
        {"DimScreen::setColor", "a removed view",
         [](PublicCalls& t) {
             // The dim screen is reached through the removed map, so the map must be held. The
             // colour is sound, and the answer names the dim screen as well as the view.
             const auto held = t.removedMap();
             held->dimScreen()->setColor({0, 0, 0, 0.5});
         },
         "setColor of the dim screen refused on view map: the view has been removed"},

        // Handles of removed POIs, wave texts and label layers, and names that name nothing.
        {"BasicPoi::addBadges", "a badge at a NaN offset",
         [](PublicCalls& t) {
             // A bad badge in a list is left out and the call itself is not refused, so the
             // wording is "leaves out a badge". The row for addBadge, with one badge, expects
             // "refused".
             t.poi->addBadges({{.badgeID = "b", .image = kDot, .offset = {kNaN, 0}}});
         },
         "addBadges for POI cafe of layer places leaves out a badge: badge b's offset (nan, 0) is "
         "not "
         "finite"},
        {"BasicPoi::changeStyle", "a style that names nothing",
         [](PublicCalls& t) { t.poi->changeStyle("nosuch"); },
         "changeStyle refused for POI cafe of layer places"},
        {"Label::changeStyle", "a POI of a removed layer",
         [](PublicCalls& t) {
             t.labels->removeLabelLayer("places");
             // The cast makes the call go through the declaration in Label, which is the member
             // this row stands for. Without it the name would be looked up in the classes nearer
             // to Poi first. The answer still speaks of a POI, as the object is one.
             static_cast<Label&>(*t.poi).changeStyle("pin");
         },
         "changeStyle refused for POI cafe of layer places: its layer has been removed"},
        {"BasicPoi::hideBadges", "a POI of a removed layer",
         [](PublicCalls& t) {
             t.labels->removeLabelLayer("places");
             // The badge "b" was never added to this POI. The answer must be about the removed
             // layer, so that check has to come before any search for the badge.
             t.poi->hideBadges({"b"});
         },
         "hideBadges refused for POI cafe of layer places: its layer has been removed"},
        {"BasicPoi::showBadges", "a POI of a removed layer",
         [](PublicCalls& t) {
             t.labels->removeLabelLayer("places");
             t.poi->showBadges({"b"});
         },
         "showBadges refused for POI cafe of layer places: its layer has been removed"},
        {"BasicPoi::showStyleBadge", "an ID that the style lacks",
         [](PublicCalls& t) { t.poi->showStyleBadge("nosuch"); },
         "showStyleBadge refused for POI cafe of layer places"},
        {"WaveText::changeStyle", "a style that names nothing",
         [](PublicCalls& t) {
             // Adds a good wave text for its handle, as the row for changeTextAndStyle does. The
             // style name is then the only bad value.
             const auto wave = t.layer->addWaveText(
                 {.itemID = "river", .text = "river", .points = {kPlace, kNear}});
             ASSERT_TRUE(wave);
             wave->changeStyle("nosuch");
         },
         "changeStyle refused for wave text river of layer places"},
        {"Poi::shareTransformWithShape", "a POI of a removed layer",
         [](PublicCalls& t) {
             t.labels->removeLabelLayer("places");
             // The shape is still on its layer; only the POI's layer is gone. The answer must
             // therefore speak of the POI, not of the shape.
             t.poi->shareTransformWithShape(*t.zone);
         },
         "shareTransformWithShape refused for POI cafe of layer places: its layer has been "
         "removed"},
        {"TrackingManager::startTrackingPoi", "a removed POI",
         [](PublicCalls& t) {
             // The tracking manager is given a POI that the map no longer has. The fixture's
             // handle makes it possible to pass a reference to it at all.
             t.layer->removePoi("cafe");
             t.map().getTrackingManager()->startTrackingPoi(*t.poi);
         },
         "startTrackingPoi refused"},
        {"PoiAnimator::addPoi", "a removed POI",
         [](PublicCalls& t) {
             // The animator has to be made before the POI is removed only in the sense that both
             // must be done before addPoi. Making it first keeps its ASSERT ahead of any change to
             // the layer.
             const auto animator = t.labels->addPoiAnimator("bounce", {});
             ASSERT_TRUE(animator);
             t.layer->removePoi("cafe");
             // Passes one POI by reference, so the answer is a plain refusal. The row for addPois
             // passes the same POI in a list and expects the counting form.
             animator->addPoi(*t.poi);
         },
         "addPoi refused"},
        {"LabelManager::addPoiAnimator", "an empty ID",
         [](PublicCalls& t) { EXPECT_FALSE(t.labels->addPoiAnimator("", {})); },
         "addPoiAnimator refused for an animator: its ID is empty; nothing is added"},
        {"LabelManager::removePoiAnimator", "an ID that names nothing",
         [](PublicCalls& t) { t.labels->removePoiAnimator("nosuch"); },
         "removePoiAnimator refused: no POI animator has the ID \"nosuch\"; nothing is removed"},
        {"LabelManager::removeLabelLayer", "an ID that names nothing",
         [](PublicCalls& t) { t.labels->removeLabelLayer("nosuch"); },
         "removeLabelLayer refused: no label layer has the ID \"nosuch\"; nothing is removed"},
        {"LabelManager::removeLodLabelLayer", "an ID that names nothing",
         [](PublicCalls& t) { t.labels->removeLodLabelLayer("nosuch"); },
         "removeLodLabelLayer refused: no level-of-detail label layer has the ID \"nosuch\""},
        {"LabelManager::removePoiStyle", "an ID that names nothing",
         [](PublicCalls& t) { t.labels->removePoiStyle("nosuch"); },
         "removePoiStyle refused: no POI style has the ID \"nosuch\"; nothing is removed"},

        // Handles of removed shapes, routes and their layers, and names that name nothing.
        {"RouteLayer::showRoutes", "a removed layer",
         [](PublicCalls& t) {
             t.map().getRouteManager()->removeRouteLayer("trips");
             // The route still gives its ID after its layer has been removed, so the layer is
             // asked for an ID that it really had. The refusal is then for the layer and not for
             // an unknown name.
             t.routes->showRoutes({t.route->routeID()});
         },
         "showRoutes refused for layer trips: the layer has been removed"},
        {"RouteLayer::hideRoutes", "a removed layer",
         [](PublicCalls& t) {
             t.map().getRouteManager()->removeRouteLayer("trips");
             t.routes->hideRoutes({t.route->routeID()});
         },
         "hideRoutes refused for layer trips: the layer has been removed"},
        {"RouteLayer::removeRoutes", "a removed layer",
         [](PublicCalls& t) {
             t.map().getRouteManager()->removeRouteLayer("trips");
             t.routes->removeRoutes({t.route->routeID()});
         },
         "removeRoutes refused for layer trips: the layer has been removed"},
        {"WaveAnimationEffect::addAnimationData", "a NaN radius, then addShapeAnimator",
         [](PublicCalls& t) {
             // addAnimationData only gathers entries, and the effect is checked when it is given
             // to addShapeAnimator. That is why the answer carries the name of the latter.
             WaveAnimationEffect effect;
             effect.addAnimationData(1, 0, 0, 10, 0);
             // The second entry differs from the first in its fourth argument, the end radius. The
             // good entry in front makes the answer say "entry 1".
             effect.addAnimationData(1, 0, 0, kNaN, 0);
             EXPECT_FALSE(t.map().getShapeManager()->addShapeAnimator("wave", effect));
         },
         "addShapeAnimator refused for animator wave: its entry 1's end radius, nan, is not "
         "finite; nothing is added"},
        {"WaveAnimationEffect::addAnimationData", "a NaN alpha, then addShapeAnimator",
         [](PublicCalls& t) {
             WaveAnimationEffect effect;
             // The first argument is the start alpha, and this is the first entry, so "entry 0's
             // start alpha". The radii are the good ones of the row above.
             effect.addAnimationData(kNaN, 0, 0, 10, 0);
             EXPECT_FALSE(t.map().getShapeManager()->addShapeAnimator("wave", effect));
         },
         "addShapeAnimator refused for animator wave: its entry 0's start alpha, nan, is not "
         "finite; nothing is added"},
        {"ShapeOwner::addShapeAnimator", "an empty ID",
         [](PublicCalls& t) { EXPECT_FALSE(t.map().getShapeManager()->addShapeAnimator("", {})); },
         "addShapeAnimator refused for an animator: its ID is empty; nothing is added"},
        {"ShapeOwner::removeShapeAnimator", "an ID that names nothing",
         [](PublicCalls& t) { t.map().getShapeManager()->removeShapeAnimator("nosuch"); },
         "removeShapeAnimator refused: no shape animator has the ID \"nosuch\""},
        {"GuiManager::addInfoWindowAnimator", "an empty ID",
         [](PublicCalls& t) {
             EXPECT_FALSE(t.map().getGuiManager()->addInfoWindowAnimator("", {}));
         },
         "addInfoWindowAnimator refused for an animator: its ID is empty"},
        {"GuiManager::removeInfoWindowAnimator", "an ID that names nothing",
         [](PublicCalls& t) { t.map().getGuiManager()->removeInfoWindowAnimator("nosuch"); },
         "removeInfoWindowAnimator refused: no info window animator has the ID \"nosuch\""},
        {"ZarvoMap::showOverlay", "a name that names nothing",
         [](PublicCalls& t) { t.map().showOverlay("nosuch"); },
         "showOverlay for view map: its configuration has no overlay \"nosuch\""},

        // Widget trees: images that are missing and names that cannot be shown.
        {"InfoWindow::create", "an empty name, then addInfoWindow",
         [](PublicCalls& t) {
             const auto window = InfoWindow::create("");
             // The position is set so that the empty name is the only thing wrong when the window
             // is added.
             window->setPosition(kPlace);
             t.map().getGuiManager()->infoWindowLayer()->addInfoWindow(window);
         },
         "addInfoWindow refused for an info window: its name is empty"},
        {"GuiImage::create", "an image component without its image, then addSpriteGui",
         [](PublicCalls& t) {
             const auto other = SpriteGui::create("other");
             // An image component may be made and added without an image. The answer has no
             // "refused": the sprite goes in and an empty placeholder stands in for the picture.
             other->addChild(GuiImage::create("icon"));
             t.map().getGuiManager()->spriteGuiLayer()->addSpriteGui(other);
         },
         "addSpriteGui for sprite other: its component icon has no image, so an empty placeholder "
         "stands in"},
        {"GuiImage::setImage", "no image, then updateGui",
         [](PublicCalls& t) {
             // Starts with an image so that the first updateGui finds nothing to say. The test
             // wants exactly one line, so a complaint from that first update would make the row
             // fail.
             const auto icon = GuiImage::create("icon");
             icon->setImage(kDot);
             t.sprite->addChild(icon);
             t.sprite->updateGui();
             // Takes the image away again and updates once more. This is the step under test: an
             // image that was there and has been cleared is treated like one that was never set.
             icon->setImage(std::nullopt);
             t.sprite->updateGui();
         },
         "updateGui for sprite mark: its component icon has no image"},
        {"GuiButton::create", "a button without its image, then addSpriteGui",
         [](PublicCalls& t) {
             const auto other = SpriteGui::create("other");
             // A button needs its image just as an image component does, and is reported in the
             // same words under its own ID.
             other->addChild(GuiButton::create("press"));
             t.map().getGuiManager()->spriteGuiLayer()->addSpriteGui(other);
         },
         "addSpriteGui for sprite other: its component press has no image"},
        {"GuiImage::setChild", "a child without its image, then addSpriteGui",
         [](PublicCalls& t) {
             const auto other = SpriteGui::create("other");
             const auto frame = GuiImage::create("frame");
             // The frame gets an image so that only the child lacks one. Otherwise two components
             // would be without an image and the row would not show which was found through
             // setChild.
             frame->setImage(kDot);
             frame->setChild(GuiImage::create("inner"));
             other->addChild(frame);
             t.map().getGuiManager()->spriteGuiLayer()->addSpriteGui(other);
         },
         "addSpriteGui for sprite other: its component inner has no image"},
        {"GuiAnimatedImage::setChild", "a child without its image, then addSpriteGui",
         [](PublicCalls& t) {
             const auto other = SpriteGui::create("other");
             const auto spin = GuiAnimatedImage::create("spin");
             // The frames are passed as images, not as optionals, hence the dereference. One frame
             // is enough to keep the animation itself from being reported.
             spin->addImages({*kDot});
             spin->setChild(GuiImage::create("inner"));
             other->addChild(spin);
             t.map().getGuiManager()->spriteGuiLayer()->addSpriteGui(other);
         },
         "addSpriteGui for sprite other: its component inner has no image"},
        {"SpriteGui::addChild", "a text that is not UTF-8, then addSpriteGui",
         [](PublicCalls& t) {
             const auto other = SpriteGui::create("other");
             const auto words = GuiText::create("words");
             // 0xFF never occurs in UTF-8. The text goes into the component unchecked, and the
             // refusal comes when the finished tree is added.
             words->addText("\xFF", {});
             other->addChild(words);
             t.map().getGuiManager()->spriteGuiLayer()->addSpriteGui(other);
         },
         "addSpriteGui refused for sprite other: its component words's text 0 stops being UTF-8"},
        {"GuiComponentGroup::addChild", "a child without its image, then addSpriteGui",
         [](PublicCalls& t) {
             const auto other = SpriteGui::create("other");
             const auto list = GuiLayout::create("list");
             // The child is two levels below the sprite, in a layout, so the check must walk the
             // whole tree and not just the direct children.
             list->addChild(GuiImage::create("icon"));
             other->addChild(list);
             t.map().getGuiManager()->spriteGuiLayer()->addSpriteGui(other);
         },
         "addSpriteGui for sprite other: its component icon has no image"},

        {"GuiAnimatedImage::create", "an animation without images, then addSpriteGui",
         [](PublicCalls& t) {
             const auto other = SpriteGui::create("other");
             // An animation with no frames is reported with "no images to show", which differs
             // from the "no image" of a plain image component.
             other->addChild(GuiAnimatedImage::create("spin"));
             t.map().getGuiManager()->spriteGuiLayer()->addSpriteGui(other);
         },
         "addSpriteGui for sprite other: its component spin has no images to show"},
        {"GuiAnimatedImage::addImages", "an empty list, then updateGui",
         [](PublicCalls& t) {
             const auto spin = GuiAnimatedImage::create("spin");
             // Adding an empty list leaves the animation as empty as if the call had not been
             // made, and the answer is the same as for one that never got a frame.
             spin->addImages({});
             t.sprite->addChild(spin);
             t.sprite->updateGui();
         },
         "updateGui for sprite mark: its component spin has no images to show"},

        {"GuiLayout::create", "an empty ID, then addSpriteGui",
         [](PublicCalls& t) {
             const auto other = SpriteGui::create("other");
             // The component is named by its ID in other answers, which is no use when the ID is
             // empty. The answer says "a component's ID" instead.
             other->addChild(GuiLayout::create(""));
             t.map().getGuiManager()->spriteGuiLayer()->addSpriteGui(other);
         },
         "addSpriteGui refused for sprite other: a component's ID is empty; nothing is added"},
        {"GuiText::create", "an ID that is not UTF-8, then updateGui",
         [](PublicCalls& t) {
             t.sprite->addChild(GuiText::create("\xFF"));
             // The child with the bad ID is already attached; the update is where its ID is read
             // and refused. As with an empty ID, the answer does not try to print it.
             t.sprite->updateGui();
         },
         "updateGui refused for sprite mark: a component's ID stops being UTF-8 at byte 0"},
        {"GuiComponentGroup::removeChild", "an ID that names nothing",
         [](PublicCalls& t) { t.sprite->main()->removeChild("nosuch"); },
         "removeChild refused for component main: no child of it has the ID \"nosuch\"; nothing "
         "is removed"},

        // Widget trees: sizes and lengths the engine cannot take as they stand.
        {"GuiImage::setImageSize", "a width above 32 bits, then addSpriteGui",
         [](PublicCalls& t) {
             const auto other = SpriteGui::create("other");
             const auto icon = GuiImage::create("icon");
             icon->setImage(kDot);
             // 4294967296 is 2 to the 32nd, one more than the largest value of 32 bits. Cut to 32
             // bits it would become 0, so the expected answer says that the largest value,
             // 4294967295, stands for it.
             icon->setImageSize({.width = 4294967296, .height = 2});
             other->addChild(icon);
             t.map().getGuiManager()->spriteGuiLayer()->addSpriteGui(other);
         },
         "addSpriteGui for sprite other: its component icon's image width, 4294967296, lies above "
         "the most it takes, 4294967295, and stands for it"},
        {"GuiAnimatedImage::setImageSize", "a height above 32 bits, then updateGui",
         [](PublicCalls& t) {
             const auto spin = GuiAnimatedImage::create("spin");
             spin->addImages({*kDot});
             // 4294967297 would become 1 if it were cut to 32 bits. The height is spoiled here and
             // the width in the row above, so both halves of the size are covered.
             spin->setImageSize({.width = 2, .height = 4294967297});
             t.sprite->addChild(spin);
             t.sprite->updateGui();
         },
         "updateGui for sprite mark: its component spin's image height, 4294967297, lies above the "
         "most it takes, 4294967295, and stands for it"},
        {"GuiButton::setPressedImageSize", "a width above 32 bits, then addSpriteGui",
         [](PublicCalls& t) {
             const auto other = SpriteGui::create("other");
             const auto press = GuiButton::create("press");
             press->setImage(kDot);
             press->setPressedImage(kDot);
             // Both the normal and the pressed image are set, since a missing one could bring an
             // answer of its own. Only the size for the pressed state is too large, and the answer
             // says "pressed image width".
             press->setPressedImageSize({.width = 4294967296, .height = 2});
             other->addChild(press);
             t.map().getGuiManager()->spriteGuiLayer()->addSpriteGui(other);
         },
         "addSpriteGui for sprite other: its component press's pressed image width, 4294967296, "
         "lies above the most it takes, 4294967295, and stands for it"},
        {"GuiImage::setImageStretch", "an inset above 31 bits, then addSpriteGui",
         [](PublicCalls& t) {
             const auto other = SpriteGui::create("other");
             const auto icon = GuiImage::create("icon");
             icon->setImage(kDot);
             // 2147483648 is 2 to the 31st, one above the largest signed value of 32 bits. Insets
             // thus have half the range of the image sizes above.
             icon->setImageStretch({.top = 2147483648});
             other->addChild(icon);
             t.map().getGuiManager()->spriteGuiLayer()->addSpriteGui(other);
         },
         "addSpriteGui for sprite other: its component icon's stretch inset, 2147483648, lies "
         "above the most it takes, 2147483647, and stands for it"},
        {"GuiLayout::setSplitLineWidth", "a width above 31 bits, then addSpriteGui",
         [](PublicCalls& t) {
             const auto other = SpriteGui::create("other");
             const auto list = GuiLayout::create("list");
             // One above the limit of 2147483647. A width that is too large is replaced by the
             // limit, while the negative one in the next row is refused outright.
             list->setSplitLineWidth(2147483648);
             other->addChild(list);
             t.map().getGuiManager()->spriteGuiLayer()->addSpriteGui(other);
         },
         "addSpriteGui for sprite other: its component list's split line width, 2147483648, lies "
         "above the most it takes, 2147483647, and stands for it"},
        {"GuiLayout::setSplitLineWidth", "a negative width, then addSpriteGui",
         [](PublicCalls& t) {
             const auto other = SpriteGui::create("other");
             const auto list = GuiLayout::create("list");
             // Below zero there is no replacement: the whole sprite is refused and nothing is
             // added.
             list->setSplitLineWidth(-1);
             other->addChild(list);
             t.map().getGuiManager()->spriteGuiLayer()->addSpriteGui(other);
         },
         "addSpriteGui refused for sprite other: its component list's split line width, -1, is "
         "negative; nothing is added"},
        {"SpriteGui::setSplitLineWidth", "a negative width, then updateGui",
         [](PublicCalls& t) {
             // The sprite is already shown, so the refusal is one of updateGui. The value belongs
             // to the sprite's own component, "main".
             t.sprite->setSplitLineWidth(-2);
             t.sprite->updateGui();
         },
         "updateGui refused for sprite mark: its component main's split line width, -2, is "
         "negative"},
        {"GuiComponentBase::setPadding", "a negative padding, then addSpriteGui",
         [](PublicCalls& t) {
             const auto other = SpriteGui::create("other");
             const auto icon = GuiImage::create("icon");
             icon->setImage(kDot);
             // Only the top side is set, and the answer names that side. The image is given so
             // that the padding is the only reason for an answer.
             icon->setPadding({.top = -3});
             other->addChild(icon);
             t.map().getGuiManager()->spriteGuiLayer()->addSpriteGui(other);
         },
         "addSpriteGui refused for sprite other: its component icon's top padding, -3, is "
         "negative; nothing is added"},
        {"GuiLayout::setSplitLineColor", "a NaN colour, then addSpriteGui",
         [](PublicCalls& t) {
             const auto other = SpriteGui::create("other");
             const auto list = GuiLayout::create("list");
             // The split line has a colour of its own beside the background, and this row reaches
             // it on a nested layout. The row for SpriteGui does the same on the sprite itself.
             list->setSplitLineColor({kNaN, 0, 0, 1});
             other->addChild(list);
             t.map().getGuiManager()->spriteGuiLayer()->addSpriteGui(other);
         },
         "addSpriteGui refused for sprite other: its component list's split line colour"},
        {"InfoWindow::setBody", "a body without its image, then addInfoWindow",
         [](PublicCalls& t) {
             const auto window = InfoWindow::create("bubble");
             window->setPosition(kPlace);
             // The body is an image component without an image. The window is added all the same,
             // so the answer lacks the word "refused".
             window->setBody(GuiImage::create("body"));
             t.map().getGuiManager()->infoWindowLayer()->addInfoWindow(window);
         },
         "addInfoWindow for info window bubble: its component body has no image"},
        {"InfoWindow::setTail", "a tail without its image, then addInfoWindow",
         [](PublicCalls& t) {
             const auto window = InfoWindow::create("bubble");
             window->setPosition(kPlace);
             const auto body = GuiImage::create("body");
             // The body gets its image, which leaves the tail as the one component to report.
             // Without this line the body would be reported as well.
             body->setImage(kDot);
             window->setBody(body);
             window->setTail(GuiImage::create("tail"));
             t.map().getGuiManager()->infoWindowLayer()->addInfoWindow(window);
         },
         "addInfoWindow for info window bubble: its component tail has no image"},

        {"PoiAnimator::addPois", "a removed POI",
         [](PublicCalls& t) {
             const auto animator = t.labels->addPoiAnimator("bounce", {});
             ASSERT_TRUE(animator);
             t.layer->removePoi("cafe");
             // A list with the removed POI as its only entry. The call goes on and skips it, so
             // the line says "1 of 1" and gives the reason with the entry.
             animator->addPois({t.poi});
         },
         "addPois for animator bounce: 1 of 1 entries passed over, the rest added; entry 0: POI "
         "cafe of layer places has been removed"},
        {"ZVController::clearMemoryCache", "a name that names nothing",
         [](PublicCalls& t) { t.controller().clearMemoryCache("nosuch"); },
         "clearMemoryCache refused: no view of this controller has the name \"nosuch\"; nothing "
         "is cleared"},
        {"InfoWindowAnimator::addInfoWindow", "a null window",
         [](PublicCalls& t) {
             const auto animator = t.map().getGuiManager()->addInfoWindowAnimator("pop", {});
             ASSERT_TRUE(animator);
             // A null pointer must be answered like any other bad value. There is no window to
             // name, so the answer names the animator, "pop".
             animator->addInfoWindow(nullptr);
         },
         "addInfoWindow refused for animator pop: the info window is null; nothing is added"},
        {"InfoWindowAnimator::addInfoWindows", "a null window among good ones",
         [](PublicCalls& t) {
             const auto animator = t.map().getGuiManager()->addInfoWindowAnimator("pop", {});
             ASSERT_TRUE(animator);
             // The good window comes first and the null second, hence "1 of 2" and "entry 1". The
             // window is on no layer, and that is not reported as a reason to pass it over.
             animator->addInfoWindows({t.window, nullptr});
         },
         "addInfoWindows for animator pop: 1 of 2 entries passed over, the rest added; entry 1: it "
         "is null"},
        {"ZarvoMap::hideOverlay", "a removed view",
         [](PublicCalls& t) {
             // Removed first and called afterwards, with the map held in between. The refusal is
             // about the view, so it does not matter whether an overlay "roads" exists.
             const auto held = t.removedMap();
             held->hideOverlay("roads");
         },
         "hideOverlay refused on view map: the view has been removed"},
        {"ZVController::removeView", "a name that names nothing",
         [](PublicCalls& t) { t.controller().removeView("nosuch"); },
         "removeView refused: no view of this controller has the name \"nosuch\"; nothing is "
         "removed"},
        // The edge of each narrower type that the engine keeps a value in, and values that the
        // engine cannot meet.
        {"Poi::setOrientation", "an angle past the largest float",
         [](PublicCalls& t) { t.poi->setOrientation(3.5e38); },
         "setOrientation refused for POI cafe of layer places: its orientation, 3.5e+38 rad, lies "
         "beyond the largest the engine keeps, 3.40282e+38 rad; it keeps its orientation"},
        {"Shape::setOrientation", "an angle past the largest float",
         [](PublicCalls& t) { t.zone->setOrientation(-3.5e38); },
         "setOrientation refused for shape zone: its orientation, -3.5e+38 rad, lies beyond the "
         "largest the engine keeps"},
        {"SpriteGui::setOrientation", "an angle past the largest float",
         [](PublicCalls& t) { t.sprite->setOrientation(3.5e38); },
         "setOrientation refused for sprite mark: its orientation, 3.5e+38 rad, lies beyond the "
         "largest the engine keeps"},
        {"Poi::moveAt", "a duration past 31 bits",
         [](PublicCalls& t) {
             // The shift is done on a 64-bit one, so the value is a clean 2147483648. That is one
             // above the limit of 2147483647, and the limit takes its place. The move does start,
             // unlike the refused ones further up.
             t.poi->moveAt(kNear, std::uint64_t{1} << 31U);
             // A move of 24 days would keep the map drawing.
             t.labels->removeLabelLayer("places");
         },
         "moveAt for POI cafe of layer places: its duration in milliseconds, 2147483648, lies "
         "above the most it takes, 2147483647, and stands for it"},
        {"InfoWindow::moveAt", "a duration past 31 bits",
         [](PublicCalls& t) {
             // The window is put on the layer for this row only, because the movement is meant to
             // run on a window that is shown.
             t.map().getGuiManager()->infoWindowLayer()->addInfoWindow(t.window);
             t.window->moveAt(kNear, std::uint64_t{1} << 31U);
             // Takes the window off again at once. The shortened duration is still over 24 days,
             // and the test body has to settle after this call.
             t.map().getGuiManager()->infoWindowLayer()->removeInfoWindow(t.window);
         },
         "moveAt for info window note: its duration in milliseconds, 2147483648, lies above the "
         "most it takes, 2147483647, and stands for it"},
        {"ZarvoMap::animateCamera", "a duration past 32 bits",
         [](PublicCalls& t) {
             // 2 to the 32nd is one above 4294967295, the limit for camera flights, which is twice
             // that of the POI and window moves. The form of makeWithTarget with just a target and
             // the map is enough here.
             t.map().animateCamera(CameraUpdate::makeWithTarget(kNear, t.map()),
                                   {.durationMs = std::uint64_t{1} << 32U});
             // A plain camera move follows at once and sends the camera back to where the fixture
             // put it, so that a flight of some 49 days is not left for the settling that comes
             // next.
             t.map().moveCamera(CameraUpdate::makeWithTarget(kPlace, t.map()));
         },
         "animateCamera on view map: its duration in milliseconds, 4294967296, lies above the most "
         "it takes, 4294967295, and stands for it"},
        {"ZarvoMap::setScaleBarFadeInOutOption", "a fade past 31 bits",
         [](PublicCalls& t) { t.map().setScaleBarFadeInOutOption({.fadeInTime = 1U << 31U}); },
         "setScaleBarFadeInOutOption on view map: its fade-in time in milliseconds, 2147483648, "
         "lies above the most it takes, 2147483647, and stands for it"},
        {"ZVViewContainer::setPreferredFPS", "a negative rate",
         [](PublicCalls& t) { t.container()->setPreferredFPS(-1); },
         "setPreferredFPS refused: its frame rate, -1, is negative; it stays 60"},
        {"BasicLabelLayer::setZOrder", "an order past 31 bits",
         [](PublicCalls& t) { t.layer->setZOrder(std::int64_t{1} << 31U); },
         "setZOrder for layer places: its zOrder, 2147483648, lies above the most it takes, "
         "2147483647, and stands for it"},
        {"Route::setZOrder", "an order below 31 bits",
         [](PublicCalls& t) { t.route->setZOrder(-(std::int64_t{1} << 31U) - 1); },
         "its zOrder, -2147483649, lies below the least it takes, -2147483648, and stands for it"},
        {"GuiBase::setZOrder", "an order past 31 bits",
         [](PublicCalls& t) { t.sprite->setZOrder(std::int64_t{1} << 31U); },
         "setZOrder for sprite mark: its zOrder, 2147483648, lies above the most it takes, "
         "2147483647, and stands for it"},
        {"GuiAnimatedImage::setPlayCount", "a count past 31 bits, then addSpriteGui",
         [](PublicCalls& t) {
             const auto frames = GuiAnimatedImage::create("frames");
             frames->addImages({*kDot, *kDot});
             // Two frames make a real animation, and its play count is one above 2147483647. The
             // value is stored now and only checked when the sprite is added below.
             frames->setPlayCount(std::uint64_t{1} << 31U);
             const auto sprite = SpriteGui::create("loop");
             sprite->addChild(frames);
             t.map().getGuiManager()->spriteGuiLayer()->addSpriteGui(sprite);
             // The sprite is taken off again so that an animation that would play on for a very
             // long time does not run while the host settles. The line to count has been caused by
             // the addition before.
             t.map().getGuiManager()->spriteGuiLayer()->removeSpriteGui("loop");
         },
         "its component frames's play count, 2147483648, lies above the most it takes, "
         "2147483647, and stands for it"},
        {"GuiAnimatedImage::setDuration", "a duration past 32 bits, then addSpriteGui",
         [](PublicCalls& t) {
             const auto frames = GuiAnimatedImage::create("frames");
             frames->addImages({*kDot, *kDot});
             // The duration has the larger limit of 4294967295 and the play count above the
             // smaller one of 2147483647, so the two rows need different values to step just past
             // the edge.
             frames->setDuration(std::uint64_t{1} << 32U);
             const auto sprite = SpriteGui::create("loop");
             sprite->addChild(frames);
             t.map().getGuiManager()->spriteGuiLayer()->addSpriteGui(sprite);
             t.map().getGuiManager()->spriteGuiLayer()->removeSpriteGui("loop");
         },
         "its component frames's duration, 4294967296, lies above the most it takes, 4294967295, "
         "and stands for it"},
        {"BasicPoi::addBadge", "an order past 31 bits",
         [](PublicCalls& t) {
             // A zOrder may be negative, so the value is built from a signed 64-bit one. The
             // answer has "for" where the row with the NaN offset has "refused for": this badge is
             // added.
             t.poi->addBadge({.badgeID = "b", .image = kDot, .zOrder = std::int64_t{1} << 31U});
         },
         "addBadge for POI cafe of layer places: badge b's zOrder, 2147483648, lies above the most "
         "it takes, 2147483647, and stands for it"},
        {"LabelManager::addPoiStyle", "a level past 31 bits",
         [](PublicCalls& t) {
             // The level is one above the limit and the style has nothing else that could be bad.
             // The style is added with the limit in its place.
             t.labels->addPoiStyle(
                 {.styleID = "high", .styles = {{.level = std::int64_t{1} << 31U}}});
         },
         "addPoiStyle for style high: its look 0's level, 2147483648, lies above the most it "
         "takes, 2147483647, and stands for it"},
        {"LabelManager::addWaveTextStyle", "a level below 31 bits",
         [](PublicCalls& t) {
             // -(2147483648) - 1 is -2147483649, one below the least signed value of 32 bits. The
             // lower edge is replaced by its own limit, -2147483648, and not by zero.
             t.labels->addWaveTextStyle(
                 {.styleID = "low", .styles = {{.level = -(std::int64_t{1} << 31U) - 1}}});
         },
         "addWaveTextStyle for style low: its look 0's level, -2147483649, lies below the least it "
         "takes, -2147483648, and stands for it"},
        {"ShapeManager::addShapeLayer", "an order below 31 bits",
         [](PublicCalls& t) {
             // The result is not checked, as the layer is expected to be made. Only the line about
             // the replaced order matters.
             t.map().getShapeManager()->addShapeLayer("deep", -(std::int64_t{1} << 31U) - 1);
         },
         "addShapeLayer for layer deep: its zOrder, -2147483649, lies below the least it takes, "
         "-2147483648, and stands for it"},
        {"RouteManager::addRouteLayer", "an order past 31 bits",
         [](PublicCalls& t) {
             // The upper edge for routes, where the row for shapes tries the lower one.
             t.map().getRouteManager()->addRouteLayer("high", std::int64_t{1} << 31U);
         },
         "addRouteLayer for layer high: its zOrder, 2147483648, lies above the most it takes, "
         "2147483647, and stands for it"},
        {"RouteLayer::addRoute", "a style index past 32 bits",
         [](PublicCalls& t) {
             // The index is 2 to the 32nd plus 1, or 4294967297. Cut to 32 bits it would read 1,
             // and the answer must show the full number instead. The set "trip" has a single
             // style, at index 0, so the index lies past it and the first style is used.
             t.routes->addRoute(
                 {.routeID = "wide",
                  .styleID = "trip",
                  .segments = {{.points = {kPlace, kNear}, .styleIndex = (1ULL << 32U) + 1}}});
         },
         "addRoute for route wide in layer trips: segment 0's styleIndex, 4294967297, lies past "
         "the "
         "1 style of style set \"trip\", so it draws with the first"},
        {"RouteManager::addRouteStyleSet", "a width of 0",
         [](PublicCalls& t) {
             // Zero is finite and not negative, so it passes both of those checks. It is refused
             // because a route needs at least 1 pixel, which is a rule for this field alone.
             t.map().getRouteManager()->addRouteStyleSet(
                 {.styleSetID = "bare", .styles = {{{{.width = 0}}}}});
         },
         "addRouteStyleSet refused for style set bare: its style 0's look 0's width is 0, and a "
         "route needs 1 pixel; nothing is added"},
        {"LabelManager::addLodLabelLayer", "a negative radius",
         [](PublicCalls& t) { t.labels->addLodLabelLayer({.layerID = "thin", .radius = -100}); },
         "addLodLabelLayer refused for layer thin: its radius, -100, is not a finite number of "
         "pixels of at least 0; nothing is added"},
        {"Poi::moveOnPath", "no point", [](PublicCalls& t) { t.poi->moveOnPath({}, 100); },
         "moveOnPath refused for POI cafe in layer places: its path has no point; the POI stays "
         "where it is"},
        {"ZarvoMap::setMargins", "a margin of -200",
         [](PublicCalls& t) { t.map().setMargins({.top = -200, .left = 10}); },
         "setMargins refused on view map: its top margin, -200 points, is negative and would "
         "reach past the view's edge; the margins stay as they were"},
        {"LabelManager::addPoiAnimator", "a duration past 31 bits",
         [](PublicCalls& t) {
             // The one is unsigned, so shifting it by 31 places is well defined and gives
             // 2147483648, one above the limit. The animator is made with the limit, in contrast
             // to the refused ones with a NaN pixel height.
             t.labels->addPoiAnimator("drop", {.interpolation = {.duration = 1U << 31U}});
         },
         "addPoiAnimator for animator drop: its duration in milliseconds, 2147483648, lies above "
         "the most it takes, 2147483647, and stands for it"},
        {"GuiManager::addInfoWindowAnimator", "a duration past 31 bits",
         [](PublicCalls& t) {
             // The three kinds of animator share the interpolation settings but are added through
             // three managers, so the same duration is tried once on each.
             t.map().getGuiManager()->addInfoWindowAnimator(
                 "fall", {.interpolation = {.duration = 1U << 31U}});
         },
         "addInfoWindowAnimator for animator fall: its duration in milliseconds, 2147483648, lies "
         "above the most it takes, 2147483647, and stands for it"},
        {"ShapeOwner::addShapeAnimator", "a duration past 31 bits",
         [](PublicCalls& t) {
             t.map().getShapeManager()->addShapeAnimator(
                 "ring", {.interpolation = {.duration = 1U << 31U}});
         },
         "addShapeAnimator for animator ring: its duration in milliseconds, 2147483648, lies above "
         "the most it takes, 2147483647, and stands for it"},
        {"LabelLayer::addWaveText", "a rank past 63 bits",
         [](PublicCalls& t) {
             // The style is added first so that the wave text below names one that exists. A
             // missing style could bring a line of its own, which is not what this row is about.
             t.labels->addWaveTextStyle({.styleID = "calm", .styles = {{}}});
             // The rank is 2 to the 63rd, 9223372036854775808, one above the largest signed value
             // of 64 bits. The wave text is added with that largest value as its rank.
             t.layer->addWaveText({.itemID = "river",
                                   .styleID = "calm",
                                   .rank = std::uint64_t{1} << 63U,
                                   .text = "Han",
                                   .points = {kPlace, kNear}});
         },
         "addWaveText in layer places for river: its rank, 9223372036854775808, lies above the "
         "most it takes, 9223372036854775807, and stands for it"},
        {"LabelManager::addPoiStyle", "a font size past 31 bits",
         [](PublicCalls& t) {
             PoiTextStyle text;
             text.textLineStyles = {{}, {.textStyle = {.fontSize = std::uint64_t{1} << 31U}}};
             t.labels->addPoiStyle({.styleID = "loud", .styles = {{.textStyle = text}}});
         },
         "addPoiStyle for style loud: its look 0's text line 1's font size, 2147483648, lies above "
         "the most it takes, 2147483647, and stands for it"},
        {"Poi::moveAndRotateOnPath", "a NaN corner radius",
         [](PublicCalls& t) { t.poi->moveAndRotateOnPath({kNear}, 0, 100, NAN); },
         "moveAndRotateOnPath refused for POI cafe in layer places: its corner radius, nan, is not "
         "finite; the POI stays where it is"},
        {"LabelManager::addPoiAnimator", "a NaN pixel height",
         [](PublicCalls& t) { t.labels->addPoiAnimator("fall", {.pixelHeight = NAN}); },
         "addPoiAnimator refused for animator fall: its pixel height, nan, is not finite; nothing "
         "is added"},
        {"GuiManager::addInfoWindowAnimator", "an infinite pixel height",
         [](PublicCalls& t) {
             // A height in pixels has no largest value to fall back on in this answer: an infinite
             // one is refused and no animator is added.
             t.map().getGuiManager()->addInfoWindowAnimator("drop", {.pixelHeight = INFINITY});
         },
         "addInfoWindowAnimator refused for animator drop: its pixel height, inf, is not finite; "
         "nothing is added"},
        {"LabelLayer::addPoi", "a style that was never added",
         [](PublicCalls& t) { t.layer->addPoi({.itemID = "bar", .styleID = "nosuch"}, kNear); },
         "addPoi in layer places for bar: style \"nosuch\" has not been added; the POI is added "
         "and draws nothing until changeStyle gives it a style that has been added"},
    };
    // Hands out the one static table by reference. allRows copies it, so rows added there never
    // come back into this one.
    return kRows;
}

/// The table's rows, with those of the calls above, each tried on its removed handle.
const std::vector<Row>& allRows() {
    // Built by a lambda that runs once, because the table needs loops to fill it and is to be
    // constant afterwards. Both the naming of the tests and the tests themselves index into it, so
    // it has to be the same object with the same order each time.
    static const std::vector<Row> kAll = [] {
        // The written rows come first and keep their indices, and the generated ones follow.
        // Adding a row above therefore shifts the numbers in the names of all the tests after it.
        std::vector<Row> all = rows();
        // Turns each short entry into a full row: the setting up, the bad value and the answer are
        // the same for the whole list, and only the call and its name change.
        for (const auto& [member, call] : kLabelLayerCalls) {
            all.push_back(
                {member, "a removed layer",
                 [call = call](PublicCalls& t) {
                     // The removal is part of the row and not of the fixture, so it happens after
                     // the log capture has started. It must not itself cause a line that matches
                     // the answer.
                     t.labels->removeLabelLayer("places");
                     call(*t.layer);
                 },
                 callOf(member) + " refused for layer places: the layer has been removed"});
        }
        for (const auto& [member, call] : kLodLayerCalls) {
            all.push_back({member, "a removed layer",
                           [call = call](PublicCalls& t) {
                               t.labels->removeLodLabelLayer("lods");
                               // The call was copied into the row by its capture, so the row owns
                               // what it runs and does not refer to the loop's variables.
                               call(*t.lods);
                           },
                           callOf(member) + " refused for layer lods: the layer has been removed"});
        }
        for (const auto& [member, call] : kRemovedPoiCalls) {
            all.push_back(
                {member, "a removed POI",
                 [call = call](PublicCalls& t) {
                     // The second POI is added before "cafe" is removed and stays on the layer, so
                     // just one of the two is stale when the call is made. It has a style that
                     // exists, and its handle is kept until the call has returned.
                     const auto other =
                         t.layer->addPoi({.itemID = "other", .styleID = "pin"}, kNear);
                     t.layer->removePoi("cafe");
                     // The arguments follow the template arguments of the list: the removed POI,
                     // the sound POI, and the polygon as a Shape. Entries that do not need the
                     // last two ignore them.
                     call(*t.poi, *other, *t.zone);
                 },
                 callOf(member) + " refused for POI cafe of layer places: it has been removed"});
        }
        for (const auto& [member, call] : kShapeLayerCalls) {
            all.push_back(
                {member, "a removed layer",
                 [call = call](PublicCalls& t) {
                     // Removes the whole layer, so that each call is refused for the layer before
                     // it looks for "zone" in it. That is why the calls for polylines and map
                     // shapes can use the same ID.
                     t.map().getShapeManager()->removeShapeLayer("zones");
                     call(*t.shapes);
                 },
                 callOf(member) + " refused for layer zones: the layer has been removed"});
        }
        for (const auto& [member, call] : kDimScreenCalls) {
            all.push_back(
                {member, "a removed view",
                 [call = call](PublicCalls& t) {
                     // The dim screen comes from the map and not from a field of the fixture, so
                     // the map has to be held until the call is over.
                     const auto held = t.removedMap();
                     call(*held->dimScreen());
                 },
                 callOf(member) + " refused on the dim screen: its view map has been removed"});
        }
        for (const auto& [member, call] : kShapeAnimatorCalls) {
            // Matches addPolygonShape and addPolygonShapes, as the plural begins with the
            // singular. It does not match "addMapPolygonShape", which goes on with "Map" after
            // "add", nor the polyline calls. Those that match get the removed polygon and the rest
            // a null, and the label and the answer must follow that split.
            const bool polygon = callOf(member).starts_with("addPolygonShape");
            all.push_back(
                {member, polygon ? "a removed shape" : "a null shape",
                 [call = call](PublicCalls& t) {
                     // A sound effect and ID, so the animator is made and the only thing to report
                     // is the shape. Its ID, "fade", is in the answer of each row of this list.
                     const auto animator = t.map().getShapeManager()->addShapeAnimator("fade", {});
                     ASSERT_TRUE(animator);
                     // Done for the null cases too, where it has no bearing on the result. The
                     // polygon is passed on in any case, and the entries for other kinds leave it
                     // unused.
                     t.shapes->removePolygonShape("zone");
                     call(*animator, t.zone);
                 },
                 callOf(member) +
                     " for animator fade: 1 of 1 entries passed over, the rest added; entry 0: " +
                     (polygon ? "shape zone or its layer has been removed" : "it is null")});
        }
        return all;
    }();
    // Each caller gets the same table, so an index that was valid when the tests were named is
    // valid when they run.
    return kAll;
}

// Joins the fixture to an index parameter. The index is used in place of the row itself, so the
// parameter stays a plain number that is cheap to copy and print.
class PublicCall : public PublicCalls, public testing::WithParamInterface<std::size_t> {};

// The order inside matters: the capture must exist before the call, and the count must wait until
// the host has settled. The fixture is handed to the row as itself, since this class derives from
// PublicCalls.
TEST_P(PublicCall, AnswersItsBadValueWithOneLineThatNamesTheCall) {
    // at() checks the index and throws when it is too large, so a mismatch between the
    // instantiation and the table ends in a failed test and not in a read past the end.
    const Row& row = allRows().at(GetParam());
    // Puts the member and its bad value in front of each failure of this test, including those of
    // the EXPECT calls inside the row's lambda.
    SCOPED_TRACE(std::string(row.member) + " with " + row.value);
    // Made after the fixture and before the call, which limits the capture to what the row does.
    const LogCapture log;
    row.call(*this);
    // Some answers are not there when the call returns: an answer about a label may wait until the
    // refusals of earlier calls are in. Counting before this point could miss them.
    settle();
    // Exactly one: none means that the call kept silent, and two mean that it repeated itself or
    // that two layers of the code both reported. Other lines do not count against the row as long
    // as they do not match its answer.
    EXPECT_EQ(log.count(row.answer), 1);
    // True after a wrong count and also after a failed EXPECT in the row's lambda. A passing test
    // prints nothing extra.
    if (HasFailure()) {
        for (const auto& line : log.lines()) {
            // Adds the warnings that did arrive to the failure, so a changed wording can be read
            // straight from the test's output. Lines without the "[W]" mark are left out, and with
            // no warnings at all nothing is added.
            if (line.find("[W]") != std::string::npos) ADD_FAILURE() << line;
        }
    }
}

/// A public member that cannot go on with its bad value, and throws.
struct ThrowingRow {
    // Used for the trace only; the text that is compared is in message below.
    const char* member;
    const char* value;
    // Takes no fixture, because the calls here fail while an object is being made and need no
    // running map.
    std::function<void()> call;
    /// What the exception says.
    const char* message;
};

// A plain test without the fixture, so it starts no host. All the rows run in one test, which is
// why each has its own trace.
TEST(PublicCallThatThrows, ThrowsInvalidArgumentThatNamesTheCall) {
    const ThrowingRow rows[] = {
        {"ZVController::ZVController", "a null container",
         [] { const bridge::ZVController controller(nullptr); },
         "ZVController: its container is null"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.member) + " with " + row.value);
        try {
            row.call();
            // Reached only if the call returned. It records a failure without throwing, so the
            // catch below does not see it and the loop goes on to the next row.
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& error) {
            // Compares a part of the message, so the exception may say more than the row asks for.
            // An exception of another type is not caught here; it leaves the test and googletest
            // reports it as a failure.
            EXPECT_THAT(error.what(), testing::HasSubstr(row.message));
        }
    }
}

// Range gives 0 up to but not including the size, one test for each row. Asking allRows for the
// size here builds the table if nothing has done so yet.
INSTANTIATE_TEST_SUITE_P(Table, PublicCall, testing::Range<std::size_t>(0, allRows().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // colons go. Several rows share a member, so the index is added to
                             // keep the names apart: rows 0 and 1 become "ZarvoMapmoveCamera_0"
                             // and "ZarvoMapmoveCamera_1".
                             std::string name = allRows().at(info.param).member;
                             std::erase(name, ':');
                             return name + "_" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace zarvo::test
