#pragma once

#include <string>

#include "sample/SampleServer.h"
#include "sample/city/City.h"
#include "tests/support/TestEngine.h"
#include "zarvo/app/api/ViewData.h"

namespace zarvo::test {

/// Where a camera looks, and from how far.
struct CityShot {
    Vector2d target = sample::City::kCenter;
    int level = 17;
    /// In degrees: from straight down, and counter-clockwise from north.
    double tilt = 0;
    double heading = 0;
};

/// An engine that knows nothing but the address of the sample server, and its one map view.
class CityMap : public TestEngine {
public:
    /// With a `cacheDirectory`, the caches are there rather than in a folder of the engine's own.
    CityMap(GLSurface& surface, const sample::SampleServer& server, float displayScale = 1.0F,
            const std::string& cacheDirectory = {});

    /// Adds the view, over the whole surface. Throws if its configuration fails.
    void open(const std::string& configuration = "map", const CityShot& shot = {},
              const std::string& style = "default");
    [[nodiscard]] view::IRenderView& view() const { return *_view; }

    template <typename Manager>
    [[nodiscard]] Manager& manager() const {
        return *Manager::Get(engine().get(), _view);
    }

    void show(const CityShot& shot);
    /// Runs frames until no load is pending. Throws if that never comes about.
    void finishLoading();
    /// The picture once everything has loaded, faded in and grown.
    [[nodiscard]] Picture settle();

    /// The pixel that shows a point of the world.
    [[nodiscard]] base::toolkit::PointT<int> pixelOf(const Vector2d& position,
                                                     double height = 0) const;

private:
    Picture::Rect _area;
    view::IRenderView* _view = nullptr;
};

}  // namespace zarvo::test
