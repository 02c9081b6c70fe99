// A host that does everything at random against a server that misbehaves, on both back ends.
//
// The tests run a short seeded flight. A longer one is the same test with, in the environment,
// ZARVO_SOAK_SECONDS (real time to fly), ZARVO_SOAK_SEED, ZARVO_SOAK_CYCLES (how many times the
// cycle test creates, loads and destroys a map) and ZARVO_SOAK_TRACE (print each step). A flight
// of real time prints what the process holds once a minute:
//
//     ZARVO_SOAK_SECONDS=600 build/asan/bin/system_tests --gtest_filter='*Soak*'
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge/container/MapContainer.h"
#include "sample/SampleServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PictureAssertions.h"
#include "tests/support/ResourceCensus.h"
#include "tests/support/TestHost.h"

using namespace zarvo::openapi;
using namespace std::chrono_literals;

namespace zarvo::test {
namespace {

constexpr HostOptions kHostOptions{.size = {240, 180}, .screenScale = 1};
constexpr int kShortFlightSteps = 120;
/// Where a fresh map looks.
constexpr int kStandardLevel = 15;
constexpr int kShortCycleCount = 4;
/// The first cycles fill caches that live as long as the process: fonts, shaders, the bundle.
constexpr int kWarmUpCycles = 2;
/// How much a settled picture after a flight may differ from one of a fresh host: labels may
/// settle in another order.
constexpr double kSettledShare = 0.95;
/// Growth of the heap in use, over the cycles after the warm-up or the second leg of a flight,
/// that is not yet a leak. Resident memory is only reported: the allocator and the GL driver keep
/// pages that were freed, and it grows by about a tenth of a megabyte a cycle while the heap stays.
constexpr long kHeapSlackKiB = 1024;
/// After a flight the caches hold what it last saw, which is more or less.
constexpr long kFlightHeapSlackKiB = 16 * 1024;

const std::vector<std::string> kConfigurations{"map", "aerial", "relief", "models", "regional"};
const std::vector<std::string> kOverlays{"traffic", "hill_shading"};
constexpr char kExtraView[] = "extra";

constexpr sample::Faults kFaultyServer{
    .seed = 7, .delayShare = 0.3, .longestDelay = 40ms, .dropShare = 0.05, .corruptShare = 0.05};

std::optional<long> environmentNumber(const char* name) {
    const char* text = std::getenv(name);
    if (!text || !*text) return std::nullopt;
    return std::strtol(text, nullptr, 10);
}

/// How long a flight lasts: a number of steps, or, when ZARVO_SOAK_SECONDS is set, real time.
struct FlightPlan {
    std::uint32_t seed = 1;
    int steps = kShortFlightSteps;
    std::optional<std::chrono::seconds> duration{};

    static FlightPlan fromEnvironment() {
        FlightPlan plan;
        if (const auto seed = environmentNumber("ZARVO_SOAK_SEED")) {
            plan.seed = static_cast<std::uint32_t>(*seed);
        }
        if (const auto seconds = environmentNumber("ZARVO_SOAK_SECONDS")) {
            plan.duration = std::chrono::seconds(*seconds);
        }
        return plan;
    }
};

/// Callbacks handed to the library, and how often each has run. Each must run once, but those of
/// a view that has gone may never run.
class CallbackLedger {
public:
    /// `what` names the call that was given the callback, for the report.
    std::function<void()> expect(const std::string& viewName, const char* what) {
        const std::size_t id = _entries.size();
        _entries.push_back({viewName, what});
        return [this, id] { ++_entries[id].calls; };
    }

    [[nodiscard]] std::size_t size() const { return _entries.size(); }

    void forgetView(const std::string& viewName) {
        for (Entry& entry : _entries) {
            if (entry.viewName == viewName) entry.viewGone = true;
        }
    }

    /// The callbacks of views that are still there that have not run yet, for the trace.
    [[nodiscard]] std::string waiting() const {
        std::string ids;
        for (std::size_t id = 0; id < _entries.size(); ++id) {
            if (_entries[id].calls == 0 && !_entries[id].viewGone) ids += " " + std::to_string(id);
        }
        return ids;
    }

