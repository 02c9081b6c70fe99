#pragma once
#pragma GCC visibility push(default)

#include <compare>
#include <cstdint>
#include <string>

namespace zarvo::platform {

struct Version {
    int majorNumber = 0;
    int minorNumber = 0;
    int patchNumber = 0;

    friend constexpr auto operator<=>(const Version&, const Version&) = default;
};

/// Facts about the machine. They start as the kernel reports them; a host that knows better
/// overwrites them before it makes a view. Main thread only.
struct UIDevice {
    /// The number of a known device model, or 0 for any other.
    int modelNumber = 0;

    /// The name of a known device model.
    std::string modelString{};

    /// The hardware identifier, such as "x86_64".
    std::string rawSystemString{};

    Version deviceVersion{};

    /// The level of platform features on offer; pointer scrolling, for one, needs 13.4.
    Version systemVersion{17, 0, 0};

    /// 0 when unknown.
    float pixelsPerInch = 0;

    static UIDevice& currentDevice();

    /// Physical memory that nothing uses, in bytes.
    static std::uint64_t freeMemory();
};

}  // namespace zarvo::platform

#pragma GCC visibility pop
