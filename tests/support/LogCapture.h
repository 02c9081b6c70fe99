#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "zarvo/common/Log.h"

namespace zarvo::test {

/// Collects what any thread logs, for as long as it lives. While one that keeps the lines to itself
/// lives nothing is printed; an observing one lets them through. Captures may overlap, and each
/// hears every line.
class LogCapture {
public:
    enum class Mode { keep, observe };

    explicit LogCapture(Mode mode = Mode::keep);
    ~LogCapture();

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Whole lines, such as "[W][XfwCore] text".
    [[nodiscard]] std::vector<std::string> lines() const;
    /// The number of lines that hold the text.
    [[nodiscard]] int count(std::string_view text) const;
    [[nodiscard]] bool contains(std::string_view text) const { return count(text) > 0; }
    void clear();

    /// How many lines have come since the start or the last `clear`.
    [[nodiscard]] std::size_t size() const;
    /// Those of them from the `first` on that `thread` logged.
    [[nodiscard]] std::vector<std::string> linesOf(std::thread::id thread, std::size_t first) const;

private:
    struct Line {
        std::string text;
        std::thread::id thread;
    };
    friend class LogCaptures;
    void _add(std::string_view line);

    const Mode _mode;
    mutable std::mutex _mutex;
    std::vector<Line> _lines;
};

}  // namespace zarvo::test
