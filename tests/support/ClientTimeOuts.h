#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace zarvo::test {

/// What the HTTP client logs when it gives up an attempt for want of an answer.
inline constexpr std::string_view kConnectionTimeOut = "connection time out";

/// How many attempts at `path` the HTTP client gave up, and started again, because no answer came
/// in time, as `log` heard it. On a busy machine the loopback server can be that slow. Such an
/// attempt may or may not have reached the server, so n loads of a path arrive there from n to n
/// plus this many times.
[[nodiscard]] inline int connectionTimeOuts(const LogCapture& log, std::string_view path) {
    return static_cast<int>(std::ranges::count_if(log.lines(), [&](std::string_view line) {
        if (line.find(kConnectionTimeOut) == std::string_view::npos) return false;
        // The line ends with the whole address, scheme and server first, on a line of its own.
        const std::size_t at = line.rfind("\t ");
        if (at == std::string_view::npos) return false;
        std::string_view address = line.substr(at + 2);
        if (const std::size_t scheme = address.find("://"); scheme != std::string_view::npos) {
            const std::size_t start = address.find('/', scheme + 3);
            address = start == std::string_view::npos ? std::string_view() : address.substr(start);
        }
        return address.substr(0, address.find('?')) == path;
    }));
}

/// The attempts at any address that the client gave up for want of an answer.
[[nodiscard]] inline int connectionTimeOuts(const LogCapture& log) {
    return log.count(kConnectionTimeOut);
}

/// Whether `arrived` requests at the server can be `loads` loads, when the client gave up
/// `timeOuts` attempts, each of which may or may not have arrived.
[[nodiscard]] inline testing::AssertionResult arrivedAsLoads(std::size_t arrived, int timeOuts,
                                                             int loads) {
    const auto count = static_cast<int>(arrived);
    if (count >= loads && count - timeOuts <= loads) return testing::AssertionSuccess();
    return testing::AssertionFailure() << count << " requests with " << timeOuts
                                       << " attempts given up, for " << loads << " loads";
}

}  // namespace zarvo::test
