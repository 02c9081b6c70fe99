/*
 * Describes the machine from uname, once on first use, and asks sysconf for the free memory on
 * each call.
 */
#include "zarvo/platform/UIDevice.h"

#include <charconv>
#include <string_view>

#include <sys/utsname.h>
#include <unistd.h>

namespace zarvo::platform {
namespace {

/// Reads the leading numbers of a text such as "6.1.0-18-amd64".
Version parseVersion(std::string_view text) {
    Version version;
    const char* next = text.data();
    const char* const end = next + text.size();
    for (int* number : {&version.majorNumber, &version.minorNumber, &version.patchNumber}) {
        // A part without digits keeps its default, and the loop ends at the first character that
        // is no dot: "6.1.0-18-amd64" gives 6, 1 and 0. The end is tested first, so nothing beyond
        // the text is read.
        next = std::from_chars(next, end, *number).ptr;
        if (next == end || *next++ != '.') break;
    }
    return version;
}

UIDevice describeThisMachine() {
    utsname names{};
    if (uname(&names) != 0) return {};
    return {.modelString = names.sysname,
            .rawSystemString = names.machine,
            .deviceVersion = parseVersion(names.release)};
}

}  // namespace

UIDevice& UIDevice::currentDevice() {
    static UIDevice device = describeThisMachine();
    return device;
}

std::uint64_t UIDevice::freeMemory() {
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf returns -1 on failure, which is reported as no free memory.
    if (pages < 0 || pageSize < 0) return 0;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

}  // namespace zarvo::platform
