#pragma once

#include "zarvo/scene/SceneManagerBase.h"

namespace zarvo::scene {

/// The scene manager of map and panorama views alike.
class DefaultSceneManager final : public SceneManagerBase {
public:
    using SceneManagerBase::SceneManagerBase;

    void initialize() override {}
    void update() override;
    void extractScene(CollectorTable& collectors) override;
};

}  // namespace zarvo::scene
