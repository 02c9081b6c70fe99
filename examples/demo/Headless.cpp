/*
 * Drives a Host from a plain loop instead of a window. For a screenshot, settle turns the host
 * until the picture rests, and writeScreenshot then saves the frame that the host holds last.
 * measure skips the waiting and times a turning camera. checkWritable touches no host, so it can
 * run before any of this.
 */
#include "examples/demo/Headless.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "examples/demo/Loading.h"

using namespace zarvo::openapi;
using namespace std::chrono_literals;

namespace demo {
namespace {

using Clock = std::chrono::steady_clock;

// An idle map presents nothing, and one whose server is slow presents a frame for each tile that
// comes, so the picture counts as settled only once nothing was loading and no frame changed it
// for this long.
constexpr auto kQuietTime = 1s;
// About 60 refreshes a second.
constexpr auto kRefreshPeriod = 16ms;

// 720 frames make a full turn.
constexpr double kDegreesPerFrame = 0.5;

double peakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes, so 204800 gives 200.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The causes are tried from the most basic on: no frame at all, then loads in flight, then loads
// that stopped less than the quiet time ago, and last a picture that keeps changing. Five loads
// after a limit of 60 give "after 60 s 5 loads were still in flight:", three paths and " ...".
std::string describeMissing(const Host& host, const std::vector<std::string>& loading,
                            Clock::time_point lastChange, Clock::time_point lastLoad,
                            std::chrono::duration<double> limit) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", limit.count());
    const std::string after = std::string("after ") + seconds + " s ";
    if (host.frame().width == 0) return after + "the map had drawn nothing";
    if (!loading.empty()) {
        std::string missing = after + std::to_string(loading.size()) + " load" +
                              (loading.size() == 1 ? " was" : "s were") + " still in flight:";
        constexpr std::size_t kNamed = 3;
        for (std::size_t index = 0; index < std::min(loading.size(), kNamed); ++index) {
            missing += ' ' + loading[index];
        }
        return missing + (loading.size() > kNamed ? " ..." : "");
    }
    if (Clock::now() - lastLoad < kQuietTime) return after + "loads were still starting";
    const auto quiet =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastChange);
    return after + "the picture was still changing (last " + std::to_string(quiet.count()) +
           " ms ago)";
}

}  // namespace

std::string settle(Host& host, std::chrono::duration<double> limit) {
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(limit);
    std::vector<std::uint8_t> shown;
    std::vector<std::string> loading;
    auto lastChange = Clock::now();
    auto lastLoad = Clock::now();
    // The quiet time counts from the first frame: compiling the shaders can take longer.
    while (host.frame().width == 0 || Clock::now() - lastChange < kQuietTime ||
           Clock::now() - lastLoad < kQuietTime) {
        // Tested after the loop's own condition, so a picture that has come to rest just as the
        // limit passes still counts as settled.
        if (Clock::now() > deadline) {
            return describeMissing(host, loading, lastChange, lastLoad, limit);
        }

        // Taken before the turn, so that the work is part of the period: a turn of 10 ms sleeps
        // for 6, and one of 20 ms does not sleep.
        const auto nextRefresh = Clock::now() + kRefreshPeriod;
        // Without pixels, as when only measuring, every frame counts as a change.
        if (host.turn() && (host.frame().pixels.empty() || host.frame().pixels != shown)) {
            shown = host.frame().pixels;
            lastChange = Clock::now();
        }
        // Asked after the turn, which may itself have started loads. The list is kept for
        // describeMissing, should the limit pass next.
        loading = loadsInFlight(host.container());
        if (!loading.empty()) lastLoad = Clock::now();
        std::this_thread::sleep_until(nextRefresh);
    }
    return {};
}

void checkWritable(const std::string& path) {
    // Has to be asked before the open, which creates a missing file.
    const bool existed = ::access(path.c_str(), F_OK) == 0;
    // Without O_TRUNC, so a file that is already there keeps its contents.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) {
        throw std::runtime_error("cannot write the screenshot to " + path + ": " +
                                 std::strerror(errno));
    }
    ::close(file);
    if (!existed) ::unlink(path.c_str());
}

void writeScreenshot(const Host& host, const std::string& path) {
    const Frame& frame = host.frame();
    // Needs a host that keeps pixels, that is, one made live or with a screenshot option.
    const auto image = UIImage::fromRGBA(frame.width, frame.height, frame.pixels);
    if (!image || !image->writeToFile(path)) throw std::runtime_error("cannot write " + path);
}

void measure(Host& host, int frames) {
    const CameraUpdate step(CameraTransform{.deltaRotation = toRadians(kDegreesPerFrame)});
    const auto start = Clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        // The camera moves before each turn because a map at rest presents nothing, and there
        // would be no drawing to time.
        host.map().moveCamera(step);
        host.turn();
    }
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
    // The mean divides by `frames`, so it has to be above 0; Options lets no smaller number
    // through.
    std::printf("ms_per_frame=%.2f\npeak_rss_mb=%.1f\n", elapsed.count() / frames,
                peakMemoryMegabytes());
}

}  // namespace demo
