/*
 * Builds the three widget layers of a view, passes enabling, disabling and release on to them, and
 * keeps info window animators by id. Layers are enabled in one order and disabled in the reverse.
 * A click reaches one of two listeners made here, and both hand the event unchanged to the view's
 * dispatcher for widget events. Lookups of an unknown animator id end at a shared null animator,
 * so after initialisation callers need no null check.
 */
#include "zarvo/gui/MapGuiManager.h"

#include "zarvo/app/config/IViewManager.h"
#include "zarvo/app/event/IAppEventManager.h"

namespace zarvo::app::api {

namespace {

constexpr int kSpriteLayerOrder = 2000;
constexpr int kInfoWindowLayerOrder = 1000;
constexpr int kSystemLayerOrder = 10000;

}  // namespace

void MapGuiManager::_doInitialize() {
    _spriteClickListener = base::event::makeListener(this, &MapGuiManager::onSpriteClick);
    _spriteLayer = std::make_shared<gui::SpriteLayer>(
        _engine, _view, gui::GuiLayerData{.name = "user_spirte", .zOrder = kSpriteLayerOrder},
        _spriteClickListener);
    _spriteLayer->initialize();
    _infoWindowClickListener = base::event::makeListener(this, &MapGuiManager::onInfoWindowClick);
    _infoWindowLayer = std::make_shared<gui::InfoWindowLayer>(
        _engine, _view,
        gui::GuiLayerData{.name = "user_info_window", .zOrder = kInfoWindowLayerOrder},
        _infoWindowClickListener);
    _infoWindowLayer->initialize();
    // The system layer shares the sprite listener, so its clicks arrive at onSpriteClick too.
    _systemLayer = std::make_shared<gui::SystemGuiLayer>(
        _engine, _view, gui::GuiLayerData{.name = "system_gui_layer", .zOrder = kSystemLayerOrder},
        _spriteClickListener);
    _systemLayer->initialize();
    _nullAnimator = std::make_shared<gui::NullInfoWindowAnimator>(_engine, _view);
    _nullAnimator->initialize();
}

void MapGuiManager::_doEnable() {
    if (_spriteLayer) _spriteLayer->enable();
    if (_infoWindowLayer) _infoWindowLayer->enable();
    if (_systemLayer) _systemLayer->enable();
}

void MapGuiManager::_doDisable() {
    if (_systemLayer) _systemLayer->disable();
    if (_infoWindowLayer) _infoWindowLayer->disable();
    if (_spriteLayer) _spriteLayer->disable();
}

void MapGuiManager::_doRelease() {
    // Animators go first, while the info window layer that their windows point to still exists.
    clearAllInfoWindowAnimators();
    if (_nullAnimator) _nullAnimator->release();
    _nullAnimator.reset();
    if (_spriteLayer) _spriteLayer->release();
    _spriteLayer.reset();
    if (_infoWindowLayer) _infoWindowLayer->release();
    _infoWindowLayer.reset();
    if (_systemLayer) _systemLayer->release();
    _systemLayer.reset();
    _spriteClickListener.reset();
    _infoWindowClickListener.reset();
}

std::shared_ptr<gui::IInfoWindowAnimator> MapGuiManager::addInfoWindowDropAnimator(
    const gui::InfoWindowDropAnimationData& data) {
    // A known id wins over the new data: the stored animator comes back with its old height and
    // timing.
    if (const auto found = _animators.find(data.id); found != _animators.end()) {
        return found->second;
    }
    auto animator = std::make_shared<gui::InfoWindowDropAnimator>(_engine, _view, data);
    animator->initialize();
    animator->enable();
    _animators.emplace(data.id, animator);
    return animator;
}

std::shared_ptr<gui::IInfoWindowAnimator> MapGuiManager::getInfoWindowAnimator(
    const std::string& id) const {
    const auto found = _animators.find(id);
    if (found == _animators.end()) return _nullAnimator;
    return found->second;
}

void MapGuiManager::removeInfoWindowAnimator(const std::string& id) {
    const auto found = _animators.find(id);
    if (found == _animators.end()) return;
    // A copy, not a reference: erasing the entry destroys the map's pointer, and the animator must
    // live until its release.
    const auto animator = found->second;
    _animators.erase(found);
    animator->release();
}

void MapGuiManager::clearAllInfoWindowAnimators() {
    // The map is emptied before the first release, so the loop walks a local copy and a lookup
    // made during a release finds no half-released animator.
    auto animators = std::move(_animators);
    _animators.clear();
    for (const auto& [id, animator] : animators)
        animator->release();
}

void MapGuiManager::onSpriteClick(const base::event::Event& event) {
    _forward(event);
}

void MapGuiManager::onInfoWindowClick(const base::event::Event& event) {
    _forward(event);
}

// The click is dropped silently if the engine, the view, its managers or the dispatcher is absent.
void MapGuiManager::_forward(const base::event::Event& event) {
    if (!_engine || !_view) return;
    const auto views = _engine->getViewManager(*_view);
    if (!views || !views->getAppEventManager()) return;
    if (const auto dispatcher =
            views->getAppEventManager()->getEventDispatcher(event::EventCategory::Gui)) {
        dispatcher->dispatch(event);
    }
}

}  // namespace zarvo::app::api
