#pragma once

#include <chrono>
#include <thread>

namespace zarvo::test {

/// Polls until the condition holds; false if it still does not after `timeout` of real time.
/// The condition may do work, such as turning a frame.
template <class Condition>
[[nodiscard]] bool waitUntil(Condition condition,
                             std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace zarvo::test
