#pragma once

#include <memory>
#include <span>
#include <string_view>

#include <zarvo/ZarvoMapOpenAPI.h>

#include "examples/demo/Options.h"

namespace demo {

/// What a scene is played on.
struct Stage {
    zarvo::openapi::ZVController& controller;
    std::shared_ptr<zarvo::openapi::ZarvoMap> map;

    /// In points.
    zarvo::openapi::CGSize size;

    /// False when the picture has to come to rest: the scene then starts nothing endless.
    bool live = true;
};

/// Puts its things on the stage when it is made, and lives as long as the demo runs.
class Scene : public std::enable_shared_from_this<Scene> {
public:
    virtual ~Scene() = default;

    virtual void start(const Stage& stage) = 0;

    /// Lays the views out for a new size of the container.
    virtual void resize(const Stage& stage) { stage.map->setViewRect({.size = stage.size}); }
};

struct SceneKind {
    std::string_view name;
    std::string_view summary;

    /// Where the camera starts unless the command line says otherwise.
    Viewpoint viewpoint;

    std::shared_ptr<Scene> (*make)();
};

std::span<const SceneKind> sceneKinds();

/// Null for an unknown name.
const SceneKind* findScene(std::string_view name);

// Each in its file under scenes/.

SceneKind mapScene();
SceneKind poisScene();
SceneKind routeScene();
SceneKind shapesScene();
SceneKind dimScene();
SceneKind panoramaScene();
SceneKind widgetsScene();

}  // namespace demo
