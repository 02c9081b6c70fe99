/*
 * Dims the map and cuts two outlined windows into the dimming, one given as places on the map and
 * one as a circle round a base position. The style and the dimming are set at once, while the
 * shapes wait for whenPlaced, since their points need the camera in place.
 */
#include "examples/demo/Scene.h"
#include "examples/demo/scenes/Drawing.h"

using namespace zarvo::openapi;

namespace demo {
namespace {

/// The map dimmed but for the park and a circle round the city hall, whose edges are outlined.
class DimScene final : public Scene {
public:
    void start(const Stage& stage) override {
        auto dim = stage.map->dimScreen();
        dim->addPolygonStyleSet({.styleSetID = "window",
                                 .styles = {{{{.color = UIColor::clear(),
                                               .strokeWidth = 6,
                                               .strokeColor = UIColor::fromRGB(0xFFD54A)}}}}});
        dim->setColor(UIColor::fromRGB(0x101828, 0.55));
        dim->setEnabled(true);
        // The callback may run after start has returned, so it holds its own copy of dim.
        whenPlaced(stage, [dim](const auto& at) {
            const auto show = [](const auto& shape) {
                if (shape) shape->show();
            };
            MapPolygon park;
            // The ring ends on the point it began with.
            park.exteriorRing = {at(440, 22), at(660, 22), at(612, 360), at(380, 270), at(440, 22)};
            MapPolygonShapeOptions parkOptions;
            parkOptions.styleID = "window";
            parkOptions.polygons = {park};
            dim->addHighlightMapPolygonShape(parkOptions, show);

            Polygon circle;
            // These points are relative to basePosition, unlike the park's.
            circle.exteriorRing = Primitives::getCirclePoints(150);
            PolygonShapeOptions circleOptions;
            circleOptions.styleID = "window";
            circleOptions.basePosition = at(700, 470);
            circleOptions.polygons = {circle};
            dim->addHighlightPolygonShape(circleOptions, show);
        });
    }
};

}  // namespace

SceneKind dimScene() {
    return {.name = "dim",
            .summary = "the dim screen with two cut-outs",
            .viewpoint = {},
            .make = []() -> std::shared_ptr<Scene> { return std::make_shared<DimScene>(); }};
}

}  // namespace demo
