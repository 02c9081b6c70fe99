/*
 * Installs itself as the library's log handler and stores each line under a mutex, so lines may
 * arrive from other threads while a test reads.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>

#include <zarvo/ZarvoMapOpenAPI.h>

namespace zarvo::test {

LogCapture::LogCapture() {
    platform::setLogHandler([this](platform::LogLevel, std::string_view line) {
        const std::lock_guard guard(_mutex);
        _lines.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    // The handler holds this, so it must be taken out before the members go.
    platform::setLogHandler({});
}

std::vector<std::string> LogCapture::lines() const {
    const std::lock_guard guard(_mutex);
    return _lines;
}

int LogCapture::count(std::string_view text) const {
    const std::lock_guard guard(_mutex);
    // Counts lines, not occurrences: a line that holds the text twice counts once.
    return static_cast<int>(std::ranges::count_if(
        _lines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

void LogCapture::clear() {
    const std::lock_guard guard(_mutex);
    _lines.clear();
}

std::size_t LogCapture::size() const {
    const std::lock_guard guard(_mutex);
    return _lines.size();
}

}  // namespace zarvo::test
