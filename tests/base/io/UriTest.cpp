/*
 * Checks how an address is taken apart, and how much of it goes into a cache key or a log entry.
 * Parsing accepts any text: what does not begin with an http or https scheme counts as a file. The
 * cache key and the log text both stop before the application key, each with its own cut.
 */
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
        {"https://srv/a/b.png?x=1", HTTPS, "srv", "80", "/a/b.png?x=1", "https://srv/a/b.png?x=1"},
        {"http://srv:8080/p:q", HTTP, "srv", "8080", "/p:q", "http://srv:8080/p:q"},
        {"http://srv/v?app_info=AB&t=1", HTTP, "srv", "80", "/v?app_info=AB&t=1", "http://srv/v?"},
        {"http://srv", HTTP, "srv", "80", "", "http://srv"},
        {"/var/x.dat", FILE, "", "80", "/var/x.dat", "/var/x.dat"},
        {"files://a/b", FILE, "", "80", "/a/b", "files://a/b"},
        {"cache/x?u=http://y", FILE, "cache", "80", "/x?u=http://y", "cache/x?u=http://y"},
        {"", FILE, "", "80", "", ""},
    };
    // One object serves all cases, so a host or port left over from the case before would show.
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

// Two servers' content under one path, and a request over the other scheme, are kept apart,
// while requests that differ only in their enciphered application key share one entry.
TEST(Uri, CacheKeyTellsServersApartButNotApplicationKeys) {
    const Uri first("https://one:4001/tiles/1/2/3");
    EXPECT_NE(first.getCacheKey(), Uri("https://one:4002/tiles/1/2/3").getCacheKey());
    EXPECT_NE(first.getCacheKey(), Uri("https://two:4001/tiles/1/2/3").getCacheKey());
    EXPECT_NE(first.getCacheKey(), Uri("http://one:4001/tiles/1/2/3").getCacheKey());
    EXPECT_EQ(Uri("https://one/v?app_info=A1").getCacheKey(),
              Uri("https://one/v?app_info=B2&t=9").getCacheKey());
}

TEST(Uri, LogsTheWholeAddressButNotTheApplicationKey) {
    EXPECT_EQ(Uri("https://one:4001/v/map?app_info=SECRET").getTextForLog(),
              "https://one:4001/v/map");
    // The separator goes together with the key here, whereas the cache key keeps its "?".
    EXPECT_EQ(Uri("https://one/v?a=1&app_info=SECRET").getTextForLog(), "https://one/v?a=1");
    EXPECT_EQ(Uri("http://one:8080/t/1").getTextForLog(), "http://one:8080/t/1");
}

TEST(Uri, IsIdentifiedByItsTextAlone) {
    EXPECT_TRUE(Uri() == Uri(""));
    // Both stand for port 80, one by default, but the written text differs.
    EXPECT_TRUE(Uri("http://srv/a") != Uri("http://srv:80/a"));
}

TEST(Uri, CompletesPrefixes) {
    // Applied twice, to show that a complete text is left alone: "a" becomes "a/" and stays so.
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
