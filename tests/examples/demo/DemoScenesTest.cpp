// Every scene of the demo, played as the demo plays it, on both back ends: what Metal draws must be
// what OpenGL ES draws, and both must show what the scene put there.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zarvo/ZarvoMapOpenAPI.h>

#include "examples/demo/Headless.h"
#include "examples/demo/Host.h"
#include "examples/demo/Loading.h"
#include "sample/SampleServer.h"
#include "sample/map/Palette.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PictureAssertions.h"
#include "tests/support/TempFolder.h"
#include "zarvo/content/asset/AssetManager.h"

using namespace zarvo::openapi;

namespace zarvo::test {
namespace {

using Rect = Picture::Rect;

/// "RRGGBBAA" and its end.
constexpr std::size_t kHexColourLength = 9;

/// How long a scene may take to show what it shows.
constexpr std::chrono::seconds kLongestWait{60};

/// The size that the scenes are drawn for, at scale 1.
constexpr CGSize kStageSize{1280, 720};

constexpr image::Color opaque(std::uint32_t rgb) {
    return image::Color(rgb << 8 | 0xFF);
}

/// `rgb` under the dim screen's colour of the dim scene, 0x101828 at 55%.
constexpr image::Color dimmed(std::uint32_t rgb) {
    constexpr std::uint32_t kShade = 0x101828;
    constexpr double kAlpha = 0.55;
    std::uint32_t mixed = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const double under = (rgb >> shift) & 0xFF;
        const double over = (kShade >> shift) & 0xFF;
        mixed |= static_cast<std::uint32_t>(under * (1 - kAlpha) + over * kAlpha + 0.5) << shift;
    }
    return opaque(mixed);
}

/// At least `least` pixels of `colour` inside `area`.
struct KnownColour {
    Rect area;
    image::Color colour;
    int least;
    int tolerance = kColorTolerance;
};

struct SceneCase {
    std::string_view scene;
    std::vector<KnownColour> known;
};

// Places and colours come from the scenes' own sources, drawn for 1280 by 720 points.
const std::vector<SceneCase> kScenes{
    {"map", {{{0, 480, 640, 240}, opaque(sample::kDay.water), 20000}}},
    {"pois",
     {{{0, 0, 1280, 720}, opaque(0x2B2F36), 300},
      {{0, 480, 640, 240}, opaque(sample::kDay.water), 15000}}},
    {"shapes",
     {{{60, 460, 370, 110}, opaque(0x2F7DF6), 1000},
      {{60, 540, 370, 110}, opaque(0xE8384F), 1000},
      {{60, 620, 380, 95}, opaque(0x222222), 1000}}},
    {"route",
     {{{0, 150, 630, 220}, opaque(0x2F7DF6), 1500}, {{600, 60, 680, 310}, opaque(0xF08C1A), 1500}}},
    {"dim",
     {{{0, 480, 640, 240}, dimmed(sample::kDay.water), 15000, 3},
      {{600, 370, 200, 200}, opaque(0xFFD54A), 200}}},
    {"widgets", {{{1180, 540, 100, 130}, opaque(0x2F7DF6), 1000}}},
    {"panorama",
     {{{300, 450, 500, 270}, opaque(0x3A3D42), 20000, 12},
      {{832, 560, 448, 160}, opaque(sample::kDay.water), 2000},
      // The pavement in the lower left is in the last tiles to come.
      {{0, 480, 240, 240}, opaque(0xB8B2A7), 30000, 12}}},
};

Picture pictureOf(const demo::Host& host) {
    const demo::Frame& frame = host.frame();
    return {frame.width, frame.height, frame.pixels};
}

int countOf(const Picture& picture, const KnownColour& known) {
    return picture.cropped(known.area).count(known.colour, known.tolerance);
}

bool showsAll(const Picture& picture, const std::vector<KnownColour>& known) {
    return std::ranges::all_of(
        known, [&](const auto& each) { return countOf(picture, each) >= each.least; });
}

class DemoScenes : public testing::TestWithParam<SceneCase> {
protected:
    static void SetUpTestSuite() { _server = std::make_unique<sample::SampleServer>(); }
    static void TearDownTestSuite() { _server.reset(); }

    /// The picture once the scene has come to rest, as `zarvo-demo --screenshot` takes it.
    static Picture settledScene(const SceneCase& scene, std::string_view backEnd) {
        demo::Options options;
        options.scene = scene.scene;
        options.size = kStageSize;
        options.backend = backEnd;
        Picture picture;
        play(options, [&](demo::Host& host) {
            // Under the sanitizers tiles and panoramas can take longer than the quiet time that
            // the demo waits for, so the scene rests until a further quiet time changes nothing
            // and what it shows has come.
            const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
            std::vector<std::uint8_t> before;
            do {
                before = host.frame().pixels;
                EXPECT_EQ(demo::settle(host, kLongestWait), "");
                picture = pictureOf(host);
            } while ((host.frame().pixels != before || !showsAll(picture, scene.known)) &&
                     std::chrono::steady_clock::now() < deadline);
        });
        return picture;
    }

