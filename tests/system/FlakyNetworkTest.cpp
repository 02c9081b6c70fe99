// A map whose tiles fail for a while: behind a link that breaks off for an outage, and from a
// server that answers some of them with errors. The link's timers are real; the engine's clock is
// stepped.
#include <algorithm>
#include <atomic>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "sample/SampleServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PictureAssertions.h"
#include "tests/support/ShapedLink.h"
#include "tests/support/TestHost.h"

using namespace zarvo::openapi;
using namespace std::chrono_literals;

namespace zarvo::test {
namespace {

constexpr HostOptions kOptions{.size = {160, 120}, .screenScale = 1};
constexpr double kReach = 0.01;
/// The pixels that may differ from the fast link's picture.
constexpr double kMatchingShare = 0.99;

ServerAddresses addressesOf(const sample::SampleServer& server) {
    return {server.configAddress(), server.fontAddress()};
}

/// The address with the link's port in place of the server's.
std::string throughLink(const std::string& address, const ShapedLink& link) {
    const std::size_t start = address.find("://") + 3;
    return address.substr(0, start) + link.authority() + address.substr(address.find('/', start));
}

void moveAway(ZarvoMap& map) {
    const MapPoint centre = MapviewInfo::standardPosition();
    map.moveCamera(CameraUpdate::makeWithTarget(
        MapPoint(centre.wgsCoord().longitude + kReach, centre.wgsCoord().latitude - kReach), 16, 0,
        0, map));
}

/// The map away from the standard position, as a sound link draws it.
Picture mapAway(const ServerAddresses& addresses) {
    TestHost host(addresses, kOptions);
    ZarvoMap& map = host.map();
    host.settle();
    moveAway(map);
    return host.settle();
}

/// The lines of the log about tiles that hold `text`.
int tileLines(const LogCapture& log, std::string_view text) {
    return static_cast<int>(std::ranges::count_if(log.lines(), [&](std::string_view line) {
        return line.find(text) != std::string_view::npos &&
               line.find("/tiles/") != std::string_view::npos;
    }));
}

TEST(FlakyNetwork, TilesThatFailedInAnOutageComeBackWhenTheServerDoesWithoutARefresh) {
    sample::SampleServer server;
    const Picture whole = mapAway(addressesOf(server));
    ShapedLink link(server.server().port());
    TestHost host(
        {throughLink(server.configAddress(), link), throughLink(server.fontAddress(), link)},
        kOptions);
    ZarvoMap& map = host.map();
    host.settle();

    const LogCapture log;
    link.startOutage();
    moveAway(map);
    host.finishWork();
    const int failed = tileLines(log, "cannot load");
    ASSERT_GT(failed, 0);
    ASSERT_FALSE(picturesMatch(host.settle(), whole, kMatchingShare)) << "the outage must show";

    // Five seconds of the outage, in which the tiles are asked for again in vain.
    host.runFor(5s);
    EXPECT_EQ(tileLines(log, "cannot load"), failed) << "one line for each address";
    link.endOutage();
    EXPECT_TRUE(host.runUntil([&] { return tileLines(log, "again") == failed; }))
        << tileLines(log, "again") << " of " << failed << " came back";
    const Picture& after = host.settle();
    EXPECT_TRUE(picturesMatch(after, whole, kMatchingShare)) << savePicture(after);
    EXPECT_EQ(tileLines(log, "cannot load"), failed);
    EXPECT_EQ(tileLines(log, "again"), failed);
}

TEST(FlakyNetwork, TileThatIsNotThereIsAskedForOnceAndOneThatFailedOnTheServerAgain) {
    sample::SampleServer server;
    const auto tiles = server.server().handlerAt("/tiles/");
    std::atomic<bool> failing = true;
    server.server().serve("/tiles/places/", {.status = 404});
    server.server().route("/tiles/base/", [&](const sample::Request& request) {
        return failing ? sample::Response{.status = 503} : tiles(request);
    });

    const LogCapture log;
    TestHost host(addressesOf(server), kOptions);
    host.map();
    host.settle();
    const int failed = tileLines(log, "status 503");
    ASSERT_GT(failed, 0);
    ASSERT_GT(tileLines(log, "status 404"), 0);

    failing = false;
    EXPECT_TRUE(host.runUntil([&] { return tileLines(log, "again") == failed; }));
    // Long enough for many more attempts, were a tile that is not there asked for again.
    host.runFor(2min);
    std::map<std::string, int> asked;
    for (const auto& request : server.server().requests()) {
        if (request.path.starts_with("/tiles/places/")) ++asked[request.path];
    }
    ASSERT_FALSE(asked.empty());
    for (const auto& [path, times] : asked) {
        EXPECT_EQ(times, 1) << path;
    }
    EXPECT_EQ(tileLines(log, "status 503"), failed);
    EXPECT_EQ(tileLines(log, "again"), failed);
}

}  // namespace
}  // namespace zarvo::test