    /// Every callback whose view is still there has run, and none twice.
    [[nodiscard]] testing::AssertionResult eachRanOnce() const {
        for (std::size_t id = 0; id < _entries.size(); ++id) {
            const Entry& entry = _entries[id];
            if (entry.calls > 1 || (entry.calls == 0 && !entry.viewGone)) {
                return testing::AssertionFailure()
                       << "callback " << id << " (" << entry.what << ") of view " << entry.viewName
                       << " ran " << entry.calls << " times";
            }
        }
        return testing::AssertionSuccess() << _entries.size() << " callbacks";
    }

private:
    struct Entry {
        std::string viewName;
        const char* what;
        int calls = 0;
        bool viewGone = false;
    };
    std::vector<Entry> _entries;
};

/// What a fresh host shows of the standard position, from a sound server, and what it holds then.
struct Settled {
    Picture picture;
    ResourceCensus census;
};

/// Counts from the calling thread, inside the container's GL context on the OpenGL ES back end.
/// Metal draws in a context of its own, which no other thread can look into.
ResourceCensus takeCensus(TestHost& host) {
    if (host.container()->renderMode() == RenderMode::openGL) {
        static_cast<bridge::MapContainer&>(host.container()->renderView()).makeGraphicsCurrent();
    }
    ResourceCensus census = ResourceCensus::take();
    if (host.container()->renderMode() != RenderMode::openGL) census.glObjects.reset();
    return census;
}

Settled settleFreshHost(const sample::SampleServer& server, const HostOptions& options) {
    TestHost host({server.configAddress(), server.fontAddress()}, options);
    host.map();
    const Picture picture = host.settle();
    return {picture, takeCensus(host)};
}

/// The threads and files of the process, whatever GL context is current.
ResourceCensus processCensus() {
    ResourceCensus census = ResourceCensus::take();
    census.glObjects.reset();
    return census;
}

/// Whether the process goes back to no more threads and files than `before`, once the threads
/// that close connections have done so. The GL driver's shader-cache writers and the sample
/// server's connection threads do not count.
testing::AssertionResult comesBackTo(const ResourceCensus& before) {
    ResourceCensus after;
    const bool flat = waitUntil(
        [&] {
            after = processCensus();
            return after.threadsBesidesDriverAndServer() <=
                       before.threadsBesidesDriverAndServer() &&
                   after.openFiles <= before.openFiles;
        },
        10s);
    if (flat) return testing::AssertionSuccess() << after.describe();
    return testing::AssertionFailure()
           << "before: " << before.describe() << "\nafter:  " << after.describe();
}

/// On a flight of real time, what the process holds, printed once a minute.
class MinuteReport {
public:
    explicit MinuteReport(bool enabled) : _enabled(enabled) {}

    void poll(TestHost& host) {
        if (!_enabled || std::chrono::steady_clock::now() < _next) return;
        _next += 1min;
        const std::string census = takeCensus(host).describe();
        std::cout << "minute " << ++_minute << ": " << census.substr(0, census.find('\n'))
                  << std::endl;
    }

private:
    bool _enabled;
    int _minute = 0;
    std::chrono::steady_clock::time_point _next = std::chrono::steady_clock::now() + 1min;
};

/// Drives one host at random. Every step is a call, a gesture or a change of the host's window,
/// followed by a few frames.
class Flight {
public:
    Flight(TestHost& host, std::uint32_t seed) : _host(host), _random(seed) {}

