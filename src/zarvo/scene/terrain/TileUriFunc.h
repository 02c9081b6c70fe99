#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "zarvo/scene/TileKey.h"

namespace zarvo::base::io {
class Uri;
}

namespace zarvo::scene::terrain {

/// The tile addresses of one layer. The view configuration rebuilds it in place, so the address
/// functions that share it see every update.
struct TileUriFuncData {
    /// Templates containing "[z]", "[y]" and "[x]", one per host.
    std::vector<std::string> uris{};
    /// Where the host's number stood in the template before it was sharded.
    std::uint32_t placeholderIndex = 0;
    /// Appended to every expanded template.
    std::string query{};
};

/// Gives the address of a tile, ending in `extra`.
using TileUriFunc = std::function<base::io::Uri(const TileKey& key, const std::string& extra)>;

}  // namespace zarvo::scene::terrain
