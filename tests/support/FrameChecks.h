#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/LogCapture.h"

namespace zarvo::test {

/// Fails the running test on what a frame must not do: raise a GL error, or log a line that it
/// logged in each of the frames before it. The fixture that turns frames calls `frameBegins` and
/// `frameEnded` around each. Frames are counted, not timed, and only the lines that the frame's own
/// thread logs within it count. Made outside a test, as by a benchmark, it checks and captures
/// nothing.
class FrameChecks {
public:
    /// A line logged in more consecutive frames than this floods the log.
    static constexpr int kMostRepeats = 3;

    FrameChecks();
    ~FrameChecks();

    FrameChecks(const FrameChecks&) = delete;
    FrameChecks& operator=(const FrameChecks&) = delete;

    /// A GL error of this code does not fail the test.
    void allowGLError(std::uint32_t error) { _allowedErrors.insert(error); }
    /// Lines that hold the text may repeat frame after frame, where that is what the test is about.
    void allowRepeatedLine(std::string text) { _allowedLines.push_back(std::move(text)); }

    void frameBegins();
    void frameEnded();

    /// The frames turned so far.
    [[nodiscard]] int frameCount() const { return _frameCount; }

private:
    void _checkGLErrors();
    void _checkRepeats();
    [[nodiscard]] bool _isAllowed(const std::string& line) const;

    std::optional<LogCapture> _log;
    std::thread::id _frameThread;
    std::size_t _firstLineOfFrame = 0;
    int _frameCount = 0;
    /// For each line of the last frame, in how many frames in a row it has come.
    std::map<std::string, int> _streaks;
    std::set<std::string> _reportedLines;
    std::set<std::uint32_t> _allowedErrors;
    std::set<std::uint32_t> _reportedErrors;
    std::vector<std::string> _allowedLines;
};

}  // namespace zarvo::test
