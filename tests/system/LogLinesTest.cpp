/*
 * Provokes faults one after another and checks that the captured log names the real cause of each.
 * Every case in the table pairs a function that brings the fault about with a text the log must
 * hold and a text that would send a reader the wrong way. The helpers start an engine or add a
 * view with one bad value, and the loop at the end runs each case under a log capture of its own,
 * then compares the positions of the two texts.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/HostTest.h"
#include "tests/support/LogCapture.h"
#include "tests/system/HostPanorama.h"

using namespace zarvo::openapi;

namespace zarvo::test {
namespace {

/// A fault whose first line must say what is wrong. A line that would mislead is absent, or, where
/// the library's documents quote it, comes after the clear one.
struct Told {
    const char* what;
    /// Runs the fault while the log is captured.
    std::function<void(ConfigServer&)> run;
    // Matched as a part of a line, so it may stop before wording or numbers that the case does not
    // pin down.
    std::string clear;
    std::string misleading;
    /// Whether the misleading line is one the documents quote: then, where it comes, it comes
    /// after the clear one.
    bool misleadingIsQuoted = false;
};

/// The index of the first line that holds `text`, or none.
std::optional<std::size_t> lineOf(const std::vector<std::string>& lines, const std::string& text) {
    const auto found = std::ranges::find_if(
        lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
    if (found == lines.end()) return std::nullopt;
    // The distance between iterators is signed; it cannot be negative here, since the end was
    // ruled out above.
    return static_cast<std::size_t>(found - lines.begin());
}

// The result of startEngine is dropped because the cases judge a refusal by its log line. With the
// default size only the scale is at fault.
void startAt(ConfigServer& server, double scale, CGSize size = {256, 256}) {
    TestHost host({server.appInfo().serviceBaseUrl, server.appInfo().fontBaseUrl},
                  {.size = size, .screenScale = scale});
    host.controller().initEngine();
    (void)host.controller().startEngine();
}

/// Adds a map view whose configuration is asked for at `address`, which fails.
void addAt(ConfigServer& server, const std::string& address) {
    // Only the service address is replaced; the font address stays the server's own, so the
    // failure comes from the address under test.
    TestHost host({address, server.appInfo().fontBaseUrl});
    host.start();
    EXPECT_EQ(host.controller().addView(MapviewInfo{.viewName = "map"}, CGSize{100, 100}),
              AddViewResult::failed);
}

/// The server's address with its host written otherwise.
std::string withHost(ConfigServer& server, const std::string& host) {
    const std::string address = server.appInfo().serviceBaseUrl;
    const std::size_t start = address.find("://") + 3;
    return address.substr(0, start) + host + address.substr(address.find(':', start));
}

TEST(LogLines, EachFaultIsToldByItsOwnLineFirst) {
    const std::vector<Told> cases{
        {"a screen scale that is no number",
         [](ConfigServer& server) { startAt(server, std::numeric_limits<double>::quiet_NaN()); },
         "startEngine refused: the screen's scale, nan pixels per point, is not a positive number",
         "failed to make complete framebuffer object"},
        {"a screen scale of 0", [](ConfigServer& server) { startAt(server, 0); },
         "startEngine refused: the screen's scale, 0 pixels per point, is not a positive number",
         "failed to make complete framebuffer object"},
        {"a container too large to draw",
         [](ConfigServer& server) {
             startAt(server, 1, {1e9, 1e9});
         },
         "startEngine refused: the container's size, 1e+09 x 1e+09 points",
         "failed to make complete framebuffer object"},
        {"a container of a negative size",
         [](ConfigServer& server) {
             startAt(server, 1, {-10, 20});
         },
         "startEngine refused: the container's size, -10 x 20 points",
         "failed to make complete framebuffer object"},
        {"a container whose size is no number",
         [](ConfigServer& server) {
             startAt(server, 1, {std::nan(""), 20});
         },
         "startEngine refused: the container's size, nan x 20 points",
         "failed to make complete framebuffer object"},
        {"a level-of-detail layer under a label layer's name",
         [](ConfigServer& server) {
             TestHost host({server.appInfo().serviceBaseUrl, server.appInfo().fontBaseUrl});
             const auto labels = host.map().getLabelManager();
             (void)labels->addLabelLayer({.layerID = "dup"});
             // The name is taken by a layer of the other kind, so the line to avoid is the one
             // that speaks of an existing LodLabelLayer.
             EXPECT_EQ(labels->addLodLabelLayer({.layerID = "dup"}), nullptr);
         },
         "addLodLabelLayer refused: dup is the name of a label layer of this map",
         "LodLabelLayer dup already exists"},
        {"an IPv6 address in brackets",
         [](ConfigServer& server) { addAt(server, withHost(server, "[::1]")); },
         "its host, [::1], is an IPv6 address in brackets, which the client cannot read",
         "handle_resolve"},
        {"an address that ends with a line break",
         [](ConfigServer& server) { addAt(server, server.appInfo().serviceBaseUrl + "\n"); },
         "/v1/view/XFWv2/\\n, holds a line break, which no address may hold",
         "does not end with a slash"},
        {"two controllers on one container",
         [](ConfigServer& server) {
             TestHost host({server.appInfo().serviceBaseUrl, server.appInfo().fontBaseUrl});
             {
                 // Lives only to the end of the inner block, so one frame is drawn while both
                 // controllers exist and another after this one is gone.
                 ZVController second(host.container());
                 host.map();
                 (void)second.addView(MapviewInfo{.viewName = "second"}, CGSize{100, 100});
                 host.frame();
             }
             host.frame();
         },
         "a second ZVController is made on a container that has one already", "render view", false},
        {"no panorama near the place",
         [](ConfigServer&) {
             // This case needs a server of its own and ignores the one passed in. It is declared
             // before the host so that it outlives it.
             const sample::SampleServer street;
             TestHost host({street.configAddress(), street.fontAddress()});
             host.start();
             // A failed assertion here leaves only this function; the loop still checks the log
             // afterwards.
             ASSERT_EQ(host.controller().addView(VialookInfo("vialook"), CGSize{160, 120}),
                       AddViewResult::created);
             const auto vialook = host.controller().getView<Vialook>("vialook");
             const auto delegate = std::make_shared<RecordingDelegate>();
             vialook->setEventDelegate(delegate);
             vialook->requestVialook(MapPoint(127.2, 37.7));
             // The answer arrives while frames are being drawn, so each poll draws one until the
             // delegate has been called.
             EXPECT_TRUE(waitUntil([&] {
                 host.frame();
                 return !delegate->calls.empty();
             }));
             EXPECT_THAT(delegate->calls, testing::ElementsAre("none"));
         },
         "there is no panorama within 30 m of the place asked for; it is looked for within 120 m",
         "Retry range search", true},
    };
    for (const Told& told : cases) {
        SCOPED_TRACE(told.what);
        // A new server for each case keeps one fault from affecting the next. It is made before
        // the capture begins, so lines logged while it is constructed are not among those
        // searched.
        ConfigServer server;
        std::vector<std::string> lines;
        {
            const LogCapture log;
            told.run(server);
            // Taken after the case has returned, when its local hosts are already destroyed, so
            // lines logged during their teardown count too.
            lines = log.lines();
        }
        const auto clear = lineOf(lines, told.clear);
        const auto misleading = lineOf(lines, told.misleading);
        // Stops the whole test, later cases included, because the index is dereferenced below. The
        // message prints all captured lines.
        ASSERT_TRUE(clear) << testing::PrintToString(lines);
        if (told.misleadingIsQuoted) {
            if (misleading) {
                // The comparison is strict: clear at 3 and misleading at 5 passes, while both
                // texts in one line would fail.
                EXPECT_LT(*clear, *misleading);
            }
        } else {
            // The streamed part is evaluated only when the expectation fails, which is when the
            // index holds a value.
            EXPECT_FALSE(misleading) << lines[*misleading];
        }
    }
}

}  // namespace
}  // namespace zarvo::test
