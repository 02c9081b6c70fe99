/*
 * Two managers keep widgets by name, info windows in one and screen sprites in the other, and each
 * puts its widgets on a layer it makes in _doInitialize. addSprite builds a widget and stores it
 * hidden; show and hide then drive the widget and record the wish in the entry's shown flag.
 * Disabling hides the widgets without touching that flag, so enabling can bring back just the ones
 * that were shown. Clicks from both go through one listener per manager to the Gui event
 * dispatcher of the view. Info windows also get their transform updated before each render while
 * the manager is enabled.
 */
#include "zarvo/gui/CustomWidgetManagers.h"

#include "zarvo/app/api/CommonFunc.h"
#include "zarvo/app/config/IViewManager.h"
#include "zarvo/app/event/IAppEventManager.h"
#include "zarvo/gui/builder/GuiComponentData.h"
#include "zarvo/gui/component/GuiComponentBase.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api {

namespace {

constexpr int kInfoWindowLayerOrder = 400;
constexpr int kSpriteLayerOrder = 500;

// Looks up the view's manager, its event manager and the Gui dispatcher in turn, and drops the
// event when one of them is absent.
void forwardToWidgetEvents(IAppEngine* engine, view::IRenderView* view,
                           const base::event::Event& event) {
    if (!engine || !view) return;
    const auto views = engine->getViewManager(*view);
    if (!views || !views->getAppEventManager()) return;
    if (const auto dispatcher =
            views->getAppEventManager()->getEventDispatcher(event::EventCategory::Gui)) {
        dispatcher->dispatch(event);
    }
}

// Gives setData a tail when the caller left it empty: a bitmap of one by one pixel whose bottom
// centre is both origin and alignment.
std::shared_ptr<gui::builder::GuiComponentData> defaultTail() {
    auto tail = std::make_shared<gui::builder::BitmapData>();
    tail->image = gui::component::MakeFilledBitmap(1, 1, image::Color(0));
    tail->origin = {gui::Vertical::Bottom, gui::Horizontal::Center};
    tail->alignment = tail->origin;
    return tail;
}

/// The show, hide and remove of a named widget; unknown names are ignored.
template <class Entries>
void showEntry(Entries& entries, const std::string& name, bool show) {
    const auto found = entries.find(name);
    if (found == entries.end()) return;
    if (show) {
        found->second.widget->show();
    } else {
        found->second.widget->hide();
    }
    // The flag is what _doEnable and preDraw go by, so it must change together with the widget.
    found->second.shown = show;
}

template <class Entries>
void removeEntry(Entries& entries, const std::string& name) {
    const auto found = entries.find(name);
    if (found == entries.end()) return;
    // A caller may still hold the widget from getWindow or getSprite, so erasing the entry alone
    // might not end it. Once erased, it is also out of reach of _doRelease.
    found->second.widget->release();
    entries.erase(found);
}

// Returns a shared pointer in both cases, an empty one for an unknown name, so the caller shares
// ownership with the map.
template <class Entries>
auto findEntry(const Entries& entries, const std::string& name) {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : found->second.widget;
}

}  // namespace

void CustomInfoWindowManager::_doInitialize() {
    _layer = MakeBillboardSpriteLayer(*_engine, *_view, std::string(_Name) + "_layer");
    _layer->setZOrder(kInfoWindowLayerOrder);
    _layer->setCollisionable(true);
    _clickListener = base::event::makeListener(this, &CustomInfoWindowManager::onClick);
    // Kept as a member because _doDisable has to remove the very listener that _doEnable added.
    _preDrawListener = base::event::makeListener(this, &CustomInfoWindowManager::preDraw);
}

void CustomInfoWindowManager::addSprite(const std::string& name, const InfoWindowData& data) {
    // A taken name leaves the stored window as it is, and before _doInitialize there is no layer
    // to put a window on.
    if (_refuseReleased("addSprite") || _windows.contains(name) || !_layer) return;
    auto window = std::make_shared<gui::CustomInfoWindow>(_engine, _view, name);
    window->setData({.body = data.body,
                     .tail = data.tail ? data.tail : defaultTail(),
                     .bodyOffset = data.bodyOffset,
                     .anchorOffset = data.tailOffset,
                     .clickDelegate = _clickListener,
                     .useDpScale = data.displayScaling});
    // The window gets a plain pointer; _layer here is what keeps the layer alive.
    window->setLayer(_layer.get());
    // Orders above 2,147,483,647 turn negative in this cast: 4,294,967,295 becomes -1.
    window->setZOrder(static_cast<int>(data.zOrder));
    window->setClickable(true);
    window->initialize();
    // The position belongs to the panel shape, which is asked for after initialize and may still
    // be empty; the window is then stored without a position.
    if (const auto& shape = window->getPanelShape()) {
        shape->setPosition(data.position);
        shape->updateTransform();
    }
    _windows.emplace(name, InfoWindowInfo{.widget = window});
}

