/*
 * Turns a tile key and a server's image path into the address of an image. MakeSphereTileAddress
 * flips the key's row, numbers the tile, has the file name formed from the path and puts a
 * template in front. MakeDepthMapAddress uses the first template. Nothing is inserted between
 * template and file, so a template must end with its own separator.
 */
#include "zarvo/panorama/scene/terrain/PanoramaAddresses.h"

#include "zarvo/base/io/PercentEncoding.h"
#include "zarvo/common/StringUtils.h"
#include "zarvo/panorama/scene/terrain/SphereGrid.h"

namespace zarvo::scene::terrain {
namespace {

using common::StringUtils;

const std::string kNowhere = "https://tiles.zarvo.invalid/0/0/0";

/// The path comes from the server, and must not reach into the rest of the address.
std::string toRelativePath(std::string_view imagePath) {
    if (imagePath.starts_with('/')) imagePath.remove_prefix(1);
    return base::io::EncodePath(imagePath);
}

std::string tileFile(const std::string& path, int level, int number) {
    // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path becomes the
    // name.
    const std::string name = '/' + path.substr(path.rfind('/') + 1);
    if (level == sphere::kPreviewLevel) return path + ".jpg";
    if (level == sphere::kRootLevel) {
        return path + name + '_' + StringUtils::ToString(number, 2) + ".jpg";
    }
    return path + "_HD1" + name + "_HD1_" + StringUtils::ToString(number, 3) + ".jpg";
}

}  // namespace

base::io::Uri MakeSphereTileAddress(const std::vector<std::string>& templates,
                                    std::string_view imagePath, const TileKey& key,
                                    const std::string& suffix) {
    // Has to precede the modulo below, which would divide by zero for an empty list.
    if (templates.empty()) return kNowhere + ".jpg";
    if (key.level > sphere::kFinestLevel) return {};

    // A masking image depends on the grid position alone; the image path plays no part in its
    // name.
    const bool isMask = key.level < 0;
    const int grid = isMask ? sphere::kRootLevel : key.level;
    // Key rows count from the bottom, file numbers from the top. In a grid of 4 rows by 8 columns,
    // row 0, column 0 gives rowFromTop 3 and index 24, hence file number 25.
    const int rowFromTop = sphere::rowCount(grid) - 1 - key.row;
    const int index = rowFromTop * sphere::columnCount(grid) + key.column;
    const std::string file =
        isMask ? StringUtils::StringWithUtf8Format("VlBottom_%d_%d.png", rowFromTop, key.column)
               : tileFile(toRelativePath(imagePath), key.level, index + 1);
    return templates[static_cast<std::size_t>(index) % templates.size()] + file + suffix;
}

base::io::Uri MakeDepthMapAddress(const std::vector<std::string>& templates,
                                  std::string_view imagePath) {
    if (templates.empty()) return kNowhere + ".png";
    return templates.front() + toRelativePath(imagePath) + "_W.png";
}

}  // namespace zarvo::scene::terrain
