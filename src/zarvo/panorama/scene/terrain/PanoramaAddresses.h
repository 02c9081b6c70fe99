#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zarvo/base/io/Uri.h"
#include "zarvo/scene/TileKey.h"

// Where a panorama's images lie. For the image path "/dir/pano", after an address template:
//
//     dir/pano.jpg                      the preview
//     dir/pano/pano_01.jpg              to _32, the tiles of level 1, row by row from the top
//     dir/pano_HD1/pano_HD1_001.jpg     to _128, the tiles of level 2
//     dir/pano_W.png                    the depth map
//     VlBottom_3_0.png                  a masking image, by row from the top and column
//
// Without a template, the addresses name no server.
namespace zarvo::scene::terrain {

/// Neighbouring tiles take the templates in turn. Empty beyond the finest level.
[[nodiscard]] base::io::Uri MakeSphereTileAddress(const std::vector<std::string>& templates,
                                                  std::string_view imagePath, const TileKey& key,
                                                  const std::string& suffix);

[[nodiscard]] base::io::Uri MakeDepthMapAddress(const std::vector<std::string>& templates,
                                                std::string_view imagePath);

}  // namespace zarvo::scene::terrain