    /// With ZARVO_SOAK_TRACE set, it prints what it does.
    void step() {
        using Action = void (Flight::*)();
        struct Named {
            const char* name;
            Action action;
        };
        static constexpr Named kActions[] = {
            {"move camera", &Flight::_moveCamera},
            {"move camera", &Flight::_moveCamera},
            {"tap", &Flight::_tap},
            {"drag", &Flight::_drag},
            {"pinch", &Flight::_pinch},
            {"lose touches", &Flight::_lostTouches},
            {"add POIs", &Flight::_addPois},
            {"remove POIs", &Flight::_removePois},
            {"add shape", &Flight::_addShape},
            {"add route", &Flight::_addRoute},
            {"switch look", &Flight::_switchLook},
            {"switch configuration", &Flight::_switchConfiguration},
            {"resize", &Flight::_resize},
            {"extra view", &Flight::_extraView},
            {"remove map", &Flight::_removeMap},
            {"stop and start", &Flight::_stopAndStart}};
        const Named& next = kActions[_pick(std::size(kActions))];
        if (_trace) std::cout << "soak: " << next.name << "\n";
        (this->*next.action)();
        _host.runFor(std::chrono::milliseconds(16 * (1 + _pick(8))));
    }

    /// Takes the map back to how a fresh host shows it.
    void land() {
        if (_trace) std::cout << "soak: land, waiting for" << _ledger.waiting() << "\n";
        // Removing a layer cancels the shapes and routes that are still being built, and their
        // callbacks never run; a loaded machine may not have built the last ones yet.
        _host.finishWork();
        _host.controller().removeView(kExtraView);
        _ledger.forgetView(kExtraView);
        _host.container()->setFrame({.size = kHostOptions.size});
        _host.frame();
        ZarvoMap& map = _host.map();
        map.setViewRect({.size = kHostOptions.size});
        _labels.reset();
        _shapes.reset();
        _routes.reset();
        map.getLabelManager()->removeLabelLayer("soak");
        map.getShapeManager()->removeShapeLayer("soak");
        map.getRouteManager()->removeRouteLayer("soak");
        // The switch completes when the configuration has come, which may move the camera.
        map.changeViewInfoName("map");
        _host.settle();
        for (const auto& overlay : kOverlays) {
            map.hideOverlay(overlay);
        }
        map.setLanguageType(LangType::korean);
        map.setPoiScale(PoiScaleType::regular);
        map.setPoiEnabled(true);
        map.setBuildingScale(1);
        map.resetMargins();
        map.moveCamera(CameraUpdate::makeWithTarget(MapviewInfo::standardPosition(), kStandardLevel,
                                                    0, 0, map),
                       _expect(map.viewName(), "landing move"));
        map.refresh();
    }

    [[nodiscard]] const CallbackLedger& ledger() const { return _ledger; }

private:
    std::size_t _pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(_random);
    }
    double _between(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(_random);
    }
    bool _coin() { return _pick(2) == 0; }

    /// The ledger's callback for a call, under the number that the trace gives it.
    std::function<void()> _expect(const std::string& viewName, const char* what) {
        if (_trace) std::cout << "soak:   callback " << _ledger.size() << " (" << what << ")\n";
        return _ledger.expect(viewName, what);
    }

    CGPoint _anywhere() {
        const CGSize size = _host.container()->bounds().size;
        return {_between(0, size.width), _between(0, size.height)};
    }
    MapPoint _nearby() {
        const MapPoint centre = MapviewInfo::standardPosition();
        constexpr double kReach = 0.05;
        return MapPoint(centre.wgsCoord().longitude + _between(-kReach, kReach),
                        centre.wgsCoord().latitude + _between(-kReach, kReach));
    }

    /// The map, unless it is missing because the server failed while it was being added.
    ZarvoMap* _map() {
        auto& controller = _host.controller();
        if (!controller.getView(TestHost::kMapName)) {
            if (!_host.controller().rendering()) _host.start();
            const MapviewInfo info{.viewName = TestHost::kMapName};
            controller.addView(info, _host.container()->bounds().size);
        }
        return controller.getView<ZarvoMap>(TestHost::kMapName).get();
    }

