#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/MapViewTest.h"
#include "zarvo/app/api/MapCameraManager.h"
#include "zarvo/app/api/controller/CameraEvents.h"
#include "zarvo/app/api/controller/ControllerFunc.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"

namespace zarvo::test {

/// A map view away from the surface's origin, whose camera moves are noted as "start 5", "end 5"
/// and "notice", with the gesture type as the number and none for a command.
class CameraTest : public MapViewTest {
protected:
    static constexpr Picture::Rect kArea{40, 60, 480, 640};
    static constexpr Vector2d kCenter{240, 320};
    static constexpr Vector3d kHome = app::api::kDefaultViewPosition;

    CameraTest() : MapViewTest(kArea.x + kArea.width, kArea.y + kArea.height) {}

    void SetUp() override {
        using app::event::CameraMoveEventType;
        MapViewTest::SetUp();
        addMapView("map", kArea);
        frame();
        const auto dispatcher = app::api::controller::GetCameraMoveDispatcher(*engine(), view());
        const auto note = [&](CameraMoveEventType type, const std::string& name) {
            _listeners.push_back(dispatcher->subscribe(type, [this, name](const auto& event) {
                const bool command = event.argument == kCommandCause;
                moves.push_back(command ? name : name + " " + std::to_string(event.argument));
            }));
        };
        note(CameraMoveEventType::MoveStart, "start");
        note(CameraMoveEventType::MoveEnd, "end");
        note(CameraMoveEventType::Callback, "notice");
    }

    app::api::MapCameraManager& commands() { return manager<app::api::MapCameraManager>(); }
    scene::node::camera::ICamera& camera() { return app::api::controller::GetCamera(view()); }
    scene::terrain::ITileSystem& tiles() {
        return *view().getSceneManager()->getTerrain()->getTileSystem();
    }

    double height() { return camera().getPosition().z; }
    double heightOf(int level) { return commands().getCameraHeightPerLevel(level); }
    double tilt() { return camera().getEulerOrientation().pitch; }
    double heading() { return camera().getEulerOrientation().roll; }
    Vector3d groundAt(const Vector2d& point) { return view().getViewPosition(point); }

    /// Puts the camera somewhere before a test begins.
    void place(const Vector3d& position, const EulerAngled& orientation = {}) {
        commands().jumpAt(position, orientation, false);
        frame();
        moves.clear();
    }

    testing::AssertionResult isSeenAt(const Vector3d& position, const Vector2d& point,
                                      double tolerance = 0.01) {
        const Vector2d seen = view().project2d({position.xy(), 0.0});
        if (seen.distance(point) <= tolerance) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it is at " << seen << ", not at " << point;
    }

    /// Runs frames until a move ends, and returns the milliseconds that took.
    int runToEnd() {
        constexpr int kStep = 10;
        constexpr int kPatience = 5000;
        int time = 0;
        for (; time < kPatience && (moves.empty() || !moves.back().starts_with("end"));
             time += kStep) {
            frame(std::chrono::milliseconds(kStep));
        }
        return time;
    }

    std::vector<std::string> moves;

private:
    static constexpr int kCommandCause = static_cast<int>(app::input::touch::GestureType::None);

    std::vector<base::event::Subscription> _listeners;
};

}  // namespace zarvo::test
