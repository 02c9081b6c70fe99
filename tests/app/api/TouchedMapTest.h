#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/BoxShape.h"
#include "tests/support/Fingers.h"
#include "tests/support/MapViewTest.h"
#include "zarvo/app/api/MapMultitouchNavigationManager.h"
#include "zarvo/physics/pick/ICollisions.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/LayerFactory.h"
#include "zarvo/scene/layer/LayerEvent.h"

namespace zarvo::app::api {

/// A map view whose camera stays over the origin, with pickable ground. It notes what its layers
/// are told.
class TouchedMapTest : public test::MapViewTest {
protected:
    static constexpr Vector2f kCenter{128, 128};
    static constexpr Vector2f kCorner{20, 20};

    TouchedMapTest() {
        manager<MapMultitouchNavigationManager>().disableAllGestures();
        test::lookDown(view(), {});
        addSquare(*addLayer("ground", true), "tile", 1000, 0);
    }

    std::shared_ptr<scene::layer::ILayer> addLayer(const std::string& id, bool isTerrain = false) {
        auto layer = scene::factory::LayerFactory::CreateOrderedLayer(id);
        view().getSceneManager()->addLayer(layer, isTerrain);
        layer->setEnable(true);
        layer->setVisible(true);
        return layer;
    }

    /// A square around the centre of the view, whose layer is listened to from now on.
    void addSquare(scene::layer::ILayer& layer, const std::string& id, double size, double height) {
        const double half = size / 2;
        layer.addShape(
            {}, test::makeBoxShape(Box3d({-half, -half, height - 1}, {half, half, height}), id));
        listenTo(layer);
    }

    void listenTo(scene::layer::ILayer& layer) {
        _subscriptions.push_back(
            layer.subscribe(scene::layer::LayerEventType::Picked, this, &TouchedMapTest::_note));
        (void)draw();
    }

    /// What the layers were told since the last call and until a pending tap has arrived, each as
    /// "<object> <tap kind or touch action>".
    std::vector<std::string> told() {
        runFor(std::chrono::milliseconds(480));
        return std::exchange(_told, {});
    }

    test::Fingers fingers{*this};
    Vector2d lastDrag;

private:
    void _note(const base::event::Event& event,
               const std::shared_ptr<base::object::IObject>& payload) {
        const auto& hits = dynamic_cast<const physics::pick::ICollisions&>(*payload);
        _told.push_back(hits.getCollision(0)->id + " " + std::to_string(event.argument));
        if (const auto* touch = dynamic_cast<const scene::layer::LayerEvent*>(&event)) {
            lastDrag = touch->getDragVec();
        }
    }

    std::vector<std::string> _told;
    std::vector<base::event::Subscription> _subscriptions;
};

}  // namespace zarvo::app::api
