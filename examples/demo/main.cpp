// An example host, written against the public interface; only its wait for a finished picture
// looks into the engine (Loading.h).

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include <unistd.h>
#include <zarvo/ZarvoMapOpenAPI.h>

#include "examples/demo/Headless.h"
#include "examples/demo/Loading.h"
#include "examples/demo/Options.h"
#include "examples/demo/Window.h"
#include "sample/SampleServer.h"

using namespace zarvo::openapi;

namespace demo {
namespace {

// The statuses above EXIT_FAILURE tell a script which stage went wrong.
constexpr int kUsageError = 2;
constexpr int kUnsettled = 3;
constexpr int kLoadsFailed = 4;
constexpr char kFallbackScreenshot[] = "zarvo-demo.png";

/// The built-in server, with a cache that goes when it does: its content changes with the sources.
class BuiltInSample {
public:
    BuiltInSample() {
        // The server is a member, so it is constructed before this body asks for its addresses.
        Bundle::mainBundle().setValue(kServiceAddressKey, _server.configAddress());
        Bundle::mainBundle().setValue(kDevelopmentAddressKey, _server.configAddress());
        Bundle::mainBundle().setValue(kFontAddressKey, _server.fontAddress());
        // The process id keeps two demos that run at once out of each other's cache.
        _cache = FileManager::defaultManager().cachesDirectory() /
                 ("sample-" + std::to_string(getpid()));
        FileManager::defaultManager().setCachesDirectory(_cache);
    }

    ~BuiltInSample() {
        // The overload with an error code is used because a destructor must not throw; a cache
        // that cannot be removed is left behind.
        std::error_code ignored;
        std::filesystem::remove_all(_cache, ignored);
    }

private:
    zarvo::sample::SampleServer _server;
    std::filesystem::path _cache;
};

void describeApplication() {
    Bundle& bundle = Bundle::mainBundle();
    bundle.setValue(Bundle::kIdentifierKey, "zarvo-demo");
    bundle.setValue(Bundle::kShortVersionKey, "1.0");
    bundle.setValue(Bundle::kVersionKey, "1");
    bundle.setValue(kAppKey, "demo");
}

/// Gives the exit status.
int runHeadless(const Options& options) {
    // Comes before the wait, which may last as long as options.wait.
    if (options.screenshot) checkWritable(*options.screenshot);
    // The count before the host exists is the baseline, so that only loads that fail from here on
    // are reported.
    const std::size_t failedBefore = failedLoadCount();
    Host host(options, /*live=*/false);
    const std::string missing = settle(host, options.wait);
    // Written even if the picture did not settle, so that there is something to look at. An empty
    // frame is skipped.
    if (options.screenshot && host.frame().width > 0) writeScreenshot(host, *options.screenshot);
    // An unsettled picture ends the run here, so it is neither measured nor checked for failed
    // loads.
    if (!missing.empty()) {
        std::fprintf(stderr, "zarvo-demo: the picture did not settle: %s\n", missing.c_str());
        return kUnsettled;
    }
    if (options.frames) measure(host, *options.frames);
    if (const std::string failed = describeFailedLoads(failedBefore); !failed.empty()) {
        std::fprintf(stderr, "zarvo-demo: %s\n", failed.c_str());
        return kLoadsFailed;
    }
    return EXIT_SUCCESS;
}

/// Gives the exit status.
int run(Options options) {
    describeApplication();
    // Declared ahead of the hosts and the window, so the sample outlives them and its cache is
    // removed last.
    std::optional<BuiltInSample> sample;
    if (options.server) {
        Bundle::mainBundle().setValue(kServiceAddressKey, *options.server);
    } else {
        sample.emplace();
    }
    if (options.screenshot || options.frames) return runHeadless(options);
    if (const auto window = Window::open(options)) {
        // The host is created after the window and therefore destroyed before it.
        Host host(options, /*live=*/true);
        window->run(host);
        return EXIT_SUCCESS;
    }
    // Setting the option sends the fallback through the same path as a requested screenshot.
    options.screenshot = kFallbackScreenshot;
    const int status = runHeadless(options);
    std::printf("There is no display, so the picture is in %s.\n", kFallbackScreenshot);
    return status;
}

}  // namespace
}  // namespace demo

int main(int argc, char** argv) {
    demo::Options options;
    try {
        options = demo::Options::parse({argv + 1, argv + argc});
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "zarvo-demo: %s; see --help\n", error.what());
        return demo::kUsageError;
    }
    if (options.help) {
        std::fputs(demo::Options::usage().c_str(), stdout);
        return EXIT_SUCCESS;
    }
    // Catching here also makes sure that the stack unwinds, so that BuiltInSample removes its
    // cache; for an uncaught exception the language does not promise that.
    try {
        return demo::run(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zarvo-demo: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