    void _moveCamera() {
        ZarvoMap* map = _map();
        if (!map) return;
        const int level = 10 + static_cast<int>(_pick(9));
        const auto update =
            CameraUpdate::makeWithTarget(_nearby(), level, _between(0, 6.28), _between(0, 1), *map);
        if (_trace) std::cout << "soak:   to level " << level << "\n";
        if (_coin()) {
            map->moveCamera(update, _expect(map->viewName(), "move"));
        } else {
            const auto duration = static_cast<std::uint64_t>(_pick(1500));
            map->animateCamera(update, {.autoElevation = _coin(), .durationMs = duration},
                               _expect(map->viewName(), "animation"));
        }
    }

    void _tap() {
        if (_map()) _host.tap(_anywhere());
    }
    void _drag() {
        if (_map()) _host.drag(_anywhere(), _anywhere());
    }

    void _pinch() {
        constexpr int kSteps = 6;
        const CGPoint centre = _anywhere();
        const double from = _between(5, 40);
        const double to = _between(5, 80);
        const auto fingers = [&](double apart) {
            return std::vector<Finger>{{1, {centre.x - apart, centre.y}},
                                       {2, {centre.x + apart, centre.y + apart / 2}}};
        };
        _host.input().touchesBegan(fingers(from));
        for (int step = 1; step <= kSteps; ++step) {
            _host.frame();
            _host.input().touchesMoved(fingers(std::lerp(from, to, double(step) / kSteps)));
        }
        _host.input().touchesEnded(fingers(to));
    }

    /// Fingers that land and never lift, as when the window loses the focus.
    void _lostTouches() {
        _host.input().touchesBegan({{3, _anywhere()}});
        _host.frame();
        _host.input().touchesMoved({{3, _anywhere()}});
        _host.frame();
        _host.input().cancelTouches();
    }

    LabelLayer* _labelLayer() {
        ZarvoMap* map = _map();
        if (!map) return nullptr;
        if (!_labels || !map->getLabelManager()->getLabelLayer("soak")) {
            map->getLabelManager()->addPoiStyle(
                {.styleID = "pin", .styles = {{.iconStyle = {.symbol = _pin}}}});
            _labels = map->getLabelManager()->addLabelLayer({.layerID = "soak", .zOrder = 10001});
        }
        return _labels.get();
    }

    void _addPois() {
        LabelLayer* layer = _labelLayer();
        if (!layer) return;
        std::vector<MapPoint> places;
        for (std::size_t count = 1 + _pick(12); count > 0; --count) {
            places.push_back(_nearby());
        }
        for (const auto& poi : layer->addPois({.styleID = "pin", .clickable = true}, places)) {
            if (poi) poi->show();
        }
    }

    void _removePois() {
        LabelLayer* layer = _labelLayer();
        if (!layer) return;
        if (_coin()) {
            layer->removeAllItems();
        } else {
            _host.map().getLabelManager()->removeLabelLayer("soak");
        }
    }

    void _addShape() {
        ZarvoMap* map = _map();
        if (!map) return;
        const auto shapes = map->getShapeManager();
        if (!_shapes || !shapes->getShapeLayer("soak")) {
            PerLevelPolygonStyle look;
            look.color = UIColor::fromRGB(0x2F7DF6, 0.5);
            shapes->addPolygonStyleSet({.styleSetID = "zone", .styles = {PolygonStyle{{look}}}});
            _shapes = shapes->addShapeLayer("soak", 10001);
        }
        const MapPoint corner = _nearby();
        const double side = _between(0.001, 0.02);
        const double x = corner.wgsCoord().longitude;
        const double y = corner.wgsCoord().latitude;
        MapPolygon polygon;
        polygon.exteriorRing = {corner, MapPoint(x + side, y), MapPoint(x + side, y + side),
                                MapPoint(x, y + side), corner};
        MapPolygonShapeOptions options;
        options.styleID = "zone";
        options.polygons = {polygon};
        const auto done = _expect(map->viewName(), "shape");
        const auto shape = _shapes->addMapPolygonShape(options, [done](const auto&) { done(); });
        if (shape) shape->show();
    }

