#pragma once
#pragma GCC visibility push(default)

namespace zarvo::platform {

enum class UIApplicationState { active = 0, inactive = 1, background = 2 };

/// What the host tells the library about itself while it runs. Main thread only.
struct UIApplication {
    /// Maps draw only while the application is active.
    UIApplicationState applicationState = UIApplicationState::active;

    static UIApplication& sharedApplication();
};

}  // namespace zarvo::platform

#pragma GCC visibility pop
