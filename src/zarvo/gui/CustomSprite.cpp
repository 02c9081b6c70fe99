/*
 * Builds a sprite's component tree from its record and routes the tree's events to one click
 * listener. The build gathers the clickable components, and ClickRouting adds the animated images
 * it finds by walking the tree. Its targets are plain pointers into that tree, so they may be used
 * only while the tree lives.
 */
#include "zarvo/gui/CustomSprite.h"

#include "zarvo/gui/component/AnimationBitmap.h"
#include "zarvo/gui/component/GuiComponentBase.h"

namespace zarvo::app::api::gui {

namespace {

constexpr std::uint32_t kClicked = 0;

// Walks depth first and tests the component itself before its children, so a root that is an
// animated image is found too.
void collectAnimations(component::GuiComponentBase& component,
                       std::vector<component::GuiComponentBase*>& found) {
    if (dynamic_cast<component::AnimationBitmap*>(&component)) found.push_back(&component);
    for (const auto& child : component.getChildren()) {
        if (child) collectAnimations(*child, found);
    }
}

}  // namespace

void ClickRouting::collect(const std::shared_ptr<component::GuiComponentBase>& root,
                           const builder::Clickables& clickables) {
    // Without this, a second collect would list components twice and subscribe the listener twice
    // to each.
    _targets.clear();
    for (auto* clickable : clickables)
        _targets.push_back({clickable, {kClicked}});
    if (!root) return;
    std::vector<component::GuiComponentBase*> animations;
    collectAnimations(*root, animations);
    // Each image is one target with four event types, so two images make eight subscriptions for
    // one listener.
    for (auto* animation : animations)
        _targets.push_back({animation, {4, 5, 6, 7}});
}

void ClickRouting::subscribe(const std::shared_ptr<base::event::EventListener>& listener) {
    if (!listener) return;
    for (const Target& target : _targets) {
        for (const std::uint32_t type : target.types) {
            target.component->addEventListener(type, listener);
        }
    }
}

// Undoes subscribe only if the targets and the listener are still the same as they were then.
void ClickRouting::unsubscribe(const std::shared_ptr<base::event::EventListener>& listener) {
    if (!listener) return;
    for (const Target& target : _targets) {
        for (const std::uint32_t type : target.types) {
            target.component->removeEventListener(type, listener);
        }
    }
}

void CustomSprite::_doInitialize() {
    _clickables.clear();
    // Without a record the sprite has no root and draws nothing.
    if (!_data.component) return;
    _root = _data.component->build(this, &_clickables);
    if (!_root) return;
    // Has to follow the build, which fills the list of clickables.
    _routing.collect(_root, _clickables);
    addRootComponent(_root);
}

void CustomSprite::_doRelease() {
    // Dropped before the tree that the targets point into. Unsubscribing has to happen earlier, as
    // there are no targets left to visit afterwards.
    _routing.clear();
    if (_root) _root->release();
    _root.reset();
    _clickables.clear();
}

void CustomSprite::_doClickable() {
    _routing.subscribe(_data.clickDelegate);
}

void CustomSprite::_doUnclickable() {
    _routing.unsubscribe(_data.clickDelegate);
}

}  // namespace zarvo::app::api::gui
