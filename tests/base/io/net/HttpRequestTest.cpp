/*
 * Checks the request text and the server key made from an address, and the addresses for which no
 * text is made.
 */
#include <gtest/gtest.h>

#include "zarvo/base/io/net/HttpRequest.h"

namespace zarvo::base::io::net {
namespace {

TEST(HttpRequest, WritesTheTargetAndNamesOnlyUnusualPorts) {
    // Port 80 is written out for https, whose default is 443. A space in the path becomes %20, and
    // an empty path becomes "/".
    const std::pair<const char*, std::string> cases[] = {
        {"https://maps.test/a b/c?x=1", "GET /a%20b/c?x=1 HTTP/1.1\r\nHost: maps.test"},
        {"http://maps.test:80", "GET / HTTP/1.1\r\nHost: maps.test"},
        {"https://maps.test:80/", "GET / HTTP/1.1\r\nHost: maps.test:80"},
    };
    for (const auto& [address, start] : cases) {
        EXPECT_EQ(MakeRequestText(address), start + "\r\nAccept-Encoding: gzip, deflate\r\n\r\n");
    }
    EXPECT_EQ(ServerKey("https://maps.test/"), "maps.test:443");
}

TEST(HttpRequest, RefusesAddressesThatCouldForgeARequestOrReachAnotherPort) {
    // 65616 is 65536 + 80, which cut to 16 bits would turn into port 80.
    for (const char* address : {"http://maps.test/a\r\nCookie: x", "http://maps\n.test/",
                                "http://maps.test:65616/", "http://maps.test:ssh/", "http:///a"}) {
        EXPECT_EQ(MakeRequestText(address), std::nullopt) << address;
    }
}

}  // namespace
}  // namespace zarvo::base::io::net
