/*
 * Stands in for a panorama service in tests: serveOn puts one panorama's JSON and its pictures on
 * a loopback server. The handler reads the picture's kind and column from the requested name and
 * has picture paint it through colorTowards, so a pixel's colour tells which heading it shows.
 * Preview and tiles share that painting and differ only in the slice of the turn they cover,
 * counted from angle. The handler keeps its own copy of the panorama, so later changes to the
 * object don't reach the server.
 */
#include "tests/panorama/CompassPanorama.h"

#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>

#include "sample/panorama/Street.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/ImageEncoder.h"

namespace zarvo::test {
namespace {

constexpr int kPreviewWidth = 128;
constexpr int kTileSize = 32;
constexpr const char* kFolder = "compass/";
constexpr int kServerError = 503;

/// How often each path has been answered with an error, across the server's threads.
class TileFailures {
public:
    /// Counts this request; true while there have been no more than `most` before.
    bool failsAgain(const std::string& path, int most) {
        const std::lock_guard lock(_mutex);
        // The count is compared before it grows: with most = 2 the first two requests see 0 and 1
        // and fail, and the third sees 2 and passes. With most = 0 nothing fails.
        return _byPath[path]++ < most;
    }

private:
    std::mutex _mutex;
    std::map<std::string, int> _byPath;
};

std::string picture(int width, int height, double angle, double u0, double du) {
    image::ImageData image(width, height, image::PixelFormat::RGB);
    for (int x = 0; x < width; ++x) {
        // Taken at the pixel's centre, as a fraction of a full turn. In a 32 pixel tile with du =
        // 1/8, the first column lies 0.5 / 32 / 8 of a turn right of u0.
        const double u = u0 + (x + 0.5) / width * du;
        const image::Color color = CompassPanorama::colorTowards(angle + 360 * u);
        for (int y = 0; y < height; ++y) {
            std::uint8_t* pixel = image.getPixel(x, y);
            pixel[0] = color.getRed();
            pixel[1] = color.getGreen();
            pixel[2] = color.getBlue();
        }
    }
    const auto file = image::ImageEncoder().encode(image, image::ImageFormat::PNG, false);
    return {file->bytes().begin(), file->bytes().end()};
}

}  // namespace

image::Color CompassPanorama::colorTowards(double heading) {
    // fmod keeps the sign of its argument, so 360 is added and the remainder taken again: -30
    // becomes 330, which is north.
    const double degrees = std::fmod(std::fmod(heading, 360) + 360, 360);
    if (degrees < 45 || degrees >= 315) return kNorth;
    if (degrees < 135) return kEast;
    if (degrees < 225) return kSouth;
    return kWest;
}

std::string CompassPanorama::document() const {
    const auto place = sample::to5181({position.x, position.y});
    std::string neighbours;
    for (const Spot& spot : spots) {
        if (!neighbours.empty()) neighbours += ", ";
        neighbours += R"({"id": ")" + spot.id + R"(", "st_name": ")" + spot.streetName +
                      R"(", "wtmx": 0, "wtmy": 0, "pan": )" + std::to_string(spot.pan) + "}";
    }
    return R"({"street_view": {"cnt": 1, "street": {"id": ")" + id + R"(", "wtmx": )" +
           std::to_string(place.x) + R"(, "wtmy": )" + std::to_string(place.y) + R"(, "angle": )" +
           std::to_string(angle) + R"(, "img_path": "/)" + kFolder + id + "/" + id +
           R"(", "shot_date": "2024-01-02 03:04:05", "spot": [)" + neighbours + "]" +
           (shotTool.empty() ? "" : R"(, "shot_tool": ")" + shotTool + '"') + "}}}";
}

void CompassPanorama::serveOn(sample::LoopbackServer& server) const {
    server.serve("/vialook/info/" + id, {.body = document(), .maxAge = 0});
    const std::string folder = std::string("/vialook/images/") + kFolder + id + "/";
    const auto failures = std::make_shared<TileFailures>();
    // The failure counts are shared and not copied, because they hold a mutex and copies of the
    // handler must count together.
    server.route(folder, [*this, failures](const sample::Request& request) -> sample::Response {
        std::string_view name = request.path;
        name.remove_prefix(name.rfind('/') + 1);
        if (!name.ends_with(".jpg")) return {.status = 404};
        name.remove_suffix(4);
        if (name == id) {
            if (!withPreview) return {.status = 404};
            return {.body = picture(kPreviewWidth, kPreviewWidth / 2, angle, 0, 1)};
        }
        if (!withTiles) return {.status = 404};
        // Counted by full path, so each tile goes through its own failures whatever happens to the
        // others.
        if (failures->failsAgain(request.path, tileFailures)) {
            return {.status = kServerError};
        }
        const bool fine = name.starts_with(id + "_HD1_");
        const auto digits = name.substr(name.rfind('_') + 1);
        int number = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
        const int columns = fine ? 16 : 8;
        // Tiles are numbered from 1, row after row, and the colour doesn't depend on the row.
        // Number 10 of 8 columns gives 9 % 8 = 1, so with angle 30 its left edge looks towards 30
        // + 45 = 75 degrees.
        const int column = (number - 1) % columns;
        return {.body = picture(kTileSize, kTileSize, angle, static_cast<double>(column) / columns,
                                1.0 / columns)};
    });
}

}  // namespace zarvo::test
