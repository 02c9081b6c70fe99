#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <set>
#include <string>
#include <vector>

#include <GLES2/gl2.h>

#include "tests/support/CityMap.h"
#include "tests/support/LogCapture.h"

namespace zarvo::test {

/// The sample map, small and loaded, whose server answers one path with the fuzzer's input.
struct FuzzedMap {
    /// A line logged in this many frames in a row is a condition told every frame. What is built
    /// once is told in the first frame after it, and not again.
    static constexpr int kRepeatedFrames = 2;

    FuzzedMap() {
        map.open();
        map.finishLoading();
    }

    /// Never fresh and without a date, so that no cache stands in for it.
    void serve(const std::string& prefix, const std::uint8_t* data, std::size_t size) {
        server.server().serve(prefix,
                              {.body = {data, data + size}, .maxAge = 0, .lastModified = ""});
        log.clear();
    }

    /// Draws `count` frames, each one whether or not anything changed, and ends the run on what no
    /// frame may give: an exception out of it, a GL error, or a line logged in each of the last
    /// kRepeatedFrames frames.
    void drawFrames(int count) {
        std::vector<std::set<std::string>> logged;
        for (int frame = 0; frame < count; ++frame) {
            log.clear();
            try {
                map.engine()->needDrawing();
                map.frame();
            } catch (const std::exception& error) {
                fail("an exception left a frame", error.what());
            } catch (...) {
                fail("an exception left a frame", "of no known type");
            }
            if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
                fail("a frame raised a GL error", std::to_string(error));
            }
            const auto lines = log.lines();
            logged.emplace_back(lines.begin(), lines.end());
        }
        if (count >= kRepeatedFrames) {
            for (const auto& line : logged.back()) {
                const bool everyFrame =
                    std::all_of(logged.end() - kRepeatedFrames, logged.end(),
                                [&](const auto& frame) { return frame.contains(line); });
                if (everyFrame) fail("a line was logged in every frame", line);
            }
        }
        log.clear();
    }

    [[noreturn]] static void fail(const char* finding, const std::string& detail) {
        std::fprintf(stderr, "finding: %s: %s\n", finding, detail.c_str());
        std::abort();
    }

    LogCapture log;
    sample::SampleServer server;
    GLSurface surface{64, 64};
    CityMap map{surface, server};
};

}  // namespace zarvo::test
