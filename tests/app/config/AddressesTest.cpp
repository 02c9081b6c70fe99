/*
 * Checks how addresses are built for the view configuration, for tiles and for requests with
 * parameters. MapViewInfo joins a base address and a view name and appends an enciphered identity
 * and a time, which requestOf takes apart again. The uri classes fill a record from a UriData
 * template, and a caller that fetched the record once sees later setData calls through it.
 * Application info has to be set before setData, which puts it into the query.
 */
#include <ctime>
#include <regex>

#include <gmock/gmock.h>

#include "zarvo/app/AppInfo.h"
#include "zarvo/app/config/MapConfig.h"
#include "zarvo/app/config/MapViewInfo.h"
#include "zarvo/app/config/uri/RequestUri.h"
#include "zarvo/app/config/uri/TileUri.h"
#include "zarvo/base/LibName.h"
#include "zarvo/base/io/Uri.h"
#include "zarvo/base/toolkit/BlowFish.h"

namespace zarvo::app::config {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using uri::UriData;

struct ConfigRequest {
    std::string address;
    std::string identity;
    long long seconds;
};

// The first group is greedy and the whole text has to match, so an address with a question mark of
// its own stays whole up to the last ?app_info=. Throws std::runtime_error for text of another
// form, which fails the test.
ConfigRequest requestOf(const ViewInfoData& data, const AppInfo& info) {
    const auto text = MapViewInfo(data, info).getUri().getText();
    std::smatch parts;
    if (!std::regex_match(text, parts, std::regex(R"((.*)\?app_info=([0-9A-F]+)&t=(\d+))"))) {
        throw std::runtime_error("unexpected address " + text);
    }
    return {parts[1], base::toolkit::BlowFish::Decode(parts[2], base::LibName),
            std::stoll(parts[3])};
}

TEST(ConfigRequest, NamesTheViewAndEnciphersWhoAsks) {
    const AppInfo info{.appId = "a&b=c",
                       .appKey = "secret",
                       .libraryVersion = "2.1",
                       .serviceBaseUrl = "https://svc.test/v1/",
                       .developmentBaseUrl = "https://dev.test/v1/",
                       .osType = OsType::Ios,
                       .deviceModel = "phone",
                       .osVersion = "os:1.2.3"};
    const auto request = requestOf({.viewInfoName = "night", .isService = true}, info);

    EXPECT_EQ(request.address, "https://svc.test/v1/zarvomap/night");
    const std::string fields = "id=a&b=c&key=secret&os=ios-os:1.2.3&sdk=2.1&device=phone&time=";
    ASSERT_THAT(request.identity, StartsWith(fields));
    // The enciphered time counts days while t counts seconds, so t = 172800 goes with 2. The
    // tolerance of 1 covers the fraction lost in the integer division.
    EXPECT_NEAR(std::stod(request.identity.substr(fields.size())), request.seconds / 86400, 1);
    EXPECT_NEAR(request.seconds, std::time(nullptr), 600);

    // Without isService the development base address is used, and an empty view name leaves the
    // path ending in a slash.
    EXPECT_EQ(requestOf({.viewInfoName = ""}, info).address, "https://dev.test/v1/zarvomap/");
    // A missing system version is written as 0.0.0.
    EXPECT_THAT(requestOf({}, {.osType = OsType::Osx}).identity, HasSubstr("&os=osx-0.0.0&"));
    EXPECT_THAT(requestOf({}, {.osType = OsType{5}}).identity, HasSubstr("&os=unkown-0.0.0&"));
}

// The request carries the application key.
TEST(ConfigRequest, GoesOverHttpsWhateverTheAddressSays) {
    for (const std::string given : {"http://svc.test/v1/", "HTTP://svc.test/v1/",
                                    "http://svc.test/v1/?from=https://other.test/"}) {
        const auto address =
            requestOf({.viewInfoName = "map", .isService = true}, {.serviceBaseUrl = given})
                .address;
        EXPECT_EQ(address, "https://" + given.substr(7) + "zarvomap/map") << given;
    }
}

TEST(UriData, IsMadeSecureBeforeItsPlaceholderIsFound) {
    const auto upgraded = UriData::MakeUriData("http://t/[z]");
    EXPECT_EQ(upgraded.uri, "https://t/[z]");
    EXPECT_EQ(upgraded.placeholderIndex, 10U);

    const auto mixed = UriData::MakeUriData("http://t/?from=https://u");
    EXPECT_EQ(mixed.uri, "http://t/?from=https://u");
    EXPECT_EQ(mixed.placeholderIndex, UriData::kNoPlaceholder);
}

TEST(TileUri, ShardsTheFirstMarkAndRebuildsItsRecordInPlace) {
    uri::TileUri addresses;
    const auto record = addresses.getTileUriFuncData();
    // Only the first |4| is expanded, into the numbers 1 to 4. The second stays in the address as
    // text.
    addresses.setData(UriData::MakeUriData("https://t|4|/|4|/[z]"));
    EXPECT_THAT(record->uris, ElementsAre("https://t1/|4|/[z]", "https://t2/|4|/[z]",
                                          "https://t3/|4|/[z]", "https://t4/|4|/[z]"));
    addresses.setAppInfo("app_info=X");
    // setAppInfo leaves the record as it is until the next setData.
    EXPECT_EQ(record->query, "");

    addresses.setData(UriData::MakeUriData("https://t/[z]"));
    EXPECT_THAT(record->uris, ElementsAre("https://t/[z]"));
    EXPECT_EQ(record->query, "?app_info=X");
    addresses.setData(UriData::MakeUriData("https://t/?z=[z]"));
    // The template already has a question mark, so the query continues with & instead of starting
    // with ?.
    EXPECT_EQ(record->query, "&app_info=X");
}

TEST(LabelTileUri, NamesTheLanguageAndIsNeverSharded) {
    uri::LabelTileUri addresses;
    const auto record = addresses.getTileUriFuncData();
    addresses.setData(UriData::MakeUriData("https://t|4|/[z]"));
    // The values of a label address for which neither setH nor setLanguage has been called.
    EXPECT_EQ(record->query, "?&h=false&language=ko");
    addresses.setLanguage("en");
    EXPECT_THAT(record->uris, ElementsAre("https://t|4|/[z]"));

    addresses.setAppInfo("app_info=X");
    addresses.setH(true);
    addresses.setData(UriData::MakeUriData("https://t/?z=[z]"));
    // The values set beforehand appear in a fixed order: h, language, application info.
    EXPECT_EQ(record->query, "&h=true&language=en&app_info=X");
}

TEST(RequestUri, ForgetsItsParametersWithItsTemplate) {
    uri::RequestUri address;
    const auto record = address.getRequestUriFuncData();
    record->params["id"] = "1";
    // Parameters have to be filled in after the template, because setData empties them.
    address.setData(UriData::MakeUriData("https://p|4|/[id]"));
    EXPECT_EQ(record->uris.size(), 4U);
    EXPECT_TRUE(record->params.empty());
}

TEST(LabelScale, GoesOnlyBeforeTheExtensionOfTheFileName) {
    // Only the last dot of the last path segment starts an extension. Dots in the host, a folder
    // or the query do not count, and an address without an extension comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"https://a.b/c.d/e.f.json", "https://a.b/c.d/e.f@2x.json"},
        {"https://a.b/e.json?v=1.2", "https://a.b/e@2x.json?v=1.2"},
        {"https://a.b/c.d/e", "https://a.b/c.d/e"},
        {"https://a.b/e?v=1.2", "https://a.b/e?v=1.2"},
        {"https://a.b", "https://a.b"},
        {"https://a.b?to=/c.d", "https://a.b?to=/c.d"},
        {"nullAddress", "nullAddress"},
    };
    for (const auto& [address, expected] : cases) {
        EXPECT_EQ(InsertLabelScale(address, "@2x"), expected);
    }
}

}  // namespace
}  // namespace zarvo::app::config
