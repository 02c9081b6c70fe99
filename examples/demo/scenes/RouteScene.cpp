/*
 * Builds a demo scene of two routes whose pattern images are painted pixel by pixel. The factory
 * at the end makes the scene, and `start` registers the style sets, adds a layer and adds the
 * routes from the callback given to `whenPlaced`, whose `at` turns scene coordinates into map
 * points. Routes find their styles by string ID, so the IDs in both places must match.
 */
#include <algorithm>
#include <cmath>

#include "examples/demo/Scene.h"
#include "examples/demo/scenes/Drawing.h"

using namespace zarvo::openapi;

namespace demo {
namespace {

// Pixels carry alpha in the low byte, so `dot` shifts its colour up by 8; `UIColor::fromRGB` takes
// the colour without alpha.
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kClear = 0x00000000;

double distanceToSegment(double x, double y, double ax, double ay, double bx, double by) {
    const double dx = bx - ax;
    const double dy = by - ay;
    // `t` is where the point projects onto the segment, 0 at a and 1 at b. The clamp makes points
    // past an end measure to that end, which rounds the tips. The ends must differ, or the divisor
    // is zero.
    const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

/// A white chevron that points along the route.
UIImage chevron() {
    return paintImage(24, 20, [](int x, int y) {
        const double px = x + 0.5;
        const double py = y + 0.5;
        const double arm = std::min(distanceToSegment(px, py, 12, 4, 3, 15),
                                    distanceToSegment(px, py, 12, 4, 21, 15));
        return arm < 2.6 ? kWhite : kClear;
    });
}

/// A disc of `rgb` in a white ring.
UIImage dot(int size, std::uint32_t rgb) {
    return paintImage(size, size, [size, rgb](int x, int y) {
        const double r = std::hypot(x + 0.5 - size / 2.0, y + 0.5 - size / 2.0);
        // For size 40 the colour fills up to radius 17, the ring runs to 19.5 and the corners stay
        // clear.
        if (r < size / 2.0 - 3) return (rgb << 8) | 0xFF;
        return r < size / 2.0 - 0.5 ? kWhite : kClear;
    });
}

PerLevelRouteStyle look(std::uint32_t body, std::uint32_t casing, std::int64_t pattern) {
    return {.width = 22,
            .color = UIColor::fromRGB(body),
            .strokeWidth = 4,
            .strokeColor = UIColor::fromRGB(casing),
            .patternIndex = pattern};
}

/// A drive along the avenue and up the boulevard, in two segments of their own colours with
/// chevrons and a marker half way, and a walk through the park drawn as dots alone.
class RouteScene final : public Scene {
public:
    void start(const Stage& stage) override {
        auto routes = stage.map->getRouteManager();

        RouteStyleSet drive{
            .styleSetID = "drive",
            .styles = {{{look(0x2F7DF6, 0x1B4FA0, 0)}}, {{look(0xF08C1A, 0xA85A00, 0)}}}};
        // Both looks above give pattern index 0, so they share this chevron.
        drive.addPattern({.pattern = chevron(), .distance = 28, .symbol = dot(40, 0x2F7DF6)});
        routes->addRouteStyleSet(drive);

        RouteStyleSet walk{
            .styleSetID = "walk",
            .styles = {{{{.width = 12, .color = UIColor::clear(), .patternIndex = 0}}}}};
        walk.addPattern(
            {.pattern = dot(14, 0x1FA34A), .distance = 8, .pinStart = true, .pinEnd = true});
        routes->addRouteStyleSet(walk);

        auto layer = routes->addRouteLayer("trips", 10);
        whenPlaced(stage, [layer](const auto& at) {
            // The number after each segment's points picks the style, 0 blue and 1 orange. Both
            // segments hold (616, 364), so the line has no gap where the colour changes.
            layer->addRoute(
                {.routeID = "drive",
                 .styleID = "drive",
                 .segments = {{{at(0, 172), at(300, 266), at(616, 364)}, 0},
                              {{at(616, 364), at(665, 80), at(944, 133), at(1270, 203)}, 1}}});
            layer->addRoute({.routeID = "walk",
                             .styleID = "walk",
                             .segments = {{{at(600, 108), at(505, 100), at(448, 150), at(450, 240),
                                            at(520, 268), at(584, 250)},
                                           0}}});
        });
    }
};

}  // namespace

SceneKind routeScene() {
    return {.name = "route",
            .summary = "a drive and a walk, with patterns",
            .viewpoint = {},
            .make = []() -> std::shared_ptr<Scene> { return std::make_shared<RouteScene>(); }};
}

}  // namespace demo
