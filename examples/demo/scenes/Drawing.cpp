#include "examples/demo/scenes/Drawing.h"

#include <memory>

using namespace zarvo::openapi;

namespace demo {
namespace {

/// The picture that the scenes' points were taken from.
constexpr CGSize kSketch{1280, 720};

}  // namespace

void whenPlaced(const Stage& stage,
                std::function<void(std::function<MapPoint(double, double)>)> build) {
    const std::weak_ptr<ZarvoMap> map = stage.map;
    const CGSize size = stage.size;
    // A move that goes nowhere calls back once the first one has taken the camera there. The
    // sketch's points are then laid out at the scale of the view's centre, so that they fall on
    // the same places whatever the view's size, also outside it.
    stage.map->moveCamera(CameraUpdate(CameraTransform{}), [build = std::move(build), map, size] {
        const auto held = map.lock();
        if (!held) return;
        constexpr double kProbe = 50;
        const CGPoint middle{size.width / 2, size.height / 2};
        const auto centre =
            MapCoordConverter::fromWGS84ToZarvo(held->getPosition(middle).wgsCoord());
        const auto east = MapCoordConverter::fromWGS84ToZarvo(
            held->getPosition({middle.x + kProbe, middle.y}).wgsCoord());
        const double metresPerPoint = (east.x - centre.x) / kProbe;
        build([centre, metresPerPoint](double x, double y) {
            return MapPoint(MapCoordConverter::fromZarvoToWGS84(
                {centre.x + (x - kSketch.width / 2) * metresPerPoint,
                 centre.y - (y - kSketch.height / 2) * metresPerPoint}));
        });
    });
}

UIImage paintImage(int width, int height, const std::function<std::uint32_t(int, int)>& paint) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width * height * 4));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgba = paint(x, y);
            for (const int shift : {24, 16, 8, 0}) {
                pixels.push_back(static_cast<std::uint8_t>(rgba >> shift));
            }
        }
    }
    return *UIImage::fromRGBA(width, height, pixels);
}

}  // namespace demo
