#pragma once
#pragma GCC visibility push(default)

namespace zarvo::platform {

/// The display that the host shows its views on. The host describes it before it makes a view. Main
/// thread only.
struct UIScreen {
    /// Pixels per point.
    double scale = 1;

    /// How often a second the display refreshes, and so how often the host turns the run loop.
    int maximumFramesPerSecond = 60;

    static UIScreen& mainScreen();
};

}  // namespace zarvo::platform

#pragma GCC visibility pop
