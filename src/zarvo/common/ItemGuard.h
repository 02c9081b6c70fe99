#pragma once

#include <exception>
#include <string_view>

#include "zarvo/common/Log.h"

namespace zarvo::common {

/// Runs the building or drawing of one item of a frame (a widget, a label, a shape, a tile's
/// content) so that what it throws stops at that item: it is logged as one error naming the item,
/// and false comes back, so that the caller leaves the item out and the frame goes on. The caller
/// keeps the item from being tried again, which keeps the error to one line.
/// Host callbacks stay outside: what the host throws is the host's to hear.
template <typename Work>
bool guardItem(std::string_view kind, std::string_view name, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        log2Error(kCoreTag, "the %.*s \"%.*s\" is left out: %s", static_cast<int>(kind.size()),
                  kind.data(), static_cast<int>(name.size()), name.data(), error.what());
    } catch (...) {
        log2Error(kCoreTag, "the %.*s \"%.*s\" is left out", static_cast<int>(kind.size()),
                  kind.data(), static_cast<int>(name.size()), name.data());
    }
    return false;
}

}  // namespace zarvo::common
