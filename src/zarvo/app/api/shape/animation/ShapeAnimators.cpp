/*
 * Takes groups of shapes through the start, updates and stop of an animation, and computes the
 * growing and fading circle wave. Shapes are gathered while the animator is idle, and starting
 * shows them. Each update of a circle wave sets scale and colour from the wave of the current
 * level. Stopping empties the list, so a new run needs its shapes added again.
 */
#include "zarvo/app/api/shape/animation/ShapeAnimators.h"

#include <cmath>

#include "zarvo/app/AppInfo.h"
#include "zarvo/geometry/style/EntryAtLevel.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::shape::animation {

void ShapeAnimatorBase::addShape(std::shared_ptr<IShape> shape) {
    if (!isStart()) _shapes.push_back(std::move(shape));
}

void ShapeAnimatorBase::clearPolygons() {
    if (!isStart()) _shapes.clear();
}

void ShapeAnimatorBase::_doStart() {
    for (const auto& shape : _shapes) {
        shape->show();
    }
    // Applies the first values at once, so that the shapes do not keep their old scale and colour
    // until the next update.
    _doUpdate(0);
}

void ShapeAnimatorBase::_doStop() {
    for (const auto& shape : std::exchange(_shapes, {})) {
        if (_hideAtStop) shape->hide();
    }
}

CircleWaveShapeAnimator::CircleWaveShapeAnimator(IAppEngine* engine, view::IRenderView* view,
                                                 const PerLevelCircleWaveDatas& datas)
    : ShapeAnimatorBase(engine, view, datas.id, datas.interpolation) {
    setHideAtStop(datas.hideAtStop);
    const auto entries =
        geometry::style::EntriesByLevel(datas.datas, _engine->getAppInfo().maxStyleLevel);
    _wavesByLevel.reserve(entries.size());
    for (const auto& entry : entries) {
        _wavesByLevel.push_back(entry ? datas.datas[*entry].data : CircleWaveData{});
    }
}

CircleWaveData CircleWaveShapeAnimator::_currentWave() const {
    const int level = _view->getSceneManager()->getTerrain()->getTileSystem()->getCurrentLevel();
    // Outside the table the default wave makes the shapes invisible.
    if (level < 0 || level >= std::ssize(_wavesByLevel)) return {};
    return _wavesByLevel[level];
}

void CircleWaveShapeAnimator::_doUpdate(float progress) {
    const CircleWaveData wave = _currentWave();
    const float alpha = std::lerp(wave.startAlpha, wave.endAlpha, progress);
    const float radius = std::lerp(wave.startRadius, wave.endRadius, progress);
    // With radii from 10 to 30, progress 0.5 gives 20. At 2 metres per pixel and display scale 1.5
    // the scale becomes 2 * 20 * 1.5 = 60, so a circle of radius 1 reaches 60 metres.
    const double scale = _view->getDistancePerPixel() * radius *
                         _engine->getAppInfo().graphicsDeviceInfo.displayScale;
    for (const auto& shape : _shapes) {
        shape->setScale({scale, scale, 1});
        shape->setDiffuseColor({1, 1, 1, alpha});
    }
}

}  // namespace zarvo::app::api::shape::animation