    /// Plays the scene of the options, headless and keeping its pictures, on a fresh cache.
    static void play(demo::Options options, const std::function<void(demo::Host&)>& watch) {
        const TempFolder folder;
        describeApplication(folder);
        options.screenshot = "";
        {
            demo::Host host(options, /*live=*/false);
            watch(host);
        }
        content::asset::AssetManager::ReleaseInstance();
        platform::setMetalDeviceEnabled(false);
        Bundle::mainBundle() = {};
        FileManager::defaultManager() = {};
        UIScreen::mainScreen() = {};
    }

    static void describeApplication(const TempFolder& folder) {
        Bundle& bundle = Bundle::mainBundle();
        bundle.setValue(Bundle::kIdentifierKey, "zarvo-demo");
        bundle.setValue(kAppKey, "demo");
        bundle.setValue(kServiceAddressKey, _server->configAddress());
        bundle.setValue(kFontAddressKey, _server->fontAddress());
        FileManager::defaultManager().setCachesDirectory(folder.path("caches"));
        FileManager::defaultManager().setDocumentsDirectory(folder.path("documents"));
    }

    static std::unique_ptr<sample::SampleServer> _server;
};

std::unique_ptr<sample::SampleServer> DemoScenes::_server;

testing::AssertionResult showsKnownColour(const Picture& picture, const KnownColour& known) {
    const int found = countOf(picture, known);
    if (found >= known.least) return testing::AssertionSuccess();
    std::array<char, kHexColourLength> colour{};
    std::snprintf(colour.data(), colour.size(), "%08X", known.colour.getRGBAColor());
    return testing::AssertionFailure()
           << found << " pixels of " << colour.data() << " where " << known.least
           << " were expected; picture in " << savePicture(picture);
}

TEST_P(DemoScenes, MetalDrawsTheSettledSceneAsOpenGLESDoes) {
    const SceneCase& scene = GetParam();
    const Picture gl = settledScene(scene, "gl");
    const Picture metal = settledScene(scene, "metal");

    ASSERT_EQ(gl.width(), static_cast<int>(kStageSize.width));
    for (const KnownColour& known : scene.known) {
        EXPECT_TRUE(showsKnownColour(gl, known));
        EXPECT_TRUE(showsKnownColour(metal, known));
    }
    EXPECT_TRUE(picturesMatch(metal, gl, 0.995, 2));
}

using SlowServer = DemoScenes;

TEST_F(SlowServer, ScreenshotWaitsForEveryTileAndPastItsLimitNamesWhatWasMissing) {
    using namespace std::chrono_literals;
    _server->server().setFaults({.leastDelay = 1s});
    demo::Options options;
    options.size = {480, 270};
    options.at = demo::Viewpoint{.level = 15};

    std::string missing;
    Picture early;
    play(options, [&](demo::Host& host) {
        missing = demo::settle(host, 3s);
        early = pictureOf(host);
    });
    // The loads in flight are named by their paths, in no particular order. Which they are
    // depends on how far the slow server got in 3 s: on a busy machine the configuration or the
    // styles may still be on their way, not yet the tiles.
    EXPECT_THAT(missing, testing::MatchesRegex("after 3 s [0-9]+ loads? (was|were) still in "
                                               "flight: /.+"));

    Picture settled;
    play(options, [&](demo::Host& host) {
        EXPECT_EQ(demo::settle(host, kLongestWait), "");
        settled = pictureOf(host);
    });
    _server->server().setFaults({});
    const KnownColour water{{0, 0, 480, 270}, opaque(sample::kDay.water), 1000};
    EXPECT_TRUE(showsKnownColour(settled, water));
    EXPECT_FALSE(picturesMatch(early, settled, 0.99, 2)) << "the first picture was not whole";
}

// A suite of its own, so that the tiles it refuses leave with its server.
using FailingServer = DemoScenes;

TEST_F(FailingServer, AScreenshotOfMissingTilesCountsTheFailedLoadsAndNamesTheFirst) {
    _server->server().serve("/tiles/", {.status = 404});
    demo::Options options;
    options.size = {480, 270};
    options.at = demo::Viewpoint{.level = 15};

    const std::size_t before = demo::failedLoadCount();
    play(options, [&](demo::Host& host) { EXPECT_EQ(demo::settle(host, kLongestWait), ""); });
    EXPECT_THAT(demo::describeFailedLoads(before),
                testing::MatchesRegex("[0-9]+ loads? failed, so the picture is not whole; the "
                                      "first: .*/tiles/.*"));
    EXPECT_EQ(demo::describeFailedLoads(demo::failedLoadCount()), "");
}

// A suite of its own, so that the tiles it fails leave with its server.
using FlakyServer = DemoScenes;

TEST_F(FlakyServer, AScreenshotWaitsForTilesThatFailedOnTheServerToComeBack) {
    // The first request of each tile is answered with a server error; those after it, whole.
    struct Failed {
        std::mutex mutex;
        std::set<std::string> paths;
    };
    const auto failed = std::make_shared<Failed>();
    _server->server().route(
        "/tiles/", [failed, tiles = _server->server().handlerAt("/tiles/")](const auto& request) {
            const std::scoped_lock lock(failed->mutex);
            return failed->paths.insert(request.path).second ? sample::Response{.status = 503}
                                                             : tiles(request);
        });
    demo::Options options;
    options.size = {480, 270};
    options.at = demo::Viewpoint{.level = 15};

    const std::size_t before = demo::failedLoadCount();
    Picture settled;
    play(options, [&](demo::Host& host) {
        EXPECT_EQ(demo::settle(host, kLongestWait), "");
        settled = pictureOf(host);
    });
    {
        const std::scoped_lock lock(failed->mutex);
        ASSERT_FALSE(failed->paths.empty());
    }
    EXPECT_EQ(demo::describeFailedLoads(before), "");
    const KnownColour water{{0, 0, 480, 270}, opaque(sample::kDay.water), 1000};
    EXPECT_TRUE(showsKnownColour(settled, water));
}

// A suite of its own, so that the documents it cuts leave with its server.
using CutDocuments = DemoScenes;

TEST_F(CutDocuments, AStyleFileOrLabelDocumentCutShortIsNoFailedLoadUnlessItGaveNothing) {
    demo::Options options;
    options.size = {480, 270};
    options.at = demo::Viewpoint{.level = 16};
    const auto screenshot = [&options] {
        Picture picture;
        play(options, [&](demo::Host& host) {
            EXPECT_EQ(demo::settle(host, kLongestWait), "");
            picture = pictureOf(host);
        });
        return picture;
    };
    sample::LoopbackServer& server = _server->server();
    const std::vector<std::pair<std::string, sample::LoopbackServer::Handler>> documents{
        {"/styles/", server.handlerAt("/styles/")},
        {"/tiles/places/", server.handlerAt("/tiles/")}};
    // Each answer of the documents loses what `cut` takes from its end.
    const auto cutDocuments = [&](std::function<void(std::string&)> cut) {
        for (const auto& document : documents) {
            server.route(document.first,
                         [handler = document.second, cut](const sample::Request& request) {
                             sample::Response response = handler(request);
                             if (response.status == 200) cut(response.body);
                             return response;
                         });
        }
    };

    std::size_t before = demo::failedLoadCount();
    const Picture whole = screenshot();
    ASSERT_EQ(demo::describeFailedLoads(before), "");

    // Without their last bracket, every entry of the documents is whole.
    cutDocuments([](std::string& body) {
        body.erase(body.find_last_not_of(" \n") + 1);
        if (!body.empty()) body.pop_back();
    });
    LogCapture log;
    before = demo::failedLoadCount();
    const Picture cut = screenshot();
    EXPECT_EQ(demo::describeFailedLoads(before), "") << "the demo would end with status 4";
    EXPECT_TRUE(log.contains("loaded only part of " + server.url("/styles/")));
    EXPECT_TRUE(log.contains("loaded only part of " + server.url("/tiles/places/")));
    EXPECT_FALSE(log.contains("cannot load"));
    EXPECT_TRUE(picturesMatch(cut, whole, 0.999, 2)) << savePicture(cut);

    // Cut before their first entry they give nothing, and that is a failed load.
    cutDocuments([](std::string& body) { body.resize(std::min<std::size_t>(body.size(), 12)); });
    before = demo::failedLoadCount();
    screenshot();
    EXPECT_THAT(demo::describeFailedLoads(before),
                testing::MatchesRegex("[0-9]+ loads? failed, so the picture is not whole; the "
                                      "first: .*/(styles|tiles/places)/.*"));
}

TEST(DemoScreenshot, APathThatCannotBeWrittenIsToldBeforeDrawingWithItsReason) {
    const TempFolder folder;
    EXPECT_NO_THROW(demo::checkWritable(folder.path("picture.png")));
    EXPECT_FALSE(std::filesystem::exists(folder.path("picture.png"))) << "the probe stayed";
    try {
        demo::checkWritable(folder.path("missing/picture.png"));
        ADD_FAILURE() << "a file in a missing folder was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(),
                    testing::HasSubstr("missing/picture.png: No such file or directory"));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, DemoScenes, testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace zarvo::test
