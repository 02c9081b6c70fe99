#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "zarvo/common/Log.h"

namespace zarvo::test {

/// Collects what any thread logs, instead of printing it, for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// Whole lines, such as "[W][XfwCore] text".
    [[nodiscard]] std::vector<std::string> lines() const;
    /// The number of lines that hold the text.
    [[nodiscard]] int count(std::string_view text) const;
    [[nodiscard]] bool contains(std::string_view text) const { return count(text) > 0; }
    void clear();

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    common::LogSink _previous;
};

}  // namespace zarvo::test
