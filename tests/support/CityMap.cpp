/*
 * Opens one map view on a test engine, points its camera and runs frames until the picture can be
 * compared. open() has to come first, since the other methods work on the view it creates; show()
 * can then move the camera, and settle() waits for loads and animations before it draws. The view
 * is kept as a plain pointer that this class does not own.
 */
#include "tests/support/CityMap.h"

#include <cmath>
#include <stdexcept>

#include "zarvo/app/api/MapCameraManager.h"
#include "zarvo/app/api/MapViewInfoManager.h"
#include "zarvo/content/AsyncContentManager.h"
#include "zarvo/scene/ISceneManager.h"

namespace zarvo::test {

using namespace std::chrono_literals;

CityMap::CityMap(GLSurface& surface, const sample::SampleServer& server, float displayScale,
                 const std::string& cacheDirectory)
    : TestEngine(surface, displayScale,
                 {.cacheDirectory = cacheDirectory,
                  .serviceBaseUrl = server.configAddress(),
                  .fontBaseUrl = server.fontAddress()}),
      _area(surface.bounds()) {}

void CityMap::open(const std::string& configuration, const CityShot& shot,
                   const std::string& style) {
    // Shared with the listener, which may live longer than this call and so must not refer to a
    // local variable.
    const auto failed = std::make_shared<bool>(false);
    _view = app::api::MapViewInfoManager::CreateMapView(
                engine().get(),
                {.viewName = "map",
                 .viewport = _area,
                 .position = {shot.target, app::api::kDefaultViewPosition.z},
                 .configFailedListener = base::event::makeListener([failed] { *failed = true; }),
                 .mapViewData = {.viewInfoName = configuration, .styleName = style}})
                .get();
    if (*failed) throw std::runtime_error("the view configuration failed: " + configuration);
    show(shot);
}

void CityMap::show(const CityShot& shot) {
    // A little below the top of the level, where rounding could tip it into the next.
    constexpr double kShareOfLevelHeight = 0.999;

    auto& camera = manager<app::api::MapCameraManager>();
    // A level's height is its upper end, so the exact value sits on the border to the next coarser
    // level.
    const double height = camera.getCameraHeightPerLevel(shot.level) * kShareOfLevelHeight;
    camera.jumpAt({shot.target, height},
                  EulerAngled(0, shot.tilt * math::DegToRad, shot.heading * math::DegToRad),
                  /*notice=*/false);
}

void CityMap::finishLoading() {
    // What is delivered in one frame may ask for more in the next, as a style does for its tiles.
    constexpr int kQuietFrames = 3;

    int quiet = 0;
    const bool finished = runUntil([&] {
        const auto& content = dynamic_cast<const content::AsyncContentManager&>(
            *_view->getSceneManager()->getContentManager());
        // A single pending load sets the count back to 0, so the three quiet frames have to follow
        // one another.
        quiet = content.hasPendingLoads() ? 0 : quiet + 1;
        return quiet == kQuietFrames;
    });
    if (!finished) throw std::runtime_error("the map never finished loading");
}

Picture CityMap::settle() {
    constexpr int kMostFrames = 50;

    finishLoading();
    // A frame that returns false ends the wait. Up to 50 busy frames are accepted, which is 50 *
    // 200 ms = 10 s of steps, and one more throws.
    for (int count = 0; frame(200ms); ++count) {
        if (count == kMostFrames) throw std::runtime_error("the map never came to rest");
    }
    return draw();
}

base::toolkit::PointT<int> CityMap::pixelOf(const Vector2d& position, double height) const {
    const Vector3d projected = _view->project({position, height});
    // Rounds down instead of cutting off the fraction: -0.5 lies in pixel -1, outside the picture,
    // where a plain cast would give 0.
    return {static_cast<int>(std::floor(projected.x)), static_cast<int>(std::floor(projected.y))};
}

}  // namespace zarvo::test
