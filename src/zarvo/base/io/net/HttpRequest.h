#pragma once

#include <optional>
#include <string>

#include "zarvo/base/io/Uri.h"

namespace zarvo::base::io::net {

/// The port that the address names, or else its scheme's.
[[nodiscard]] std::string ServerPort(const Uri& uri);

/// Host and port: equal for addresses that can share a connection of their scheme.
[[nodiscard]] std::string ServerKey(const Uri& uri);

/// The GET request for the address; nothing if it holds control characters or names no server.
[[nodiscard]] std::optional<std::string> MakeRequestText(const Uri& uri);

}  // namespace zarvo::base::io::net
