/*
 * Builds a demo scene of polygons, circles and capped lines, with an animated circle when the
 * stage is live. `start` registers the styles and adds one layer, then draws from the callback
 * given to `whenPlaced`, because the shapes need its `at` to turn scene coordinates into map
 * points. Small helpers pack points and a style ID into the options that the layer takes. Style
 * IDs are plain strings shared between `start` and the drawing code, so a renamed style must
 * change in both.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "examples/demo/Scene.h"
#include "examples/demo/scenes/Drawing.h"

using namespace zarvo::openapi;

namespace demo {
namespace {

PolygonStyleSet area(const std::string& id, std::uint32_t fill, double alpha,
                     std::uint32_t outline) {
    return {.styleSetID = id,
            .styles = {{{{.color = UIColor::fromRGB(fill, alpha),
                          .strokeWidth = 4,
                          .strokeColor = UIColor::fromRGB(outline)}}}}};
}

PolylineStyleSet line(const std::string& id, std::uint32_t body, PolylineCapType cap) {
    return {.styleSetID = id,
            .styles = {{{{.bodyColor = UIColor::fromRGB(body),
                          .bodyWidth = 14,
                          .strokeColor = UIColor::white(),
                          .strokeWidth = 3}}}},
            .capType = cap};
}

/// The park with its pond cut out, a block and a ring of circles, three lines with different
/// ends and, when the demo runs live, a pulse round the city hall.
class ShapesScene final : public Scene {
public:
    void start(const Stage& stage) override {
        auto shapes = stage.map->getShapeManager();
        shapes->addPolygonStyleSet(area("park", 0x1FA34A, 0.35, 0x137A35));
        shapes->addPolygonStyleSet(area("block", 0x7B3FE4, 0.45, 0x4B1FA0));
        shapes->addPolygonStyleSet(area("spot", 0xF5A623, 0.7, 0xFFFFFF));
        // Registered whether or not the stage is live, though only `_pulse` uses it.
        shapes->addPolygonStyleSet(area("pulse", 0xE8384F, 0.8, 0xE8384F));
        shapes->addPolylineStyleSet(line("round", 0x2F7DF6, PolylineCapType::round));
        shapes->addPolylineStyleSet(line("square", 0xE8384F, PolylineCapType::square));
        shapes->addPolylineStyleSet(line("arrow", 0x222222, PolylineCapType::arrow));

        auto layer = shapes->addShapeLayer("sketch", 10001);
        // Copied out so that the callback holds its own value and does not refer to `stage`.
        const bool live = stage.live;
        whenPlaced(stage, [layer, shapes, live](const At& at) {
            _draw(*layer, at);
            if (live) _pulse(*shapes, *layer, at(727, 440));
        });
    }

private:
    using At = std::function<MapPoint(double, double)>;

    // The completion callback for the shapes in `_draw`. It is what makes them visible, and it
    // skips a null shape.
    static void _show(const std::shared_ptr<Shape>& shape) {
        if (shape) shape->show();
    }

    static MapPolygonShapeOptions _area(const std::string& styleID, std::vector<MapPoint> ring,
                                        std::vector<std::vector<MapPoint>> holes = {}) {
        MapPolygon polygon;
        // Rings are given as map points here, so the options need no base position, unlike those
        // of `_circle`.
        polygon.exteriorRing = std::move(ring);
        polygon.holes = std::move(holes);
        MapPolygonShapeOptions options;
        options.styleID = styleID;
        options.polygons = {polygon};
        return options;
    }

    static PolygonShapeOptions _circle(const std::string& styleID, const MapPoint& center,
                                       float radius) {
        Polygon polygon;
        // The ring depends on the radius alone; `basePosition` is what puts it at `center`.
        polygon.exteriorRing = Primitives::getCirclePoints(radius);
        PolygonShapeOptions options;
        options.styleID = styleID;
        options.basePosition = center;
        options.polygons = {polygon};
        return options;
    }

    static MapPolylineShapeOptions _line(const std::string& styleID, std::vector<MapPoint> points) {
        MapPolyline polyline;
        polyline.line = std::move(points);
        MapPolylineShapeOptions options;
        options.styleID = styleID;
        options.polylines = {polyline};
        return options;
    }

    static void _draw(ShapeLayer& layer, const At& at) {
        // The outline and the hole both end on the point they began with, which closes them. The
        // hole spans 502 to 578 across and 135 to 225 down, inside the park.
        layer.addMapPolygonShape(
            _area("park", {at(440, 22), at(660, 22), at(612, 360), at(380, 270), at(440, 22)},
                  {{at(540, 135), at(575, 140), at(578, 180), at(552, 225), at(520, 225),
                    at(502, 190), at(512, 160), at(540, 135)}}),
            _show);
        layer.addMapPolygonShape(
            _area("block", Primitives::getRectanglePoints(160, 110, true, at(800, 320))), _show);
        // Five circles in a zigzag row: x runs 1000, 1045, 1090, 1135, 1180, while `i % 2` moves y
        // between 300 and 320.
        for (int i = 0; i < 5; ++i) {
            layer.addPolygonShape(_circle("spot", at(1000 + 45 * i, 300 + 20 * (i % 2)), 30),
                                  _show);
        }
        // The three lines start and bend 80 units below one another (520, 600, 680 at the start),
        // so that their caps can be compared side by side.
        layer.addMapPolylineShape(_line("round", {at(60, 520), at(300, 470), at(420, 560)}), _show);
        layer.addMapPolylineShape(_line("square", {at(60, 600), at(300, 550), at(420, 640)}),
                                  _show);
        layer.addMapPolylineShape(_line("arrow", {at(60, 680), at(300, 630), at(420, 700)}), _show);
    }

    static void _pulse(ShapeManager& shapes, ShapeLayer& layer, const MapPoint& center) {
        WaveAnimationEffect effect;
        effect.interpolation.duration = 1600;
        effect.interpolation.repeat = 1000;
        effect.addAnimationData(0.9f, 0.0f, 0.2f, 1.0f, 0);
        auto animator = shapes.addShapeAnimator("pulse", effect);
        // The callback holds the animator by value, so it can still use it after `_pulse` has
        // returned. This circle goes to the animator instead of `_show`, and joins it before the
        // start; with a null shape the animation is not started.
        layer.addPolygonShape(_circle("pulse", center, 120), [animator](const auto& shape) {
            if (!shape) return;
            animator->addPolygonShape(shape);
            animator->start();
        });
    }
};

}  // namespace

SceneKind shapesScene() {
    return {.name = "shapes",
            .summary = "polygons with holes, circles, lines and their caps, a pulse",
            .viewpoint = {},
            .make = []() -> std::shared_ptr<Scene> { return std::make_shared<ShapesScene>(); }};
}

}  // namespace demo
