#include "examples/demo/Headless.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include <sys/resource.h>

using namespace zarvo::openapi;
using namespace std::chrono_literals;

namespace demo {
namespace {

using Clock = std::chrono::steady_clock;

// An idle map presents nothing, so a pause longer than any tile takes means that all have come.
constexpr auto kQuietTime = 1s;
constexpr auto kLongestWait = 60s;
constexpr auto kRefreshPeriod = 16ms;

constexpr double kDegreesPerFrame = 0.5;

double peakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

void settle(Host& host) {
    const auto deadline = Clock::now() + kLongestWait;
    // The quiet time counts from the first frame: compiling the shaders can take longer.
    for (auto lastFrame = Clock::now();
         host.frame().width == 0 || Clock::now() - lastFrame < kQuietTime;) {
        if (Clock::now() > deadline) {
            throw std::runtime_error(host.frame().width == 0 ? "the map drew nothing"
                                                             : "the picture did not settle");
        }
        const auto nextRefresh = Clock::now() + kRefreshPeriod;
        if (host.turn()) lastFrame = Clock::now();
        std::this_thread::sleep_until(nextRefresh);
    }
}

void writeScreenshot(const Host& host, const std::string& path) {
    const Frame& frame = host.frame();
    const auto image = UIImage::fromRGBA(frame.width, frame.height, frame.pixels);
    if (!image || !image->writeToFile(path)) throw std::runtime_error("cannot write " + path);
}

void measure(Host& host, int frames) {
    const CameraUpdate step(CameraTransform{.deltaRotation = toRadians(kDegreesPerFrame)});
    const auto start = Clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        host.map().moveCamera(step);
        host.turn();
    }
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
    std::printf("ms_per_frame=%.2f\npeak_rss_mb=%.1f\n", elapsed.count() / frames,
                peakMemoryMegabytes());
}

}  // namespace demo
