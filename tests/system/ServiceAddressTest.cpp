// A host that changes its service address, or whose server goes away, with one disk cache that
// outlives its hosts, as the caches folder of an installed application does.
#include <gmock/gmock.h>

#include "sample/SampleServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PictureAssertions.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestHost.h"

using namespace zarvo::openapi;
using testing::HasSubstr;

namespace zarvo::test {
namespace {

constexpr HostOptions kOptions{.size = {160, 120}, .screenScale = 1};

ServerAddresses addressesOf(const sample::SampleServer& server) {
    return {server.configAddress(), server.fontAddress()};
}

/// The settled map of a host whose disk cache lies in `caches`, or in a folder of its own.
Picture settledMap(const ServerAddresses& addresses, const std::string& caches = {}) {
    TestHost host(addresses, kOptions);
    if (!caches.empty()) FileManager::defaultManager().setCachesDirectory(caches);
    host.map();
    return host.settle();
}

class ServiceAddress : public testing::Test {
protected:
    ServiceAddress() {
        // The second server has no base map, so that its map cannot be taken for the first one's.
        second.server().serve("/tiles/base/", {.status = 404});
    }

    TempFolder caches;
    sample::SampleServer first;
    sample::SampleServer second;
};

TEST_F(ServiceAddress, NewServerGivesItsOwnContentThoughTheOldOnesIsCached) {
    const Picture firstMap = settledMap(addressesOf(first), caches.path());
    const Picture secondMap = settledMap(addressesOf(second));
    ASSERT_FALSE(picturesMatch(firstMap, secondMap, 0.9)) << "the servers must differ";

    first.server().stop();
    const Picture changed = settledMap(addressesOf(second), caches.path());
    EXPECT_TRUE(picturesMatch(changed, secondMap)) << savePicture(changed);
    EXPECT_THAT(second.server().requests(),
                testing::Contains(testing::Field(&sample::Request::path, HasSubstr("/tiles/"))));
}

TEST_F(ServiceAddress, UnreachableServerIsStoodInForByItsCachedConfigurationWithOneLine) {
    const Picture secondMap = settledMap(addressesOf(second), caches.path());
    const std::string server = "https://" + second.server().authority();
    second.server().stop();

    const LogCapture log;
    const Picture offline = settledMap(addressesOf(second), caches.path());
    EXPECT_TRUE(picturesMatch(offline, secondMap)) << savePicture(offline);
    EXPECT_EQ(log.count("zarvomap/map is the copy cached earlier from " + server +
                        ", which cannot give it now: nothing listens at its port"),
              1);
    EXPECT_FALSE(log.contains("app_info"));

    // A server that never gave this host anything has nothing of another's to stand in for it.
    sample::SampleServer never;
    const std::string address = never.configAddress();
    never.server().stop();
    TestHost host({address, second.fontAddress()}, kOptions);
    FileManager::defaultManager().setCachesDirectory(caches.path());
    EXPECT_THROW(host.map(), std::runtime_error);
}

}  // namespace
}  // namespace zarvo::test
