/*
 * Starts a SampleServer inside the test process and talks to it over HTTP, first checking the
 * status of a table of targets and then the effect of its fault settings. Each test has a server
 * of its own, so faults set in one cannot reach the other. The second test depends on its order:
 * it fetches a sound tile before it sets a fault and compares later bodies with that one.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include "sample/SampleServer.h"
#include "zarvo/base/LibName.h"
#include "zarvo/base/toolkit/BlowFish.h"

namespace zarvo::sample {
namespace {

TEST(SampleServer, RefusesStrangersAndWhatItDoesNotHave) {
    const auto identity = [](const std::string& key) {
        return "?app_info=" + base::toolkit::BlowFish::Encode("id=test&key=any", key);
    };
    const std::string known = identity(base::LibName);
    // A wrong key and a missing identity both answer 401, while a known caller who asks for
    // something absent gets 404. Level 99 and a last number with a letter behind it, 6x, count as
    // absent.
    const std::pair<std::string, int> cases[] = {
        {"/v1/view/XFWv2/zarvomap/map" + known, 200},
        {"/v1/view/XFWv2/zarvomap/map" + identity("otherkey"), 401},
        {"/v1/view/XFWv2/zarvomap/map", 401},
        {"/v1/view/XFWv2/zarvomap/atlas" + known, 404},
        {"/tiles/places/quadtree/3/3/6" + known, 200},
        {"/tiles/places/quadtree/3/3/6", 401},
        {"/tiles/traffic/quadtree/3/3/6", 401},
        {"/tiles/base/quadtree/3/3/6", 200},
        {"/tiles/base/quadtree/99/3/6", 404},
        {"/tiles/base/quadtree/3/3/6x", 404},
        {"/tiles/", 404},
        {"/styles/night/places@2.5x.json", 200},
        {"/styles/dusk/base.json", 404},
        {"/mapstyle/z/font/../../../../etc/passwd", 404},
    };

    SampleServer server;
    httplib::Client client(server.server().url());
    client.set_keep_alive(true);
    for (const auto& [target, status] : cases) {
        const auto response = client.Get(target);
        ASSERT_TRUE(response) << target;
        EXPECT_EQ(response->status, status) << target;
    }
}

TEST(SampleServer, PlaysItsFaultsOnTheGivenShareOfAnswers) {
    constexpr int kRequests = 200;
    const std::string tile = "/tiles/base/quadtree/3/3/6";
    SampleServer server;
    httplib::Client client(server.server().url());
    const auto sound = client.Get(tile);
    ASSERT_TRUE(sound);

    server.server().setFaults({.dropShare = 0.25, .corruptShare = 0.25});
    int dropped = 0;
    int corrupted = 0;
    for (int request = 0; request < kRequests; ++request) {
        const auto response = client.Get(tile);
        // A dropped answer is an empty result, so a body may be read only past this check.
        if (!response) {
            ++dropped;
        } else if (response->body != sound->body) {
            ++corrupted;
        }
    }
    // The one in four of each, give or take what a seeded draw of two hundred strays.
    EXPECT_GT(dropped, kRequests / 8);
    // Of 200 requests 50 are expected; the bounds 200 / 8 = 25 and 200 * 3 / 8 = 75 are themselves
    // excluded.
    EXPECT_LT(dropped, kRequests * 3 / 8);
    EXPECT_GT(corrupted, kRequests / 8);
    EXPECT_LT(corrupted, kRequests * 3 / 8);

    constexpr auto kDelay = std::chrono::milliseconds(100);
    server.server().setFaults({.delayShare = 1, .longestDelay = kDelay});
    const auto start = std::chrono::steady_clock::now();
    for (int request = 0; request < 10; ++request) {
        ASSERT_TRUE(client.Get(tile));
    }
    // kDelay is the longest single delay, not a fixed one, so only the sum of ten is compared with
    // it.
    EXPECT_GT(std::chrono::steady_clock::now() - start, kDelay);

    server.server().setFaults({});
    const auto healed = client.Get(tile);
    ASSERT_TRUE(healed);
    EXPECT_EQ(healed->body, sound->body);
}

}  // namespace
}  // namespace zarvo::sample
