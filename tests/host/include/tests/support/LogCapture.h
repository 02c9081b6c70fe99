#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::test {

/// Collects what the library logs, through the host's log handler, for as long as it lives. One
/// lives at a time.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Whole lines, such as "[W][XfwCore] text".
    [[nodiscard]] std::vector<std::string> lines() const;
    /// The number of lines that hold the text.
    [[nodiscard]] int count(std::string_view text) const;
    [[nodiscard]] bool contains(std::string_view text) const { return count(text) > 0; }
    void clear();
    [[nodiscard]] std::size_t size() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

}  // namespace zarvo::test
