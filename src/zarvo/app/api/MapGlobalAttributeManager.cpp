/*
 * Keeps view-wide settings and tells listeners of them: a height scale goes straight to the view's
 * effects, while the save-data flag is only stored.
 */
#include "zarvo/app/api/MapGlobalAttributeManager.h"

#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/graphics/effect/EffectParameterType.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api {

void MapGlobalAttributeManager::setMapHeightScale(float scale) {
    _heightScale = scale;
    _view->setEffectParameter(graphics::effect::ViewEffectParameterType::ViewScale,
                              {1.0F, 1.0F, scale, 1.0F});
    _engine->needDrawing();
    dispatch({this, MapAttributeEvent::HeightScaleChanged});
}

void MapGlobalAttributeManager::setSaveDataMode(bool save) {
    // Setting the value already held dispatches nothing, whereas each call of setMapHeightScale
    // dispatches.
    if (std::exchange(_saveDataMode, save) != save) {
        dispatch({this, MapAttributeEvent::SaveDataModeChanged});
    }
}

}  // namespace zarvo::app::api
