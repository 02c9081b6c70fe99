/*
 * Runs a FontManager against a loopback HTTP server and checks how fonts are requested, replaced,
 * evicted and reported. Whether a font is in use is read from the pixel size of a text or from the
 * object getFont returns, because a name without a face falls back to the default font. Callbacks
 * append one mark each to a shared string, which so records who was called and in what order. A
 * test that waits for a download drives the engine until the first mark appears.
 */
#include "sample/server/LoopbackServer.h"
#include "tests/support/BlockFont.h"
#include "tests/support/ClientTimeOuts.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StandardOutputCapture.h"
#include "zarvo/app/EngineFontSource.h"
#include "zarvo/common/Log.h"
#include "zarvo/geometry/font/FontManager.h"
#include "zarvo/geometry/font/TextField.h"

namespace zarvo::geometry::font {
namespace {

const std::string kFolder = "/mapstyle/z/font";
/// "iii" in the block font at size 20, padded. The default font's is narrower.
const TextField::Size kBlockSize{32, 16};

class Fonts : public test::EngineTest {
protected:
    Fonts() { start(); }
    // Released here because _calls is destroyed before _fonts, and a callback still pending would
    // append to it.
    ~Fonts() override { _fonts->release(); }

    void start() {
        // Three faces fill the table; the eviction test counts on that number.
        _fonts =
            std::make_shared<FontManager>(std::make_unique<app::EngineFontSource>(*engine()),
                                          _server.url(kFolder), FontCacheOption{.maxFaces = 3});
        _fonts->initialize();
    }

    void serveFonts() { _server.serve(kFolder, {.body = test::blockFont()}); }

    std::shared_ptr<FontCallback> note(char mark) {
        return std::make_shared<FontCallback>([this, mark] { _calls += mark; });
    }

    // Returns on a failed download too, since that also calls back, so success has to be checked
    // apart.
    void download(const std::string& name) {
        _calls.clear();
        _fonts->loadFont(name, note('.'));
        ASSERT_TRUE(runUntil([this] { return !_calls.empty(); }));
    }

    TextField::Size measure(const std::string& name) {
        // A new field for each call, as a field keeps its layout until it is changed or drawn.
        TextField field(_fonts);
        field.setText("iii");
        field.setTextFormat({.fontName = name, .size = 20});
        return field.getPixelSize();
    }

    // A name that is not loaded yields the very object of the empty name, so comparing pointers is
    // enough.
    bool isLoaded(const std::string& name) { return _fonts->getFont(name) != _fonts->getFont(""); }