void CustomInfoWindowManager::removeSprite(const std::string& name) {
    removeEntry(_windows, name);
}

void CustomInfoWindowManager::show(const std::string& name) {
    showEntry(_windows, name, true);
}

void CustomInfoWindowManager::hide(const std::string& name) {
    showEntry(_windows, name, false);
}

// Works on hidden windows too, so a window can be moved before it is shown. An unknown name or a
// window without a shape is ignored.
void CustomInfoWindowManager::setPosition(const std::string& name, const Vector3d& position) {
    const auto found = _windows.find(name);
    if (found == _windows.end() || !found->second.widget->getPanelShape()) return;
    found->second.widget->getPanelShape()->setPosition(position);
    found->second.widget->getPanelShape()->updateTransform();
}

std::shared_ptr<gui::CustomInfoWindow> CustomInfoWindowManager::getWindow(
    const std::string& name) const {
    return findEntry(_windows, name);
}

void CustomInfoWindowManager::onClick(const base::event::Event& event) {
    forwardToWidgetEvents(_engine, _view, event);
}

void CustomInfoWindowManager::preDraw(const base::event::Event&) {
    for (const auto& [name, info] : _windows) {
        // Hidden windows are skipped, and their transform waits until a frame in which they are
        // shown.
        if (info.shown) info.widget->updateSpriteTransform();
    }
}

// The layer is enabled before the windows are shown on it, and the pre-render listener comes last,
// when there is something to update.
void CustomInfoWindowManager::_doEnable() {
    EnableBillboardSpriteLayer(*_view, *_layer);
    for (const auto& [name, info] : _windows) {
        if (info.shown) info.widget->show();
    }
    _view->addEventListener(view::ViewEvent::PreRender, _preDrawListener);
}

void CustomInfoWindowManager::_doDisable() {
    // Removed first, so that no preDraw runs for windows that are being hidden.
    _view->removeEventListener(view::ViewEvent::PreRender, _preDrawListener);
    DisableBillboardSpriteLayer(*_view, *_layer);
    // Hides the widgets directly instead of through hide(), which would clear the shown flags that
    // the next _doEnable reads.
    for (const auto& [name, info] : _windows)
        info.widget->hide();
}

// Releases the widgets before dropping them, so that one still held by a caller is ended as well.
void CustomInfoWindowManager::_doRelease() {
    for (const auto& [name, info] : _windows)
        info.widget->release();
    _windows.clear();
}

void CustomSpriteManager::_doInitialize() {
    _layer = MakeSpriteLayer(*_engine, *_view, std::string(_Name) + "_layer", kButtonInteraction);
    _layer->setZOrder(kSpriteLayerOrder);
    _layer->setCollisionable(true);
    _clickListener = base::event::makeListener(this, &CustomSpriteManager::onClick);
}

// Follows the same path as an info window, but the place comes from the view transform, set before
// initialize, and no world position is given afterwards.
void CustomSpriteManager::addSprite(const std::string& name, const SpriteData& data) {
    if (_refuseReleased("addSprite") || _sprites.contains(name) || !_layer) return;
    auto sprite = std::make_shared<gui::CustomSprite>(_engine, _view, name);
    sprite->setData({data.component, _clickListener});
    sprite->setLayer(_layer.get());
    sprite->setZOrder(static_cast<int>(data.zOrder));
    sprite->setClickable(true);
    sprite->setViewTransform(data.viewTransform);
    sprite->initialize();
    _sprites.emplace(name, SpriteInfo{.widget = sprite});
}

void CustomSpriteManager::removeSprite(const std::string& name) {
    removeEntry(_sprites, name);
}

void CustomSpriteManager::show(const std::string& name) {
    showEntry(_sprites, name, true);
}

void CustomSpriteManager::hide(const std::string& name) {
    showEntry(_sprites, name, false);
}

std::shared_ptr<gui::CustomSprite> CustomSpriteManager::getSprite(const std::string& name) const {
    return findEntry(_sprites, name);
}

void CustomSpriteManager::onClick(const base::event::Event& event) {
    forwardToWidgetEvents(_engine, _view, event);
}

// Sprites need no pre-render listener here: the layer is enabled, then the sprites whose flag is
// set are shown again.
void CustomSpriteManager::_doEnable() {
    EnableSpriteLayer(*_view, *_layer);
    for (const auto& [name, info] : _sprites) {
        if (info.shown) info.widget->show();
    }
}

void CustomSpriteManager::_doDisable() {
    DisableSpriteLayer(*_view, *_layer);
    // The shown flags stay as they are, so a sprite that was visible returns with the next
    // _doEnable.
    for (const auto& [name, info] : _sprites)
        info.widget->hide();
}

void CustomSpriteManager::_doRelease() {
    for (const auto& [name, info] : _sprites)
        info.widget->release();
    _sprites.clear();
}

}  // namespace zarvo::app::api
