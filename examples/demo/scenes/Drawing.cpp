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
    const auto placeOf = [map, size](double x, double y) {
        const auto held = map.lock();
        if (!held) return MapPoint{};
        return held->getPosition(
            {size.width / 2 + (x - kSketch.width / 2), size.height / 2 + (y - kSketch.height / 2)});
    };
    // A move that goes nowhere calls back once the first one has taken the camera there.
    stage.map->moveCamera(CameraUpdate(CameraTransform{}),
                          [build = std::move(build), placeOf] { build(placeOf); });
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
