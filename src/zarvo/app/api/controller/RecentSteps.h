#pragma once

#include <cmath>
#include <utility>

namespace zarvo::app::api::controller {

/// The last two steps of a gesture. Flings are judged on both, because fingers tend to slow down
/// as they lift.
struct RecentSteps {
    double last = 0.0;
    double previous = 0.0;

    void add(double step) { previous = std::exchange(last, step); }
    /// The one of greater magnitude.
    [[nodiscard]] double larger() const {
        return std::abs(previous) > std::abs(last) ? previous : last;
    }
};

}  // namespace zarvo::app::api::controller
