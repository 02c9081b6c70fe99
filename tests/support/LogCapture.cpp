#include "tests/support/LogCapture.h"

#include <algorithm>

namespace zarvo::test {

LogCapture::LogCapture() {
    _previous = common::setLogSink([this](common::LogSeverity, std::string_view line) {
        const std::lock_guard guard(_mutex);
        _lines.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    common::setLogSink(std::move(_previous));
}

std::vector<std::string> LogCapture::lines() const {
    const std::lock_guard guard(_mutex);
    return _lines;
}

int LogCapture::count(std::string_view text) const {
    const std::lock_guard guard(_mutex);
    return static_cast<int>(std::ranges::count_if(
        _lines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

void LogCapture::clear() {
    const std::lock_guard guard(_mutex);
    _lines.clear();
}

}  // namespace zarvo::test