    test::LogCapture _log;
    sample::LoopbackServer _server;
    std::shared_ptr<FontManager> _fonts;
    std::string _calls;
};

TEST_F(Fonts, OneDownloadReplacesTheDefaultLookAndCallsWhoStillWaits) {
    serveFonts();
    // Cancelling finds a callback by its shared pointer, hence the two that are kept by name.
    const auto cancelled = note('x');
    const auto cancelledLate = note('y');
    _fonts->loadFont("Block", note('a'));
    _fonts->loadFont("Block", cancelled);
    _fonts->loadFont("Block", nullptr);
    // Runs after 'a' and drops 'y' while the callbacks are being told, so 'y' must stay silent
    // although it was still registered when the download ended.
    _fonts->loadFont("Block", std::make_shared<FontCallback>(
                                  [&] { _fonts->cancelFontCallback("Block", cancelledLate); }));
    _fonts->loadFont("Block", cancelledLate);
    _fonts->loadFont("Block", note('b'));
    _fonts->cancelFontCallback("Block", cancelled);
    EXPECT_EQ(measure("Block"), measure(""));
    EXPECT_NE(measure(""), kBlockSize);

    ASSERT_TRUE(runUntil([this] { return !_calls.empty(); }));
    EXPECT_EQ(measure("Block"), kBlockSize);

    // The font is loaded by now, so this request neither calls back nor downloads: "ab" gets no
    // 'c'.
    _fonts->loadFont("Block", note('c'));
    frame();
    EXPECT_EQ(_calls, "ab");
    EXPECT_TRUE(test::arrivedAsLoads(_server.requests().size(), test::connectionTimeOuts(_log), 1));
}

TEST_F(Fonts, ADownloadIsALineOfTheLogUnlessTheDebugConsoleShowsIt) {
    serveFonts();
    {
        const test::StandardOutputCapture output;
        download("Block");
        EXPECT_EQ(output.text(), "");
    }
    EXPECT_TRUE(_log.contains("[I][XfwCore] download font: Block"));

    common::setUseDebugConsole(true);
    {
        const test::StandardOutputCapture output;
        download("Other");
        // Turned off before the test ends, as the switch belongs to no fixture object and would
        // outlast it.
        common::setUseDebugConsole(false);
        EXPECT_EQ(output.text(), "download font: Other\n");
    }
}

TEST_F(Fonts, ComeFromDiskAfterARestart) {
    serveFonts();
    download("Block");
    _fonts->release();
    engine()->getFontManager()->release();

    start();
    // The face is there as soon as loadFont returns, and 'x' is not called: the one mark left is
    // that of the first download.
    _fonts->loadFont("Block", note('x'));
    EXPECT_EQ(measure("Block"), kBlockSize);
    frame();
    EXPECT_EQ(_calls, ".");
    EXPECT_TRUE(test::arrivedAsLoads(_server.requests().size(), test::connectionTimeOuts(_log), 1));
}

TEST_F(Fonts, ANameStaysOneSegmentOfTheAddress) {
    serveFonts();
    // The slashes are escaped, so ".." remains part of the name; the Hangul syllable becomes its
    // three UTF-8 bytes, while dots and the tilde stay.
    download("Block Sans/../a?b#가~");
    EXPECT_EQ(_server.requests().at(0).target,
              kFolder + "/Block%20Sans%2F..%2Fa%3Fb%23%EA%B0%80~.otf");
}

// A body shorter than the least a font takes is an error page or a fragment: a failed download
// like any other, told once.
TEST_F(Fonts, ABodyTooShortToBeAFontIsOneFailedDownload) {
    _server.serve(kFolder, {.body = std::string(500, 'x')});
    download("Block");
    EXPECT_EQ(_log.count("[E]"), 1);
    EXPECT_EQ(_log.count("font download failed[" + _server.url(kFolder) + "][Block]"), 1);
    EXPECT_FALSE(isLoaded("Block"));
}

TEST_F(Fonts, AFailedDownloadCallsBackAndIsTriedAgain) {
    // Nothing is served yet. The failure is not remembered, so the same name loads once the server
    // has it.
    download("Block");
    EXPECT_TRUE(_log.contains("font download failed[" + _server.url(kFolder) + "][Block]"));
    EXPECT_FALSE(isLoaded("Block"));

    serveFonts();
    download("Block");
    EXPECT_EQ(measure("Block"), kBlockSize);
}

TEST_F(Fonts, ABrokenFileCostsOnlyThatFont) {
    serveFonts();
    // The answer for this one path goes before that of its folder.
    _server.serve(kFolder + "/Broken.otf", {.body = std::string(4000, 'x')});
    download("Broken");
    download("Block");
    EXPECT_EQ(measure("Broken"), measure(""));
    EXPECT_EQ(measure("Block"), kBlockSize);
}

TEST_F(Fonts, OnlyUnusedOnesAreEvictedAndOnlyWhenTheTableIsFull) {
    serveFonts();
    download("A");
    _fonts->unrefFont("A");
    download("B");
    // A pointer from getFont does not count as use: "A" goes when "D" needs a fourth place, and
    // the held object then reports itself unloaded.
    const auto held = _fonts->getFont("A");
    EXPECT_TRUE(isLoaded("A"));

    download("C");
    download("D");
    EXPECT_FALSE(isLoaded("A"));
    EXPECT_FALSE(held->isLoaded());
    EXPECT_TRUE(isLoaded("B") && isLoaded("C") && isLoaded("D"));
}

TEST_F(Fonts, ReleaseDropsARunningDownload) {
    serveFonts();
    _fonts->loadFont("Block", note('x'));
    _fonts->release();
    frame();
    EXPECT_EQ(_calls, "");
    // After the release the name still yields a loaded font, the default one.
    EXPECT_TRUE(_fonts->getFont("Block")->isLoaded());
}

}  // namespace
}  // namespace zarvo::geometry::font
