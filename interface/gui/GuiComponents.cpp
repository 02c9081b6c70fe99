#include "zarvo/openapi/gui/GuiComponents.h"

#include <algorithm>
#include <stdexcept>

#include "bridge/protocol/MapGuiManagerProtocol.h"
#include "zarvo/openapi/gui/GuiWidgets.h"

namespace zarvo::openapi {
namespace {

/// A container's child, or something below it, by name.
std::shared_ptr<GuiComponentBase> findBelow(const std::shared_ptr<GuiComponentBase>& child,
                                            const std::string& name) {
    if (!child) return nullptr;
    if (auto found = child->getChild(name)) return found;
    return child->componentId() == name ? child : nullptr;
}

}  // namespace

void GuiComponentGroup::addChild(const std::shared_ptr<GuiComponentBase>& component) {
    if (!component) return;
    _childrenArray.push_back(component);
    component->setRootGui(rootGui());
    _children[component->componentId()] = component;
}

void GuiComponentGroup::removeChild(const std::string& componentId) {
    const auto found = _children.find(componentId);
    if (found == _children.end()) return;
    const auto component = found->second;
    _children.erase(found);
    std::erase(_childrenArray, component);
    component->setRootGui({});
}

std::shared_ptr<GuiComponentBase> GuiComponentGroup::getChild(const std::string& name) const {
    if (const auto found = _children.find(name); found != _children.end()) return found->second;
    for (const auto& [id, child] : _children) {
        if (auto found = child->getChild(name)) return found;
    }
    return nullptr;
}

void GuiComponentGroup::setRootGui(const std::weak_ptr<GuiBase>& gui) {
    GuiComponentBase::setRootGui(gui);
    for (const auto& child : _childrenArray)
        child->setRootGui(gui);
}

void GuiImage::setImageStretch(GuiEdgeInsets insets) {
    _capInset = insets;
    if (_type == GuiComponentType::image && insets != GuiEdgeInsets{}) {
        _type = GuiComponentType::stretchableImage;
    }
}

void GuiImage::setChild(std::shared_ptr<GuiComponentBase> child) {
    _child = std::move(child);
    if (_child) _child->setRootGui(rootGui());
}

std::shared_ptr<GuiComponentBase> GuiImage::getChild(const std::string& name) const {
    return findBelow(_child, name);
}

void GuiImage::setRootGui(const std::weak_ptr<GuiBase>& gui) {
    GuiComponentBase::setRootGui(gui);
    if (_child) _child->setRootGui(gui);
}

void GuiText::addText(std::string text, TextStyle style) {
    _texts.emplace_back(std::move(text), std::move(style));
    if (_texts.size() >= 2) _type = GuiComponentType::multiLineText;
}

const std::string& GuiText::text(std::int64_t index) const {
    if (index < 0 || index >= textCount()) throw std::out_of_range("GuiText: no line at index");
    return _texts[static_cast<std::size_t>(index)].first;
}

const TextStyle& GuiText::textStyle(std::int64_t index) const {
    if (index < 0 || index >= textCount()) throw std::out_of_range("GuiText: no line at index");
    return _texts[static_cast<std::size_t>(index)].second;
}

void GuiText::updateText(std::int64_t index, std::string text, std::optional<TextStyle> style) {
    if (index < 0 || index >= textCount()) return;
    auto& line = _texts[static_cast<std::size_t>(index)];
    line.first = std::move(text);
    if (style) line.second = std::move(*style);
}

void GuiAnimatedImage::addImages(const std::vector<UIImage>& images) {
    _images.insert(_images.end(), images.begin(), images.end());
}

void GuiAnimatedImage::setChild(std::shared_ptr<GuiComponentBase> child) {
    _child = std::move(child);
    if (_child) _child->setRootGui(rootGui());
}

std::shared_ptr<GuiComponentBase> GuiAnimatedImage::getChild(const std::string& name) const {
    return findBelow(_child, name);
}

void GuiAnimatedImage::setRootGui(const std::weak_ptr<GuiBase>& gui) {
    GuiComponentBase::setRootGui(gui);
    if (_child) _child->setRootGui(gui);
}

namespace {

using Control = void (bridge::MapGuiManagerProtocol::*)(const std::string&, const std::string&,
                                                        std::int64_t, const std::string&);

void control(const GuiAnimatedImage& image, Control operation) {
    const auto gui = image.rootGui();
    if (!gui || !gui->viewName()) return;
    const auto manager = gui->manager();
    if (!manager) return;
    const std::int64_t kind = dynamic_cast<const InfoWindow*>(gui.get()) ? 1 : 0;
    ((*manager).*operation)(image.componentId(), gui->name(), kind, *gui->viewName());
}

}  // namespace

void GuiAnimatedImage::start() {
    control(*this, &bridge::MapGuiManagerProtocol::startAnimationBitmap);
}
void GuiAnimatedImage::stop() {
    control(*this, &bridge::MapGuiManagerProtocol::stopAnimationBitmap);
}
void GuiAnimatedImage::pause() {
    control(*this, &bridge::MapGuiManagerProtocol::pauseAnimationBitmap);
}
void GuiAnimatedImage::resume() {
    control(*this, &bridge::MapGuiManagerProtocol::resumeAnimationBitmap);
}

}  // namespace zarvo::openapi
