// A view configuration whose tile template cannot be asked for.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "sample/SampleServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestHost.h"

namespace zarvo::test {
namespace {

// The stock handler is wrapped so that its configuration names a tile path with an escaped zero
// byte, and a host that loads it is checked through its log lines and the server's list of
// requests.
TEST(TileTemplate, WithAZeroByteIsToldOnceAndAsksNoServer) {
    sample::SampleServer server;
    const std::string configurations = "/v1/view/XFWv2/zarvomap/";
    // Fetched before the route is replaced, because the new handler calls this one for the real
    // body.
    const auto configuration = server.server().handlerAt(configurations);
    server.server().route(configurations, [&](const sample::Request& request) {
        sample::Response response = configuration(request);
        const std::string base = "/tiles/base/";
        // The search resumes where it replaced. The new text no longer contains the base path, so
        // the loop moves on and ends.
        for (std::size_t at = 0; (at = response.body.find(base, at)) != std::string::npos;) {
            // The double backslash puts a six-character JSON escape into the body; the zero byte
            // itself exists once the configuration is parsed.
            response.body.replace(at, base.size(), "/tiles/ba\\u0000se/");
        }
        return response;
    });

    const LogCapture log;
    TestHost host({server.configAddress(), server.fontAddress()},
                  {.size = {160, 120}, .screenScale = 1});
    host.map();
    host.settle();
    EXPECT_EQ(log.count("holds a zero byte"), 1);
    EXPECT_EQ(log.count("/tiles/ba\\x00se/quadtree/[z]/[y]/[x] holds a zero byte at byte"), 1);
    EXPECT_EQ(log.count("cannot load"), 0);
    // The shorter prefix catches both the untouched base path and a path cut off at the zero byte.
    EXPECT_FALSE(std::ranges::any_of(server.server().requests(), [](const auto& request) {
        return request.path.starts_with("/tiles/ba");
    }));
    EXPECT_TRUE(std::ranges::any_of(server.server().requests(), [](const auto& request) {
        return request.path.starts_with("/tiles/places/");
    })) << "the other layers load";
}

}  // namespace
}  // namespace zarvo::test
