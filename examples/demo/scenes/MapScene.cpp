/*
 * Shows the map with nothing added and prints the label or the ground position that a tap hits.
 */
#include <cstdio>

#include "examples/demo/Scene.h"

using namespace zarvo::openapi;

namespace demo {
namespace {

/// The bare map. It prints what is tapped.
class MapScene final : public Scene {
public:
    void start(const Stage& stage) override {
        // shared_from_this needs a shared_ptr that already owns the scene, which is why the
        // factory below uses make_shared and start, not a constructor, registers the handlers.
        stage.map->addPoisTappedEventHandler(
            shared_from_this(), [](const PoisInteractionEventParam& tap) {
                std::printf("label %s of %s\n", tap.poiID.c_str(), tap.layerID.c_str());
            });
        stage.map->addTerrainTappedEventHandler(
            shared_from_this(), [](const TerrainInteractionEventParam& tap) {
                const auto [longitude, latitude] = tap.position.wgsCoord();
                std::printf("ground at %.6f,%.6f\n", longitude, latitude);
            });
    }
};

}  // namespace

SceneKind mapScene() {
    return {.name = "map",
            .summary = "the city itself",
            .viewpoint = {},
            .make = []() -> std::shared_ptr<Scene> { return std::make_shared<MapScene>(); }};
}

}  // namespace demo
