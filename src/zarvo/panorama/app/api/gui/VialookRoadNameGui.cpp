/*
 * Builds a street name as a text label that floats in the panorama's world. setOption turns the
 * name and the fixed style into label data, _doInitialize builds the component tree from that
 * data, and _doRelease takes the tree down.
 */
#include "zarvo/panorama/app/api/gui/VialookRoadNameGui.h"

#include "zarvo/gui/component/GuiComponentBase.h"
#include "zarvo/panorama/app/api/gui/VialookMarkerGui.h"

namespace zarvo::app::api::gui {

namespace {

constexpr builder::PaddingData kMargin{
    .marginLeft = 10, .marginRight = 0, .marginTop = 10, .marginBottom = 10};

}  // namespace

void VialookRoadNameGui::setOption(const std::string& roadName) {
    _roadName = roadName;
    // Fresh label data is made for each call. A tree that is already built is not touched, so a
    // new name shows once the panel is initialised again.
    _textLabelData = std::make_shared<builder::TextLabelData>();
    _textLabelData->padding = kMargin;
    _textLabelData->alignment = {Vertical::Middle, Horizontal::Center};
    _textLabelData->text.text = roadName;
    auto& format = _textLabelData->text.format;
    format.size = kTextSize;
    format.color = image::Color(kTextColor);
    format.stroke = kStroke;
    format.strokeColor = image::Color(kStrokeColor);
    format.backgroundColor = image::Color(kBackgroundColor);
}

void VialookRoadNameGui::updateViewTransform() {
    UpdateWorldAnchoredViewTransform(*this);
}

void VialookRoadNameGui::_doInitialize() {
    _components.clear();
    if (!_textLabelData) return;
    // The build call fills _components, but no listener is attached to them here.
    _root = _textLabelData->build(this, &_components);
    addRootComponent(_root);
}

void VialookRoadNameGui::_doRelease() {
    // The root may be missing, since initialising without label data builds none.
    if (_root) _root->release();
    _root.reset();
    _components.clear();
}

}  // namespace zarvo::app::api::gui
