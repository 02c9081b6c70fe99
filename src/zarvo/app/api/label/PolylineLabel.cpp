/*
 * Draws one text along a line through a replaceable set of components, built from the stored
 * record. A change updates the record at once and builds a second set through the initialiser,
 * while the current set stays in use until the new one is installed. Showing and hiding only set a
 * flag that extraction reads each frame, plus the label's entrance while enabled.
 */
#include "zarvo/app/api/label/PolylineLabel.h"

#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/label/component/PolylineLabelComponents.h"
#include "zarvo/geometry/label/policy/ILabelPolicy.h"

namespace zarvo::app::api::label {

PolylineLabel::PolylineLabel(IAppEngine* engine, view::IRenderView* view,
                             InternalPolylineLabelData data)
    : ApiObjectBase(engine, view, data.id),
      _data(std::move(data)),
      _components(_createLabelComponents()),
      _componentInitializer(engine, view, getId()) {}

auto PolylineLabel::_createLabelComponents() const -> Components {
    // A style with two or more data entries gets the per-level components; a null style or a
    // single entry gets the plain ones.
    if (_data.style && _data.style->getDatas().datas.size() > 1) {
        return std::make_shared<component::PerLevelPolylineLabelComponents>(_engine, _view, _data);
    }
    return std::make_shared<component::PolylineLabelComponents>(_engine, _view, _data);
}

void PolylineLabel::_doInitialize() {
    _components->initialize();
    _componentInitializer.initialize();
}

void PolylineLabel::_doRelease() {
    _componentInitializer.release();
    _components->release();
}

// The initialiser stays enabled from here on, so that a label that could not be built can still be
// given another text.
void PolylineLabel::_doEnable() {
    _componentInitializer.enable();
    if (!_components->getLabel()) {
        disable();
        return;
    }
    _components->getLabel()->setScore(_data.rank);
    _components->enable();
    _engine->needDrawing();
}

void PolylineLabel::extractLabel(geometry::label::policy::ILabelPolicy& policy, int level) {
    // The minimum level is inclusive: a label with minimum 12 is offered at 12 but not at 11.
    if (_shown && isEnable() && _components->getMinLevel() <= level) {
        policy.addLabel(_components->getDrawableLabel());
    }
}

void PolylineLabel::_setShown(bool shown) {
    // The flag is stored even while disabled, when there may be no label to call; repeating the
    // same state does nothing.
    if (std::exchange(_shown, shown) == shown || !isEnable()) return;
    _components->getLabel()->setEntrance(shown);
    _engine->needDrawing();
}

void PolylineLabel::changeTextAndStyle(TextLineData text,
                                       std::shared_ptr<style::IPolylineLabelStyle> style) {
    // The text must be stored first, because changeStyle builds the new components from the
    // record.
    _data.text = std::move(text);
    changeStyle(std::move(style));
}

void PolylineLabel::changeStyle(std::shared_ptr<style::IPolylineLabelStyle> style) {
    _data.style = std::move(style);
    const auto components = _createLabelComponents();
    _componentInitializer.initializeComponent(
        components, [this, components] { _install(components); }, "Change a polyline label style");
}

void PolylineLabel::_install(Components components) {
    disable();
    std::exchange(_components, std::move(components))->release();
    // Enabling turns itself off again if the new components have no label, hence the check before
    // the label is used.
    enable();
    if (isEnable()) _components->getLabel()->setEntrance(false);
}

}  // namespace zarvo::app::api::label
