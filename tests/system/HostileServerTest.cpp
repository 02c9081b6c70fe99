// A map that pans over tiles from a hostile server holds about as much memory as one that pans
// over tiles from a sound server. Each flight runs in a process of its own, this program again,
// so that no flight starts from pages that an earlier one left behind.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "sample/SampleServer.h"
#include "tests/support/ClientTimeOuts.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestHost.h"

extern char** environ;

using namespace zarvo::openapi;

namespace zarvo::test {
namespace {

constexpr const char* kHostilityVariable = "ZARVO_TEST_HOSTILITY";
constexpr int kPlaces = 6;
constexpr double kReach = 0.01;
/// The hostile flights may hold this many times what the sound one does, at their peaks.
constexpr double kMostGrowth = 1.5;

/// Pans over places whose tiles come from a server that turns hostile after the configuration,
/// the styles and the fonts have arrived.
void Fly(sample::Hostility hostility) {
    sample::SampleServer server;
    TestHost host({server.configAddress(), server.fontAddress()},
                  {.size = {512, 512}, .screenScale = 1});
    ZarvoMap& map = host.map();
    host.settle();

    server.server().setFaults({.hostileShare = 1, .hostility = hostility});
    const MapPoint centre = MapviewInfo::standardPosition();
    for (int place = 1; place <= kPlaces; ++place) {
        const double offset = kReach * place / kPlaces;
        map.moveCamera(CameraUpdate::makeWithTarget(
            MapPoint(centre.wgsCoord().longitude + offset, centre.wgsCoord().latitude - offset), 16,
            0, 0, map));
        host.finishWork();
    }
}

/// The peak resident memory of a flight, in KiB, from a process of its own; -1 if it failed, with
/// what it said.
long PeakOfAFlight(sample::Hostility hostility) {
    const TempFolder folder;
    const std::string report = folder.path("report");
    const std::string filter = "--gtest_filter=HostileServerFlight.PansOverTheCity";
    const std::string setting =
        std::string(kHostilityVariable) + "=" + std::to_string(static_cast<int>(hostility));
    std::vector<char*> environment{const_cast<char*>(setting.c_str())};
    for (char** variable = environ; *variable; ++variable) {
        environment.push_back(*variable);
    }
    environment.push_back(nullptr);
    char* arguments[] = {const_cast<char*>("/proc/self/exe"), const_cast<char*>(filter.c_str()),
                         nullptr};

    // The flight's own report would only repeat this one, unless it fails.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, report.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, "/proc/self/exe", &quiet, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    const bool ended = wait4(child, &status, 0, &usage) == child;
    if (ended && WIFEXITED(status) && WEXITSTATUS(status) == 0) return usage.ru_maxrss;
    const std::string said = std::filesystem::exists(report) ? folder.read("report") : "";
    ADD_FAILURE() << "the flight failed:\n"
                  << said.substr(said.size() - std::min<std::size_t>(said.size(), 4000));
    return -1;
}

/// Over a sound server, unless the peak-memory test starts it with a hostility.
TEST(HostileServerFlight, PansOverTheCity) {
    const char* hostility = std::getenv(kHostilityVariable);
    Fly(hostility ? static_cast<sample::Hostility>(std::atoi(hostility)) : sample::Hostility::None);
}

TEST(HostileServer, PeakMemoryStaysNearThatOfASoundServer) {
    const long sound = PeakOfAFlight(sample::Hostility::None);
    ASSERT_GT(sound, 0);
    std::printf("peak of a flight over a sound server: %ld KiB\n", sound);

    const std::pair<sample::Hostility, const char*> modes[] = {
        {sample::Hostility::HugeBody, "a 256 MiB body"},
        {sample::Hostility::EndlessChunks, "endless chunks"},
        {sample::Hostility::GzipBomb, "a gzip bomb"},
        {sample::Hostility::MultipleChoices, "300 answers"},
    };
    for (const auto& [hostility, name] : modes) {
        const long peak = PeakOfAFlight(hostility);
        std::printf("peak of a flight over %s: %ld KiB, %.2f times\n", name, peak,
                    static_cast<double>(peak) / static_cast<double>(sound));
        EXPECT_GT(peak, 0) << name;
        EXPECT_LE(static_cast<double>(peak), kMostGrowth * static_cast<double>(sound)) << name;
    }
}

TEST(HostileServer, AStalledBodyIsAskedForAsOftenAsASilentServerIsAndItsAddressToldOnce) {
    sample::SampleServer server;
    TestHost host({server.configAddress(), server.fontAddress()},
                  {.size = {256, 256}, .screenScale = 1});
    ZarvoMap& map = host.map();
    host.settle();

    const LogCapture log;
    server.server().forgetRequests();
    server.server().setFaults({.hostileShare = 1, .hostility = sample::Hostility::StalledBody});
    const MapPoint centre = MapviewInfo::standardPosition();
    map.moveCamera(CameraUpdate::makeWithTarget(
        MapPoint(centre.wgsCoord().longitude + kReach, centre.wgsCoord().latitude - kReach), 16, 0,
        0, map));
    host.finishWork();
    server.server().setFaults({});

    std::map<std::string, int> asked;
    for (const auto& request : server.server().requests()) {
        if (request.path.starts_with("/tiles/")) ++asked[request.path];
    }
    ASSERT_FALSE(asked.empty());
    for (const auto& [askedPath, times] : asked) {
        const std::string& path = askedPath;
        EXPECT_TRUE(arrivedAsLoads(times, connectionTimeOuts(log, path), 5)) << path;
        const int told = static_cast<int>(std::ranges::count_if(log.lines(), [&](const auto& line) {
            return line.find("cannot load") != std::string::npos &&
                   line.find(path) != std::string::npos;
        }));
        EXPECT_EQ(told, 1) << path;
    }
    EXPECT_EQ(log.count("the body stalled after"), static_cast<int>(asked.size()));
    EXPECT_EQ(log.count("network error"), 0);
}

}  // namespace
}  // namespace zarvo::test
