#include "zarvo/app/api/label/ViewQueries.h"

#include "zarvo/app/AppInfo.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::label {

float GetDisplayScale(const IAppEngine& engine) {
    return engine.getAppInfo().graphicsDeviceInfo.displayScale;
}

int GetCurrentLevel(const view::IRenderView& view) {
    const auto& terrain = view.getSceneManager()->getTerrain();
    const auto tiles = terrain ? terrain->getTileSystem() : nullptr;
    return tiles ? tiles->getCurrentLevel() : 0;
}

}  // namespace zarvo::app::api::label
