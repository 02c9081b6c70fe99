/*
 * Draws one application sprite: a component tree, described by a SpriteData, inside a CustomSprite
 * panel. Initialization builds the panel, the show and hide hooks pass on to it, and release drops
 * both panel and tree.
 */
#include "zarvo/gui/Sprite.h"

namespace zarvo::app::api::gui {

Sprite::Sprite(IAppEngine* engine, view::IRenderView* view, IInternalLayer* layer, SpriteData data)
    : PanelSpriteBase(engine, view, layer, data.name), _data(std::move(data)) {
    // The base answers getZOrder() and getViewTransform() from its own fields, so the record's
    // values are copied there.
    _zOrder = _data.zOrder;
    _viewTransform = _data.viewTransform;
}

Sprite::~Sprite() = default;

std::shared_ptr<component::GuiComponentBase> Sprite::findComponent(const std::string& id) const {
    return _panel ? _panel->findComponent(id) : nullptr;
}

const std::shared_ptr<scene::node::shape::IShape>& Sprite::getShape() const {
    // Returned by reference, so the empty pointer has to outlive the call.
    static const std::shared_ptr<scene::node::shape::IShape> kNone;
    return _panel ? _panel->getPanelShape() : kNone;
}

void Sprite::_doInitialize() {
    auto panel = std::make_shared<CustomSprite>(_engine, _view, _data.name);
    panel->setData({_data.component, _layer ? _layer->getClickDelegate() : nullptr});
    panel->setLayer(_layer ? _layer->getInternalLayer() : nullptr);
    panel->setZOrder(_zOrder);
    panel->setClickable(true);
    panel->setViewTransform(_data.viewTransform);
    panel->initialize();
    // Stored only after initialize(), with data, layer and order already set.
    _panel = std::move(panel);
}

void Sprite::_doRelease() {
    if (_panel) _panel->release();
    _panel.reset();
    _data.component.reset();
}

void Sprite::_doShow() {
    if (_panel) _panel->show();
}

void Sprite::_doHide() {
    if (_panel) _panel->hide();
}

}  // namespace zarvo::app::api::gui
