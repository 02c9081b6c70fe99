#pragma once
#pragma GCC visibility push(default)

#include <string>

namespace zarvo::openapi {

/// Plays one effect on a set of POIs, info windows or shapes. A manager makes and holds it; once it
/// has been removed there, or its view is gone, it does nothing. ViewBase gives the rules on
/// threads and timing.
class Animator {
public:
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;
    virtual ~Animator() = default;

    virtual void start() = 0;
    virtual void stop() = 0;

    [[nodiscard]] virtual const std::string& animatorID() const = 0;

    /// Whether the engine is playing the effect, which it begins a frame after `start`.
    [[nodiscard]] virtual bool isStart() const = 0;

protected:
    Animator() = default;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
