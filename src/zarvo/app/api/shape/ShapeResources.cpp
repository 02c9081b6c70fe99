/*
 * Makes circle wave animators, and sets up and tears down what the styles and animators share.
 * `_initializeResources` must run before anything is added, as new styles are built on its styles
 * set and the tables answer unknown ids with its placeholders. `_releaseResources` empties both
 * tables before it releases that set.
 */
#include "zarvo/app/api/shape/ShapeResources.h"

#include "zarvo/geometry/factory/StyleFactory.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::shape {
namespace {

template <class Animator>
std::shared_ptr<animation::IShapeAnimator> makeAnimator(const auto&... arguments) {
    auto animator = std::make_shared<Animator>(arguments...);
    // Both steps are done before the animator reaches a table, so no caller has to do them.
    animator->initialize();
    animator->enable();
    return animator;
}

}  // namespace

std::shared_ptr<animation::IShapeAnimator> ShapeResources::addCircleWaveAnimator(
    const animation::PerLevelCircleWaveDatas& datas) {
    if (_refuseReleasedResource("addCircleWaveAnimator")) return _animators.get(datas.id);
    return _animators.add(datas.id, [&] {
        return makeAnimator<animation::CircleWaveShapeAnimator>(_owner.engine, _owner.view, datas);
    });
}

void ShapeResources::_initializeResources() {
    _stylesSet = geometry::factory::StyleFactory::CreateStylesSet();
    _stylesSet->initialize();
    // This needs the set made above, which `_makeStyle` hands to the new style.
    _polygonStyles.setPlaceholder(_makeStyle<style::PolygonMultiStyleDatas>(
        style::PolygonStyleDatas{.styles = {style::PolygonStyleData{}}}));
    _animators.setPlaceholder(
        makeAnimator<animation::NullShapeAnimator>(_owner.engine, _owner.view));
}

void ShapeResources::_releaseResources() {
    _animators.release();
    _polygonStyles.release();
    // An initialisation that threw halfway may have made no set.
    if (const auto set = std::exchange(_stylesSet, nullptr)) {
        set->release(_owner.view->getGraphicsDevice());
    }
}

}  // namespace zarvo::app::api::shape
