#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "tests/support/LogCapture.h"

namespace zarvo::test {

/// How many attempts at `path` the HTTP client gave up, and started again, because no answer came
/// in time, as `log` heard it. On a busy machine the loopback server can be that slow. Such an
/// attempt may or may not have reached the server, so n loads of a path arrive there from n to n
/// plus this many times.
[[nodiscard]] inline int connectionTimeOuts(const LogCapture& log, std::string_view path) {
    constexpr std::string_view kTimeOut = "connection time out";
    const std::string address = "\t " + std::string(path);
    return static_cast<int>(std::ranges::count_if(log.lines(), [&](const std::string& line) {
        const std::size_t at = line.find(address);
        if (line.find(kTimeOut) == std::string::npos || at == std::string::npos) return false;
        const std::size_t end = at + address.size();
        return end == line.size() || line[end] == '?';
    }));
}

}  // namespace zarvo::test
