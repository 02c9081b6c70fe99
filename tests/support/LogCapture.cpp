/*
 * Routes the process's log lines to every living capture through one shared sink. The first
 * capture to register installs that sink and keeps the one it replaced; the last to leave puts the
 * old one back. In between, each line is stored in every registered capture and then either held
 * back or passed on.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>
#include <cstdio>

namespace zarvo::test {

/// The one sink that feeds every living capture, and what was listening before the first.
class LogCaptures {
public:
    static LogCaptures& instance() {
        // Never destroyed: the engine's statics may log while the process ends.
        static auto& captures = *new LogCaptures;
        return captures;
    }

    void add(LogCapture* capture) {
        bool first = false;
        {
            const std::lock_guard guard(_mutex);
            _captures.push_back(capture);
            first = _captures.size() == 1;
        }
        // Not under the lock, which the sink takes while the log holds its own.
        if (!first) return;
        common::LogSink outside = common::setLogSink(
            [this](common::LogSeverity severity, std::string_view line) { _hear(severity, line); });
        const std::lock_guard guard(_mutex);
        _outside = std::move(outside);
    }

    void remove(LogCapture* capture) {
        common::LogSink outside;
        {
            const std::lock_guard guard(_mutex);
            // Captures may end in any order: with A and B alive, destroying A leaves the sink in
            // place for B.
            std::erase(_captures, capture);
            if (!_captures.empty()) return;
            // Copied, not moved: until the swap below, a line can still reach `_hear`, which then
            // finds no captures and needs `_outside` to pass it on.
            outside = _outside;
        }
        common::setLogSink(std::move(outside));
    }

private:
    void _hear(common::LogSeverity severity, std::string_view line) {
        const std::lock_guard guard(_mutex);
        bool kept = false;
        for (LogCapture* capture : _captures) {
            capture->_add(line);
            kept = kept || capture->_mode == LogCapture::Mode::keep;
        }
        // One keeping capture is enough to silence the line, even beside observing ones, but only
        // after all have stored it.
        if (kept) return;
        if (_outside) {
            _outside(severity, line);
        } else {
            // The explicit length is needed because a `string_view` need not end in a null
            // character.
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        }
    }

    std::mutex _mutex;
    std::vector<LogCapture*> _captures;
    common::LogSink _outside;
};

LogCapture::LogCapture(Mode mode) : _mode(mode) {
    LogCaptures::instance().add(this);
}

LogCapture::~LogCapture() {
    LogCaptures::instance().remove(this);
}

void LogCapture::_add(std::string_view line) {
    // Taken while `_hear` holds the registry's lock, so the order is registry first, then capture.
    const std::lock_guard guard(_mutex);
    _lines.push_back({std::string(line), std::this_thread::get_id()});
}

std::vector<std::string> LogCapture::lines() const {
    const std::lock_guard guard(_mutex);
    std::vector<std::string> texts;
    texts.reserve(_lines.size());
    for (const Line& line : _lines) {
        texts.push_back(line.text);
    }
    return texts;
}

int LogCapture::count(std::string_view text) const {
    const std::lock_guard guard(_mutex);
    // Counts lines, not occurrences: "a a" counts once for "a", and an empty text matches every
    // line.
    return static_cast<int>(std::ranges::count_if(
        _lines, [text](const Line& line) { return line.text.find(text) != std::string::npos; }));
}

void LogCapture::clear() {
    const std::lock_guard guard(_mutex);
    _lines.clear();
}

std::size_t LogCapture::size() const {
    const std::lock_guard guard(_mutex);
    return _lines.size();
}

std::vector<std::string> LogCapture::linesOf(std::thread::id thread, std::size_t first) const {
    const std::lock_guard guard(_mutex);
    std::vector<std::string> texts;
    for (std::size_t index = first; index < _lines.size(); ++index) {
        if (_lines[index].thread == thread) texts.push_back(_lines[index].text);
    }
    return texts;
}

}  // namespace zarvo::test