    void _addRoute() {
        ZarvoMap* map = _map();
        if (!map) return;
        const auto routes = map->getRouteManager();
        if (!_routes || !routes->getRouteLayer("soak")) {
            routes->addRouteStyleSet(
                {.styleSetID = "trip",
                 .styles = {RouteStyle{{{.width = 8, .color = UIColor::fromRGB(0xE04040)}}}}});
            _routes = routes->addRouteLayer("soak", 1);
        }
        const auto done = _expect(map->viewName(), "route");
        _routes->addRoute({.styleID = "trip", .segments = {{{_nearby(), _nearby(), _nearby()}, 0}}},
                          [done](const auto&) { done(); });
    }

    void _switchLook() {
        ZarvoMap* map = _map();
        if (!map) return;
        const std::size_t choice = _pick(5);
        if (_trace) std::cout << "soak:   look " << choice << "\n";
        switch (choice) {
            case 0: map->setLanguageType(static_cast<LangType>(_pick(4))); break;
            case 1: map->setPoiScale(static_cast<PoiScaleType>(_pick(3))); break;
            case 2: map->setPoiEnabled(_coin()); break;
            case 3: map->setBuildingScale(static_cast<float>(_between(0.01, 1))); break;
            default:
                if (_coin()) {
                    map->showOverlay(kOverlays[_pick(kOverlays.size())]);
                } else {
                    map->hideOverlay(kOverlays[_pick(kOverlays.size())]);
                }
        }
    }

    void _switchConfiguration() {
        if (ZarvoMap* map = _map()) {
            map->changeViewInfoName(kConfigurations[_pick(kConfigurations.size())]);
        }
    }

    void _resize() {
        _host.container()->setFrame(
            {.size = {std::round(_between(32, 320)), std::round(_between(32, 240))}});
        if (ZarvoMap* map = _map(); map && _coin()) {
            map->setMargins({.top = _between(0, 20), .left = _between(0, 20)});
        }
    }

    void _extraView() {
        auto& controller = _host.controller();
        if (controller.getView(kExtraView)) {
            controller.removeView(kExtraView);
            _ledger.forgetView(kExtraView);
            return;
        }
        const MapviewInfo info{.viewName = kExtraView,
                               .viewInfoName = kConfigurations[_pick(kConfigurations.size())]};
        if (controller.rendering()) controller.addView(info, CGSize{120, 90});
    }

    void _removeMap() {
        _host.controller().removeView(TestHost::kMapName);
        _ledger.forgetView(TestHost::kMapName);
        _labels.reset();
        _shapes.reset();
        _routes.reset();
    }

    void _stopAndStart() {
        _host.controller().stopEngine();
        _ledger.forgetView(TestHost::kMapName);
        _ledger.forgetView(kExtraView);
        _labels.reset();
        _shapes.reset();
        _routes.reset();
        _host.runFor(std::chrono::milliseconds(16 * _pick(4)));
        _host.start();
    }

