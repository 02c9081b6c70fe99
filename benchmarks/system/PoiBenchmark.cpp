// Run with GALLIUM_NOOP=1 and GALLIUM_THREAD=0 to have Mesa discard the drawing.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <png.h>

#include "tests/support/LogCapture.h"
#include "tests/support/MapViewTest.h"
#include "tests/support/TestHost.h"

using namespace zarvo::openapi;

namespace zarvo::test {
namespace {

/// How many PNG images have been decoded, on any thread, counted in front of libpng.
std::atomic<long> pngDecodes = 0;

}  // namespace
}  // namespace zarvo::test

extern "C" int png_image_finish_read(png_imagep image, png_const_colorp background, void* buffer,
                                     png_int_32 rowStride, void* colormap) {
    static const auto next = reinterpret_cast<decltype(&png_image_finish_read)>(
        dlsym(RTLD_NEXT, "png_image_finish_read"));
    ++zarvo::test::pngDecodes;
    return next(image, background, buffer, rowStride, colormap);
}

namespace zarvo::test {
namespace {

using Clock = std::chrono::steady_clock;

UIImage pin() {
    constexpr int kSide = 16;
    const std::vector<std::uint8_t> red = [] {
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < kSide * kSide; ++i) {
            pixels.insert(pixels.end(), {0xFF, 0, 0, 0xFF});
        }
        return pixels;
    }();
    return *UIImage::fromRGBA(kSide, kSide, red);
}

/// A square of places around the standard position, about 30 metres apart.
std::vector<MapPoint> grid(int count) {
    const auto centre =
        MapCoordConverter::fromWGS84ToWTM(MapviewInfo::standardPosition().wgsCoord());
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    std::vector<MapPoint> places;
    places.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        places.emplace_back(MapCoordConverter::fromWTMToWGS84(
            {centre.x + (i % side - side / 2) * 30.0, centre.y + (i / side - side / 2) * 30.0}));
    }
    return places;
}

/// The host's call alone; the POIs are built in the background, and the longest frame while they
/// are shows whether that stays off the frame thread.
void AddPois(benchmark::State& state) {
    const LogCapture quiet;
    const ConfigServer server;
    TestHost host({server.appInfo().serviceBaseUrl, server.appInfo().fontBaseUrl});
    const auto labels = host.map().getLabelManager();
    labels->addPoiStyle({.styleID = "pin", .styles = {{.iconStyle = {.symbol = pin()}}}});
    const auto places = grid(static_cast<int>(state.range(0)));
    host.settle();

    int callbacks = 0;
    double longestFrame = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        labels->removeLabelLayer("pois");
        const auto layer = labels->addLabelLayer({.layerID = "pois"});
        host.finishWork();
        state.ResumeTiming();

        bool built = false;
        layer->addPois({.styleID = "pin"}, places, [&](const Labels<Poi>&) {
            built = true;
            ++callbacks;
        });

        state.PauseTiming();
        layer->showAllPois();
        while (!built) {
            const auto start = Clock::now();
            host.frame();
            const std::chrono::duration<double, std::milli> took = Clock::now() - start;
            longestFrame = std::max(longestFrame, took.count());
        }
        state.ResumeTiming();
    }
    state.counters["callbacks_per_call"] =
        static_cast<double>(callbacks) / static_cast<double>(state.iterations());
    state.counters["longest_frame_ms"] = longestFrame;
}

/// Two views, each with styles that share one picture of a pin, handed in as a new image every
/// time, and POIs of all of them: each view decodes the picture once.
void PoisSharingAnImage(benchmark::State& state) {
    constexpr int kStyles = 4;
    constexpr int kViews = 2;
    const LogCapture quiet;
    const ConfigServer server;
    TestHost host({server.appInfo().serviceBaseUrl, server.appInfo().fontBaseUrl});
    (void)host.map();
    if (host.controller().addView(MapviewInfo{.viewName = "second"},
                                  host.container()->bounds().size) != AddViewResult::created) {
        state.SkipWithError("the second view did not come");
        return;
    }
    host.finishWork();
    std::vector<UIImage> pins;
    for (int i = 0; i < kViews * kStyles; ++i) {
        pins.push_back(pin());
    }
    const auto places = grid(100);

    const long before = pngDecodes;
    for ([[maybe_unused]] auto _ : state) {
        auto image = pins.begin();
        for (const char* name : {TestHost::kMapName, "second"}) {
            const auto labels = host.controller().getView<ZarvoMap>(name)->getLabelManager();
            const auto layer = labels->addLabelLayer({.layerID = "pins"});
            for (int style = 0; style < kStyles; ++style) {
                const std::string id = "pin" + std::to_string(style);
                labels->addPoiStyle(
                    {.styleID = id, .styles = {{.iconStyle = {.symbol = *image++}}}});
                layer->addPois({.styleID = id}, places);
                layer->addPoi({.styleID = id}, places.front())->show();
            }
            layer->showAllPois();
        }
        host.finishWork();
        (void)host.settle();
    }
    state.counters["decodes_per_view"] = static_cast<double>(pngDecodes - before) / kViews;
}
BENCHMARK(PoisSharingAnImage)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK(AddPois)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Iterations(5)->Unit(
    benchmark::kMillisecond);

}  // namespace
}  // namespace zarvo::test
