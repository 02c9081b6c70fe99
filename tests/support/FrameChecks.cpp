/*
 * Reads GL's errors and the frame's log lines after each frame, and adds a test failure for what
 * is not allowed. The log position and thread noted at the beginning of a frame pick out its lines
 * at the end.
 */
#include "tests/support/FrameChecks.h"

#include <algorithm>
#include <ios>

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

namespace zarvo::test {
namespace {

/// A lost context can answer every call with an error; no frame raises more distinct ones.
constexpr int kMostErrorsRead = 16;

bool inTest() {
    return testing::UnitTest::GetInstance()->current_test_info() != nullptr;
}

}  // namespace

FrameChecks::FrameChecks() {
    if (inTest()) _log.emplace(LogCapture::Mode::observe);
}

FrameChecks::~FrameChecks() = default;

void FrameChecks::frameBegins() {
    if (!_log) return;
    _frameThread = std::this_thread::get_id();
    _firstLineOfFrame = _log->size();
}

void FrameChecks::frameEnded() {
    if (!_log) return;
    ++_frameCount;
    _checkGLErrors();
    _checkRepeats();
}

void FrameChecks::_checkGLErrors() {
    for (int read = 0; read < kMostErrorsRead; ++read) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR) return;
        // An allowed error is skipped before the insert; any other code is reported once per
        // object.
        if (_allowedErrors.contains(error) || !_reportedErrors.insert(error).second) continue;
        ADD_FAILURE() << "frame " << _frameCount << " raised GL error 0x" << std::hex << error;
    }
}

void FrameChecks::_checkRepeats() {
    std::vector<std::string> lines = _log->linesOf(_frameThread, _firstLineOfFrame);
    std::sort(lines.begin(), lines.end());
    // A line logged twice in one frame counts once towards its streak.
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());

    // Built anew each frame, so a line that misses a frame starts again at 1.
    std::map<std::string, int> streaks;
    for (std::string& line : lines) {
        const auto before = _streaks.find(line);
        const int streak = before == _streaks.end() ? 1 : before->second + 1;
        // The fourth frame in a row is the first to fail: at frame 9 the message says 6 to 9.
        if (streak > kMostRepeats && !_isAllowed(line) && _reportedLines.insert(line).second) {
            ADD_FAILURE() << "frames " << _frameCount - streak + 1 << " to " << _frameCount
                          << " each logged \"" << line << '"';
        }
        streaks.emplace(std::move(line), streak);
    }
    _streaks = std::move(streaks);
}

bool FrameChecks::_isAllowed(const std::string& line) const {
    return std::ranges::any_of(_allowedLines, [&line](const std::string& text) {
        return line.find(text) != std::string::npos;
    });
}

}  // namespace zarvo::test
