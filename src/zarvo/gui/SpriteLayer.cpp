/*
 * Stores the application's sprites by name in a WidgetTable, which initializes and enables a
 * sprite when it is added and releases it when it is removed.
 */
#include "zarvo/gui/SpriteLayer.h"

namespace zarvo::app::api::gui {

SpriteLayer::SpriteLayer(IAppEngine* engine, view::IRenderView* view, const GuiLayerData& data,
                         std::shared_ptr<base::event::EventListener> clickDelegate)
    : GuiLayerBase(engine, view, data, std::move(clickDelegate)) {}

SpriteLayer::~SpriteLayer() = default;

void SpriteLayer::_doInitialize() {
    GuiLayerBase::_doInitialize();
    // Never initialized, so it has no panel: its findComponent() and getShape() give empty
    // pointers.
    _sprites.placeholder = std::make_shared<Sprite>(_engine, _view, this, SpriteData{});
}

void SpriteLayer::_doRelease() {
    // Sprites hold a plain pointer to this layer, so they are released before the base.
    _sprites.clear();
    _sprites.placeholder.reset();
    GuiLayerBase::_doRelease();
}

std::shared_ptr<Sprite> SpriteLayer::addSprite(const SpriteData& data) {
    // The lambda runs only for a free name; a duplicate builds nothing.
    return _sprites.add(data.name, "A Sprite shape with the same ID( %s ) already exists.",
                        [&] { return std::make_shared<Sprite>(_engine, _view, this, data); });
}

std::shared_ptr<Sprite> SpriteLayer::getSprite(const std::string& id) const {
    return _sprites.get(id);
}

void SpriteLayer::removeSprite(const std::string& id) {
    _sprites.remove(id);
}

void SpriteLayer::clearAllSprites() {
    _sprites.clear();
}

}  // namespace zarvo::app::api::gui
