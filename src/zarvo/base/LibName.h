#pragma once

#include <string>

namespace zarvo::base {

/// The engine's build name, from the CMake setting ZARVO_LIB_NAME. It is the key under which view
/// configuration requests are enciphered, so the server needs the same value. Never log it.
extern const std::string LibName;

}  // namespace zarvo::base
