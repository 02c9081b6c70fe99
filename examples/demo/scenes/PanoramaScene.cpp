#include <cstdio>
#include <stdexcept>

#include "examples/demo/Scene.h"

using namespace zarvo::openapi;

namespace demo {
namespace {

/// The panorama in the sample street beside City Hall, with which the map turns.
constexpr const char* kPanoramaId = "1003";
constexpr const char* kVialookName = "vialook";
/// Of the width, the rest is the map's.
constexpr double kPanoramaShare = 0.65;
/// In radians: clockwise from north, and below the horizon. Along the street, a little down, so
/// that the name of the street ahead shows.
constexpr double kLookPan = 0.24;
constexpr double kLookTilt = 0.12;
/// A pin on the houses to the right of the street.
constexpr double kMarkerPan = 0.62;
constexpr double kMarkerTilt = -0.08;

/// The street-level panorama of the sample street, on the left, with the map following it on the
/// right, with a pin on the houses and the names of the street. Dragging turns it; a tap on one of
/// the arrows on the ground, or a double tap on the street, walks on. It prints what it is told.
class PanoramaScene final : public Scene, public VialookEventDelegate {
public:
    void start(const Stage& stage) override {
        if (stage.controller.addView(VialookInfo(kVialookName), stage.size) !=
            AddViewResult::created) {
            throw std::runtime_error("no panorama view came from the server");
        }
        _vialook = stage.controller.getView<Vialook>(kVialookName);
        _vialook->setEventDelegate(std::static_pointer_cast<PanoramaScene>(shared_from_this()));
        resize(stage);
        _vialook->linkMapView(stage.map->viewName());
        _vialook->requestVialook(MapviewInfo::standardPosition(), kPanoramaId,
                                 {PanoramaMarker(kMarkerPan, kMarkerTilt)},
                                 VialookLookAt(kLookPan, kLookTilt));
    }

    void resize(const Stage& stage) override {
        const double split = stage.size.width * kPanoramaShare;
        stage.controller.resizeSubView(
            *stage.map,
            {.origin = {split, 0}, .size = {stage.size.width - split, stage.size.height}});
        if (_vialook) {
            stage.controller.resizeSubView(*_vialook, {.size = {split, stage.size.height}});
        }
    }

    void vialookResultDidReceived(const std::shared_ptr<Vialook>&, const std::string& panoID,
                                  const MapPoint& position, const std::vector<std::string>& dates,
                                  const std::vector<std::string>&) override {
        const auto [longitude, latitude] = position.wgsCoord();
        std::printf("panorama %s at %.6f,%.6f, %zu shot dates\n", panoID.c_str(), longitude,
                    latitude, dates.size());
    }
    void noVialookResult(const std::shared_ptr<Vialook>&) override {
        std::printf("no panorama there\n");
    }
    void vialookRequestDidFailed(const std::shared_ptr<Vialook>&) override {
        std::printf("the panorama could not be loaded\n");
    }

private:
    std::shared_ptr<Vialook> _vialook;
};

}  // namespace

SceneKind panoramaScene() {
    return {.name = "panorama",
            .summary = "the street-level panorama by City Hall, beside its linked map",
            .viewpoint = {.level = 17},
            .make = []() -> std::shared_ptr<Scene> { return std::make_shared<PanoramaScene>(); }};
}

}  // namespace demo
