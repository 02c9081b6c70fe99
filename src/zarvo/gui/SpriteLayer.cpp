#include "zarvo/gui/SpriteLayer.h"

#include "zarvo/common/Log.h"

namespace zarvo::app::api::gui {

SpriteLayer::SpriteLayer(IAppEngine* engine, view::IRenderView* view, const GuiLayerData& data,
                         std::shared_ptr<base::event::EventListener> clickDelegate)
    : GuiLayerBase(engine, view, data, std::move(clickDelegate)) {}

SpriteLayer::~SpriteLayer() = default;

void SpriteLayer::_doInitialize() {
    GuiLayerBase::_doInitialize();
    _defaultSprite = std::make_shared<Sprite>(_engine, _view, this, SpriteData{});
}

void SpriteLayer::_doRelease() {
    clearAllSprites();
    _defaultSprite.reset();
    GuiLayerBase::_doRelease();
}

std::shared_ptr<Sprite> SpriteLayer::addSprite(const SpriteData& data) {
    if (const auto found = _sprites.find(data.name); found != _sprites.end()) {
        common::log2Warn(common::kCoreTag, "A Sprite shape with the same ID( %s ) already exists.",
                         data.name.c_str());
        return found->second;
    }
    auto sprite = std::make_shared<Sprite>(_engine, _view, this, data);
    _sprites.emplace(data.name, sprite);
    sprite->initialize();
    sprite->enable();
    return sprite;
}

std::shared_ptr<Sprite> SpriteLayer::getSprite(const std::string& id) const {
    const auto found = _sprites.find(id);
    return found == _sprites.end() ? _defaultSprite : found->second;
}

void SpriteLayer::removeSprite(const std::string& id) {
    const auto found = _sprites.find(id);
    if (found == _sprites.end()) return;
    const auto sprite = found->second;
    _sprites.erase(found);
    sprite->release();
}

void SpriteLayer::clearAllSprites() {
    auto sprites = std::move(_sprites);
    _sprites.clear();
    for (const auto& [id, sprite] : sprites) sprite->release();
}

}  // namespace zarvo::app::api::gui
