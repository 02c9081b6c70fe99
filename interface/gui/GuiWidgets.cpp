/*
 * Holds the settings of sprites and info windows and sends each change to the engine while the
 * widget is on a live view. A public setter in general checks the view, then the value, stores it
 * and sends it if manager() returns a manager; before the widget is added the value is just
 * stored, and the reader hands it over later. GuiBase carries what both kinds share, including the
 * link made by attach and cut by detach, and leaves the engine calls to the subclasses. Events
 * arrive through the on... methods, which raise the event first and then tell the delegate.
 */
#include "zarvo/openapi/gui/GuiWidgets.h"

#include "interface/gui/GuiReading.h"
#include "interface/gui/WidgetFaults.h"
#include "interface/module/Answers.h"
#include "interface/module/Logger.h"
#include "interface/records/Amounts.h"
#include "interface/records/Angles.h"
#include "interface/records/Offsets.h"
#include "interface/records/Places.h"
#include "interface/records/Texts.h"
#include "interface/view/RemovedView.h"
#include "zarvo/openapi/view/ZarvoMap.h"

namespace zarvo::openapi {

// A child is held both in the map by ID and in the array, and both entries must go.
void GuiComponentGroup::removeChild(const std::string& componentId) {
    const auto found = _children.find(componentId);
    if (found == _children.end()) {
        Logger::logWarn(
            "removeChild refused " + texts::ItemNamed("component", this->componentId()) +
            ": no child of it has the ID " + texts::Shown(componentId) + "; nothing is removed");
        return;
    }
    // The copy is needed because erasing the map entry ends the iterator and drops that reference,
    // while the array and the root still have to be dealt with.
    const auto component = found->second;
    _children.erase(found);
    std::erase(_childrenArray, component);
    // The removed component no longer leads to the widget it was part of.
    component->setRootGui({});
}

namespace {

/// Whether the map can show the window there; logs why not.
bool canGo(const InfoWindow& window, const char* operation, const MapPoint& position) {
    // needsCoordinate asks for a position that carries a coordinate, as the layer does when it
    // adds a window.
    const auto fault = places::FaultOf(position, /*needsCoordinate=*/true);
    if (!fault) return true;
    Logger::logWarn(std::string(operation) + " refused for info window " + window.name() +
                    ": its position " + *fault + "; the window stays where it is");
    return false;
}

/// "sprite clock" or "info window note", as a warning names the widget.
std::string nameOf(const GuiBase& widget) {
    if (const auto* sprite = dynamic_cast<const SpriteGui*>(&widget))
        return widgets::NameOf(*sprite);
    // Whatever is not a sprite is taken for an info window without a check. A third kind of widget
    // would need its own test before this line.
    return widgets::NameOf(static_cast<const InfoWindow&>(widget));
}

/// Whether the call must be refused because the widget's view has been removed; if so, it has
/// warned. A widget on no view yet takes its settings for when it is added.
bool refusedOnRemovedView(const GuiBase& widget, const std::string& name, const char* operation) {
    const auto view = widget.view();
    // With no view the answer is false and nothing is logged, so a widget that was detached from
    // its layer takes settings again like a new one.
    return view && Refuses(operation, "for " + name, FaultOfRemovedItem(view), "nothing is sent");
}

}  // namespace

GuiBase::~GuiBase() {
    _guiTappedEvent.removeAllHandlers();
    _guiAnimationEvent.removeAllHandlers();
    _guiMoveEvent.removeAllHandlers();
}

void GuiBase::setZOrder(std::int64_t zOrder) {
    if (refusedOnRemovedView(*this, nameOf(*this), "setZOrder")) return;
    // Tells of a value outside the signed 32-bit range; the next step brings it into range. For
    // 3000000000 the warning is logged and 2147483647 is held.
    TellCapped("setZOrder", "for " + nameOf(*this),
               amounts::CapOfStored<std::int32_t>(zOrder, "its zOrder"));
    const auto held = amounts::Held<std::int32_t>(zOrder);
    // Compares the held value, so 3000000000 followed by 4000000000 sends just one command: both
    // are held as 2147483647.
    if (held == _zOrder) return;
    _zOrder = held;
    if (const auto sender = manager()) _sendZOrder(*sender);
}

// False as well for a widget that is on no live view.
bool GuiBase::isShow() const {
    const auto sender = manager();
    return sender && _isShow(*sender);
}

// Before the widget is on a view this does nothing, and the wish to show it is not remembered. The
// same goes for hide and updateGui.
void GuiBase::show() {
    if (refusedOnRemovedView(*this, nameOf(*this), "show")) return;
    if (const auto sender = manager()) doShow(*sender);
}

void GuiBase::hide() {
    if (refusedOnRemovedView(*this, nameOf(*this), "hide")) return;
    if (const auto sender = manager()) doHide(*sender);
}

void GuiBase::updateGui() {
    if (refusedOnRemovedView(*this, nameOf(*this), "updateGui")) return;
    if (const auto sender = manager()) update(*sender);
}

void GuiBase::onGuiClicked(const std::string& componentName) {
    // Keeps the widget alive until the call ends, even if a handler removes it from its layer. It
    // needs the widget to be owned by a shared_ptr, as create makes it; otherwise shared_from_this
    // throws.
    const auto self = shared_from_this();
    _guiTappedEvent.raise({self, componentName});
    if (const auto listener = delegate()) listener->guiDidTapped(*self, componentName);
}

void GuiBase::onGuiAnimationStateChanged(const std::string& componentName, AnimationState state) {
    const auto self = shared_from_this();
    _guiAnimationEvent.raise({self, state, componentName});
    // The delegate is asked for after the handlers have run, so a change that they make to it
    // already counts.
    if (const auto listener = delegate()) {
        listener->guiAnimationStateDidChanged(*self, componentName, state);
    }
}

void GuiBase::onGuiMoveEvent(const MapPoint& position) {
    const auto self = shared_from_this();
    _guiMoveEvent.raise({self, position});
    if (const auto listener = delegate()) listener->guiMoveDidStopped(*self, position);
}

// The name is copied, so commands can address the view without asking it again.
void GuiBase::attach(const std::shared_ptr<ViewBase>& view,
                     const std::shared_ptr<bridge::MapGuiManagerProtocol>& manager) {
    _view = view;
    _viewName = view ? std::optional(view->viewName()) : std::nullopt;
    _manager = manager;
}

// The gate for each command of a widget. A result that is not null also means that _viewName is
// set, which is why callers dereference viewName() without a test.
std::shared_ptr<bridge::MapGuiManagerProtocol> GuiBase::manager() const {
    // A new view may have taken the name of a removed one, and must not get its commands.
    const auto view = _view.lock();
    return _viewName && view && !view->isRemoved() ? _manager.lock() : nullptr;
}

// Afterwards manager() returns null and the setters just store. The settings stay, so the widget
// can be added again.
void GuiBase::detach() {
    _view.reset();
    _viewName.reset();
    _manager.reset();
}

// Sprites

std::shared_ptr<SpriteGui> SpriteGui::create(std::string name) {
    std::shared_ptr<SpriteGui> sprite(new SpriteGui(std::move(name)));
    // Done here and not in the constructor, because a weak pointer to the sprite can be had only
    // once a shared_ptr owns it.
    sprite->_main->setRootGui(sprite);
    return sprite;
}

SpriteGui::SpriteGui(std::string name)
    : GuiBase(std::move(name)), _main(GuiLayout::create("main")) {
    _main->setOrigin({VerticalAlign::bottom, HorizontalAlign::right});
}

void SpriteGui::setOrigin(GuiAlignment origin) {
    if (refusedOnRemovedView(*this, widgets::NameOf(*this), "setOrigin")) return;
    // Stored before sending and even without a manager, so that the reader finds it when the
    // sprite is added.
    _origin = origin;
    if (const auto sender = manager()) sender->setSpriteGuiOrigin(name(), origin, *viewName());
}

void SpriteGui::setPosition(CGPoint position) {
    if (refusedOnRemovedView(*this, widgets::NameOf(*this), "setPosition")) return;
    // A refused value leaves both the stored position and the engine as they were.
    if (Refuses("setPosition", "for " + widgets::NameOf(*this),
                offsets::FaultOf(position, "its position"), "the sprite stays where it is")) {
        return;
    }
    _position = position;
    if (const auto sender = manager()) sender->setSpriteGuiPosition(name(), position, *viewName());
}

void SpriteGui::setOrientation(double radians) {
    if (refusedOnRemovedView(*this, widgets::NameOf(*this), "setOrientation")) return;
    if (Refuses("setOrientation", "for " + widgets::NameOf(*this),
                angles::FaultOf(radians, "its orientation"), "the sprite keeps its orientation")) {
        return;
    }
    _orientation = radians;
    if (const auto sender = manager()) {
        sender->setSpriteGuiOrientation(name(), radians, *viewName());
    }
}

// Reached through show(), which has already got the manager, so the view's name is set. The other
// overrides that take a manager rely on the same.
void SpriteGui::doShow(bridge::MapGuiManagerProtocol& manager) {
    manager.showSpriteGui(name(), *viewName());
}

void SpriteGui::doHide(bridge::MapGuiManagerProtocol& manager) {
    manager.hideSpriteGui(name(), *viewName());
}

void SpriteGui::update(bridge::MapGuiManagerProtocol& manager) {
    // The trees are checked again because the host may have changed the components since the
    // sprite was added.
    if (widgets::Refuses("updateGui", widgets::NameOf(*this), widgets::TreesOf(*this),
                         "the sprite stays as it was")) {
        return;
    }
    // The cast back to SpriteGui is what selects the readerOf overload for sprites.
    manager.updateSpriteGui(readerOf(std::static_pointer_cast<SpriteGui>(shared_from_this())),
                            *viewName());
}

bool SpriteGui::_isShow(const bridge::MapGuiManagerProtocol& manager) const {
    return manager.getSpriteGuiIsShow(name(), *viewName());
}

void SpriteGui::_sendZOrder(bridge::MapGuiManagerProtocol& manager) {
    manager.setSpriteGuiZOrder(name(), amounts::Held<std::int32_t>(zOrder()), *viewName());
}

// Info windows

std::shared_ptr<InfoWindow> InfoWindow::create(std::string name) {
    return std::shared_ptr<InfoWindow>(new InfoWindow(std::move(name)));
}

// Null takes the body away. Otherwise the origin and the alignment are overwritten, so values that
// the host set on the image before do not last. Nothing is sent: a window already on the map shows
// the new body after updateGui.
void InfoWindow::setBody(std::shared_ptr<GuiImage> body) {
    _body = std::move(body);
    if (!_body) return;
    _body->setOrigin({VerticalAlign::bottom, HorizontalAlign::center});
    _body->setAlign({VerticalAlign::top, HorizontalAlign::left});
    // A weak pointer, as the window owns the body and an owning pointer back would keep both alive
    // for good.
    _body->setRootGui(weak_from_this());
}

void InfoWindow::setTail(std::shared_ptr<GuiImage> tail) {
    _tail = std::move(tail);
    if (!_tail) return;
    // Just the origin is fixed for the tail; its alignment stays as the host set it.
    _tail->setOrigin({VerticalAlign::bottom, HorizontalAlign::center});
    _tail->setRootGui(weak_from_this());
}

void InfoWindow::setBodyOffset(CGPoint offset) {
    if (Refuses("setBodyOffset", "for " + widgets::NameOf(*this),
                offsets::FaultOf(offset, "its body offset"), "the window keeps its offset")) {
        return;
    }
    // Stored without a command; the engine gets it when a reader next runs, on adding or on
    // updateGui.
    _bodyOffset = offset;
}

void InfoWindow::setPosition(std::optional<MapPoint> position) {
    if (refusedOnRemovedView(*this, widgets::NameOf(*this), "setPosition")) return;
    // An empty position is ignored without a warning, so a position once set can be replaced but
    // not taken back.
    if (!position || !canGo(*this, "setPosition", *position)) return;
    _position = position;
    if (const auto sender = manager())
        sender->setInfoWindowPosition(name(), *position, *viewName());
}

// Shows the window and lets the map move to it. The callback is handed to the map, not to the
// engine, which just learns whether one is waiting.
void InfoWindow::showWithAutoMove(std::function<void()> callback) {
    if (refusedOnRemovedView(*this, widgets::NameOf(*this), "showWithAutoMove")) return;
    const auto sender = manager();
    // Comes before the callback is queued, so the map is not left with a callback for a command
    // that was never sent.
    if (!sender) return;
    bool queued = false;
    if (callback) {
        if (const auto map = std::dynamic_pointer_cast<ZarvoMap>(view())) {
            // Stays false without a callback, on a view that is not a ZarvoMap, or when the map
            // does not take the callback.
            queued = map->_queueCameraCallback(std::move(callback));
        }
    }
    sender->showInfoWindow(name(), true, queued, *viewName());
}

void InfoWindow::moveAt(const MapPoint& target, std::uint64_t duration) {
    if (refusedOnRemovedView(*this, widgets::NameOf(*this), "moveAt")) return;
    if (!canGo(*this, "moveAt", target)) return;
    // Merely logs a duration beyond the signed 32-bit range; the full value is what goes to the
    // bridge below.
    TellCapped("moveAt", "for " + widgets::NameOf(*this),
               amounts::CapOfStored<std::int32_t>(duration, "its duration in milliseconds"));
    if (const auto sender = manager())
        sender->moveInfoWindow(name(), target, duration, *viewName());
}

// Searches the content of the body and then that of the tail, so the body wins when both use the
// same ID. The body and tail images themselves are not matched.
std::shared_ptr<GuiComponentBase> InfoWindow::getChild(const std::string& name) const {
    for (const auto* part : {&_body, &_tail}) {
        if (!*part || !(*part)->child()) continue;
        const auto& child = (*part)->child();
        // What lies below the child is searched before the child itself, so with the same ID on
        // both the inner component is returned.
        if (auto found = child->getChild(name)) return found;
        if (child->componentId() == name) return child;
    }
    return nullptr;
}

void InfoWindow::doShow(bridge::MapGuiManagerProtocol& manager) {
    // The two flags are the automatic move and the waiting callback, which showWithAutoMove sets
    // and a plain show does not use.
    manager.showInfoWindow(name(), false, false, *viewName());
}

void InfoWindow::doHide(bridge::MapGuiManagerProtocol& manager) {
    manager.hideInfoWindow(name(), *viewName());
}

void InfoWindow::update(bridge::MapGuiManagerProtocol& manager) {
    // A refusal leaves the window on the map as it was last sent, while the changed components
    // stay in the widget for the next try.
    if (widgets::Refuses("updateGui", widgets::NameOf(*this), widgets::TreesOf(*this),
                         "the window stays as it was")) {
        return;
    }
    manager.updateInfoWindow(readerOf(std::static_pointer_cast<InfoWindow>(shared_from_this())),
                             *viewName());
}

bool InfoWindow::_isShow(const bridge::MapGuiManagerProtocol& manager) const {
    return manager.getInfoWindowIsShow(name(), *viewName());
}

void InfoWindow::_sendZOrder(bridge::MapGuiManagerProtocol& manager) {
    manager.setInfoWindowZOrder(name(), amounts::Held<std::int32_t>(zOrder()), *viewName());
}

}  // namespace zarvo::openapi
