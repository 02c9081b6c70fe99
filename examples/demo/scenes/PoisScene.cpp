/*
 * Fills the map with labels of several sorts: named places with badges, a crowd of small dots, a
 * text along the river and a bus on a circuit. Styles are registered first and then referred to by
 * their ids, and places are given in metres from the standard position. The marker images are
 * computed pixel by pixel. On a live stage the places drop in and the bus drives round; otherwise
 * both stand still, so that the picture can come to rest.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "examples/demo/Scene.h"

using namespace zarvo::openapi;

namespace demo {
namespace {

/// Places of the scene, in metres east and north of the standard position.
MapPoint placeAt(double east, double north) {
    // WTM is a flat grid in metres, so offsets can simply be added there before converting back;
    // in degrees, a metre east and a metre north would need different factors.
    const CartesianCoordinate centre =
        MapCoordConverter::fromWGS84ToWTM(MapviewInfo::standardPosition().wgsCoord());
    return MapPoint(MapCoordConverter::fromWTMToWGS84({centre.x + east, centre.y + north}));
}

struct Rgba {
    double red, green, blue, alpha = 1;
};

/// A round marker: a disc of `fill` in a white ring, with a soft shadow below it. Its side is
/// `diameter` plus room for the shadow.
UIImage marker(Rgba fill, int diameter, Rgba ring = {1, 1, 1}) {
    // For a diameter of 36 the side is 40, the centre 20, the outer radius 18, the ring 4 wide and
    // the inner radius 14. For 12, a ninth would be only 1.33, so the ring takes its minimum of
    // 1.5.
    const int side = diameter + 4;
    const double centre = side / 2.0;
    const double outer = diameter / 2.0;
    const double inner = outer - std::max(1.5, diameter / 9.0);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side * side * 4));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Half a pixel is added to measure from the pixel's middle, which keeps the disc
            // symmetrical.
            const double px = x + 0.5 - centre;
            const double py = y + 0.5 - centre;
            const double distance = std::hypot(px, py);
            // The shadow is a slightly larger disc moved 1.5 pixels down, at most 35% opaque, and
            // its edge fades over one pixel.
            const double shadow =
                0.35 * std::clamp(outer + 1.5 - std::hypot(px, py - 1.5), 0.0, 1.0);
            // The edge is smoothed over one pixel: with an outer radius of 18, cover is 1 up to
            // 17.5, 0.5 at 18 and 0 from 18.5 on.
            const double cover = std::clamp(outer + 0.5 - distance, 0.0, 1.0);
            const double core = std::clamp(inner + 0.5 - distance, 0.0, 1.0);
            // A core of 1 gives the fill, 0 the ring, and values between blend the two where they
            // meet.
            const Rgba paint{ring.red + (fill.red - ring.red) * core,
                             ring.green + (fill.green - ring.green) * core,
                             ring.blue + (fill.blue - ring.blue) * core};
            // The disc lies over the shadow, which shows only where the disc leaves room. Half
            // cover over the full shadow gives 0.5 + 0.35 * 0.5 = 0.675.
            const double alpha = cover + shadow * (1 - cover);
            // The shadow adds opacity but no colour, so the paint is darkened by the disc's part
            // of the alpha. With the values above that is 0.5 / 0.675, about 0.74, and a white
            // ring is stored as 189 with an alpha of 172. The test avoids dividing by zero outside
            // both discs.
            const double shade = alpha > 0 ? cover / alpha : 0;
            const auto channel = [&](double value) {
                return static_cast<std::uint8_t>(std::lround(255 * value * shade));
            };
            std::uint8_t* pixel = &rgba[static_cast<std::size_t>((y * side + x) * 4)];
            pixel[0] = channel(paint.red);
            pixel[1] = channel(paint.green);
            pixel[2] = channel(paint.blue);
            pixel[3] = static_cast<std::uint8_t>(std::lround(255 * alpha));
        }
    }
    // The image is premultiplied by hand above; the shadow is black.
    return *UIImage::fromRGBA(side, side, rgba);
}

TextStyle caption(double size = 26) {
    return {.fontSize = static_cast<std::uint32_t>(size),
            .fontColor = UIColor::fromRGB(0x2B2F36),
            .strokeThickness = 3,
            .strokeColor = UIColor::white()};
}

struct Kind {
    // Joins a place to its look: _addStyles registers a style under this id, and _addPlaces names
    // it for each POI.
    const char* styleID;
    Rgba colour;
};

constexpr Kind kCafe{"cafe", {0.78, 0.42, 0.16}};
constexpr Kind kMuseum{"museum", {0.05, 0.58, 0.56}};
constexpr Kind kHotel{"hotel", {0.47, 0.30, 0.75}};
constexpr Kind kPark{"park", {0.20, 0.62, 0.25}};

/// Level-of-detail POIs, POIs with text and badges, a wave text along the river, and a bus that
/// goes round the park carrying its label, which the camera may follow. It prints what is tapped.
class PoisScene final : public Scene {
public:
    // The order matters: the labels name styles that _addStyles registers, and _addWaves looks up
    // the layer that _addPlaces creates. The map and the label manager are stored first because
    // the helpers use them.
    void start(const Stage& stage) override {
        _map = stage.map;
        _labels = _map->getLabelManager();
        _addStyles();
        _addPlaces(stage.live);
        _addCrowd();
        _addWaves();
        _addBus(stage.live);
    }

private:
    void _addStyles() {
        for (const Kind& kind : {kCafe, kMuseum, kHotel, kPark}) {
            const PoiTextLineStyle name{
                .textStyle = caption(),
                .textLayouts = {PoiTextLayout::bottom, PoiTextLayout::right, PoiTextLayout::top}};
            const PoiTransition fade{TransitionType::fade, TransitionType::fade};
            _labels->addPoiStyle(
                {.styleID = kind.styleID,
                 .styles = {{.iconStyle = {.symbol = marker(kind.colour, 36),
                                           .transition = fade,
                                           .enableEntranceTransition = true,
                                           .enableExitTransition = true},
                             .textStyle = PoiTextStyle{.textLineStyles = {name},
                                                       .transition = fade,
                                                       .enableEntranceTransition = true,
                                                       .enableExitTransition = true},
                             .padding = 4}}});
        }
        // The crowd's style has no text, only a small dot.
        _labels->addPoiStyle(
            {.styleID = "dot",
             .styles = {{.iconStyle = {.symbol = marker({0.35, 0.55, 0.90}, 12)}, .padding = 2}}});
        _labels->addPoiStyle(
            {.styleID = "bus",
             .styles = {
                 {.iconStyle = {.symbol = marker({0.98, 0.75, 0.10}, 34, {0.20, 0.20, 0.22})},
                  .textStyle =
                      PoiTextStyle{.textLineStyles = {{.textStyle = caption(24),
                                                       .textLayouts = {PoiTextLayout::right}}}}}}});
        _labels->addWaveTextStyle(
            {.styleID = "water",
             .styles = {{.textStyle = {.fontSize = 48,
                                       .fontColor = UIColor::fromRGB(0x2A6FB0),
                                       .strokeThickness = 3,
                                       .strokeColor = UIColor::fromRGB(0xDDEEFF)}}}});
    }

    void _addPlaces(bool live) {
        auto places = _labels->addLabelLayer({.layerID = "places",
                                              .competitionType = CompetitionType::all,
                                              .competitionUnit = CompetitionUnit::iconFirst,
                                              .zOrder = 20000});
        struct Place {
            // A reference is enough, since the kinds are constants that last as long as the
            // program.
            const Kind& kind;
            const char* name;
            double east, north;
            bool isNew;
        };
        const Place kPlaces[] = {
            {kCafe, "Lantern Coffee", 120, 40, true},
            {kMuseum, "City Museum", -420, 160, false},
            {kHotel, "Riverside Inn", 380, -330, false},
            {kPark, "Lakeside Lawn", -160, 330, false},
            {kCafe, "Blue Door Bakery", 820, 250, false},
            {kMuseum, "Glass House", 560, 420, true},
            {kHotel, "Grand Yeonhyeon", -260, -250, false},
            {kCafe, "Tea Garden", -700, -20, true},
            {kPark, "Island Meadow", -640, -430, false},
            {kMuseum, "Print Works", 300, -120, false},
        };
        std::vector<std::shared_ptr<Poi>> shown;
        const UIImage newBadge = marker({0.90, 0.16, 0.20}, 12);
        for (const Place& place : kPlaces) {
            auto poi = places->addPoi(
                {.styleID = place.kind.styleID, .clickable = true, .texts = {{.text = place.name}}},
                placeAt(place.east, place.north));
            // Stored as a std::string because the tap handler casts to exactly that type; a bare
            // const char* would make std::any_cast throw.
            poi->setUserObject(std::string(place.name));
            poi->addPoiTappedEventHandler(
                shared_from_this(), [](const PoiInteractionEventParam& tap) {
                    const auto& name = std::any_cast<const std::string&>(tap.poiItem->userObject());
                    std::printf("tapped %s\n", name.c_str());
                });
            poi->show();
            if (place.isNew) {
                poi->addBadge({.badgeID = "new", .image = newBadge, .offset = {0.85, 0.15}});
                poi->showBadge("new");
            }
            // The pointer is moved away, so this has to stay the last use of poi in the loop.
            shown.push_back(std::move(poi));
        }
        // The animation is for a live stage only; otherwise the places simply appear where they
        // belong.
        if (live) {
            auto drop = _labels->addPoiAnimator(
                "drop",
                DropAnimationEffect{.pixelHeight = 60,
                                    .interpolation = {.duration = 700,
                                                      .method = InterpolationMethodType::easeOut}});
            drop->addPois(shown);
            drop->start();
        }
    }

    /// Many small places, of which each level shows only those with room around them.
    void _addCrowd() {
        auto crowd = _labels->addLodLabelLayer({.layerID = "crowd",
                                                .competitionType = CompetitionType::upperSame,
                                                .zOrder = 15000,
                                                .radius = 48});
        // The fixed seed gives the same crowd on each run of a build, so that its pictures can be
        // compared.
        std::mt19937 random(7);
        std::uniform_real_distribution<double> east(-2400, 2400);
        std::uniform_real_distribution<double> north(-1300, 1300);
        std::vector<PoiOptions> options;
        std::vector<MapPoint> positions;
        for (int i = 0; i < 2000; ++i) {
            // The two vectors run in parallel: entry i of one belongs to entry i of the other.
            // Using i as the rank gives each dot a different one, from 0 to 1999.
            options.push_back({.styleID = "dot", .rank = i});
            positions.push_back(placeAt(east(random), north(random)));
        }
        crowd->addLodPoisOptions(options, positions);
        crowd->showAllLodPois();
    }

    void _addWaves() {
        // The river's name joins the layer of the named places, which must exist by now.
        auto places = _labels->getLabelLayer("places");
        places
            ->addWaveText({.styleID = "water",
                           .text = "Hangang River",
                           .points = {placeAt(-900, -290), placeAt(-650, -360), placeAt(-420, -430),
                                      placeAt(-200, -490)}})
            ->show();
    }

    /// Tapping the bus lets the camera follow it, or stop following.
    void _addBus(bool live) {
        // The highest zOrder of the scene's layers: the crowd has 15000 and the places 20000.
        auto transit = _labels->addLabelLayer({.layerID = "transit", .zOrder = 30000});
        // The bus starts at the route's last corner, so the move to the first corner closes the
        // circuit and each round ends where it began.
        _bus = transit->addPoi({.styleID = "bus", .clickable = true, .texts = {{.text = "Bus 7"}}},
                               kRoute.back());
        _bus->show();
        _bus->addPoiTappedEventHandler(shared_from_this(), [this](const PoiInteractionEventParam&) {
            const auto tracking = _map->getTrackingManager();
            // The manager is asked each time instead of keeping a flag here, so the tap goes by
            // the actual state.
            if (tracking->isTracking()) {
                tracking->stopTracking();
            } else {
                tracking->startTrackingPoi(*_bus);
            }
        });
        // On a still stage the bus stays at its corner, without a timer.
        if (!live) return;
        _goRound();
        // The interval equals the time that a round is given, so the next one is not due before
        // the bus is back at its start.
        _timer = RunLoop::mainRunLoop().addTimer(kRoundTime, [this] { _goRound(); });
    }

    /// Round the park, back to where it started.
    void _goRound() { _bus->moveOnPath(kRoute, std::chrono::milliseconds(kRoundTime).count(), 30); }

    // The four corners of the circuit. The side from the last to the first is not listed, but
    // driven because the bus stands at the last when a round begins.
    inline static const std::vector<MapPoint> kRoute{placeAt(-330, 470), placeAt(25, 470),
                                                     placeAt(35, 50), placeAt(-335, 60)};

    // Shared by the timer and the move so that they stay in step; _goRound passes it on as 24000
    // milliseconds.
    static constexpr std::chrono::seconds kRoundTime{24};

    std::shared_ptr<ZarvoMap> _map;
    std::shared_ptr<LabelManager> _labels;
    std::shared_ptr<Poi> _bus;
    // Assigned only on a live stage.
    zarvo::platform::Timer _timer;
};

}  // namespace

SceneKind poisScene() {
    return {.name = "pois",
            .summary = "points of interest, level-of-detail points and a wave text",
            .viewpoint = {},
            .make = []() -> std::shared_ptr<Scene> { return std::make_shared<PoisScene>(); }};
}

}  // namespace demo
