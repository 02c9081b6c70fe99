#include <gtest/gtest.h>

#include "zarvo/base/io/Uri.h"

namespace zarvo::base::io {
namespace {

TEST(Uri, SplitsAnyText) {
    using enum UriScheme;
    const struct {
        const char* text;
        UriScheme scheme;
        const char *host, *port, *path, *cacheKey;
    } cases[] = {
        {"https://srv/a/b.png?x=1", HTTPS, "srv", "80", "/a/b.png?x=1", "/a/b.png?x=1"},
        {"http://srv:8080/p:q", HTTP, "srv", "8080", "/p:q", "/p:q"},
        {"http://srv/v?app_info=AB&t=1", HTTP, "srv", "80", "/v?app_info=AB&t=1", "/v?"},
        {"http://srv", HTTP, "srv", "80", "", ""},
        {"/var/x.dat", FILE, "", "80", "/var/x.dat", "/var/x.dat"},
        {"files://a/b", FILE, "", "80", "/a/b", "/a/b"},
        {"cache/x?u=http://y", FILE, "cache", "80", "/x?u=http://y", "/x?u=http://y"},
        {"", FILE, "", "80", "", ""},
    };
    Uri uri;
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        uri.setUri(expected.text);
        EXPECT_EQ(uri.getScheme(), expected.scheme);
        EXPECT_EQ(uri.getHost(), expected.host);
        EXPECT_EQ(uri.getPort(), expected.port);
        EXPECT_EQ(uri.hasPort(), uri.getPort() != "80");
        EXPECT_EQ(uri.getPath(), expected.path);
        EXPECT_EQ(uri.getCacheKey(), expected.cacheKey);
    }
}

TEST(Uri, IsIdentifiedByItsTextAlone) {
    EXPECT_TRUE(Uri() == Uri(""));
    EXPECT_TRUE(Uri("http://srv/a") != Uri("http://srv:80/a"));
}

TEST(Uri, CompletesPrefixes) {
    const auto completed = [](void (*check)(std::string*), std::string text) {
        check(&text);
        check(&text);
        return text;
    };
    EXPECT_EQ(completed(Uri::CheckEndSlash, "a"), "a/");
    EXPECT_EQ(completed(Uri::CheckEndSlash, ""), "");
    EXPECT_EQ(completed(Uri::CheckScheme, "https"), "https://");
    EXPECT_EQ(completed(Uri::CheckScheme, "https:"), "https:");
    EXPECT_EQ(completed(Uri::CheckScheme, ""), "");
    EXPECT_EQ(Uri("https://srv").getProtocol(), "https://");
    EXPECT_EQ(Uri("files://a").getProtocol(), "");
}

}  // namespace
}  // namespace zarvo::base::io
