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

}  // namespace
}  // namespace zarvo::sample