    TestHost& _host;
    std::mt19937 _random;
    bool _trace = std::getenv("ZARVO_SOAK_TRACE") != nullptr;
    CallbackLedger _ledger;
    UIImage _pin = *UIImage::fromRGBA(2, 2, std::vector<std::uint8_t>(16, 0xC0));
    std::shared_ptr<LabelLayer> _labels;
    std::shared_ptr<ShapeLayer> _shapes;
    std::shared_ptr<RouteLayer> _routes;
};

class Soak : public testing::TestWithParam<RenderMode> {
protected:
    [[nodiscard]] HostOptions options() const {
        HostOptions options = kHostOptions;
        options.renderMode = GetParam();
        return options;
    }
};

/// Flies two legs, each of half the plan, and lands after each. Containers share their GPU objects,
/// so a fresh host afterwards sees those that the flight has left behind.
TEST_P(Soak, RandomFlightAgainstAFaultyServerLeavesASoundMapAndNothingBehind) {
    constexpr int kLegs = 2;
    const FlightPlan plan = FlightPlan::fromEnvironment();
    sample::SampleServer server;
    const Settled fresh = settleFreshHost(server, options());
    ASSERT_TRUE(waitUntil([&] { return server.server().openConnectionCount() == 0; }));
    const ResourceCensus idle = processCensus();
    {
        TestHost host({server.configAddress(), server.fontAddress()}, options());
        host.map();
        host.settle();
        Flight flight(host, plan.seed);
        MinuteReport minutes(plan.duration.has_value());
        std::vector<ResourceCensus> landings;
        for (int leg = 0; leg < kLegs; ++leg) {
            server.server().setFaults(kFaultyServer);
            const auto start = std::chrono::steady_clock::now();
            int steps = 0;
            {
                LogCapture faultsLogged;
                while (plan.duration
                           ? std::chrono::steady_clock::now() - start < *plan.duration / kLegs
                           : steps < plan.steps / kLegs) {
                    flight.step();
                    ++steps;
                    minutes.poll(host);
                    server.server().forgetRequests();
                    faultsLogged.clear();
                }
            }
            server.server().setFaults({});
            flight.land();
            EXPECT_TRUE(picturesMatch(host.settle(), fresh.picture, kSettledShare))
                << "leg " << leg;
            landings.push_back(processCensus());
            std::cout << "leg " << leg << ": " << steps << " steps with seed " << plan.seed
                      << ", resident " << landings.back().residentKiB << " KiB, heap "
                      << landings.back().heapKiB << " KiB of " << landings.back().heapHeldKiB
                      << " KiB held\n";
        }
        EXPECT_TRUE(flight.ledger().eachRanOnce());
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
        if (plan.duration) {
            EXPECT_LT(landings.back().heapKiB - landings.front().heapKiB, kFlightHeapSlackKiB);
        }
#endif
    }
    EXPECT_TRUE(comesBackTo(idle));
    EXPECT_EQ(settleFreshHost(server, options()).census.glObjects, fresh.census.glObjects);
}

TEST_P(Soak, CyclesOfCreateLoadAndDestroyLeakNothing) {
    const long cycles = environmentNumber("ZARVO_SOAK_CYCLES").value_or(kShortCycleCount);
    const bool trace = std::getenv("ZARVO_SOAK_TRACE") != nullptr;
    sample::SampleServer server;
    std::optional<ResourceCensus> idle;
    std::optional<long> glObjects;
    for (long cycle = 0; cycle < cycles; ++cycle) {
        {
            TestHost host({server.configAddress(), server.fontAddress()}, options());
            host.map();
            host.settle();
            const ResourceCensus loaded = takeCensus(host);
            if (cycle < kWarmUpCycles) {
                glObjects = loaded.glObjects;
            } else {
                ASSERT_EQ(loaded.glObjects, glObjects) << "cycle " << cycle;
            }
            server.server().forgetRequests();
        }
        ASSERT_TRUE(waitUntil([&] { return server.server().openConnectionCount() == 0; }));
        if (cycle + 1 == kWarmUpCycles) {
            idle = processCensus();
        } else if (idle) {
            ASSERT_TRUE(comesBackTo(*idle)) << "cycle " << cycle;
        }
        if (trace) std::cout << "cycle " << cycle << ": " << processCensus().describe() << "\n";
    }
    if (!idle) return;
    const ResourceCensus last = processCensus();
    std::cout << cycles << " cycles; after the warm-up resident " << idle->residentKiB
              << " KiB, heap " << idle->heapKiB << " KiB; at the end resident " << last.residentKiB
              << " KiB, heap " << last.heapKiB << " KiB\n";
    // Memory is only telling over many cycles, and not under a sanitizer.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    if (cycles >= 10 * kWarmUpCycles) {
        EXPECT_LT(last.heapKiB - idle->heapKiB, kHeapSlackKiB);
    }
#endif
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, Soak, testing::Values(RenderMode::openGL, RenderMode::metal),
                         [](const auto& info) {
                             return info.param == RenderMode::metal ? "Metal" : "OpenGLES";
                         });

}  // namespace
}  // namespace zarvo::test
