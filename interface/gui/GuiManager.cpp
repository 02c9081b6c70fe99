/*
 * Keeps the sprites, info windows and animators of one view and passes commands about them to the
 * engine through the bridge's gui manager. GuiManager takes that bridge manager from the view
 * once, when it is built, and shares it with its sprite layer and its info window layer. A layer
 * checks a widget, sends the create command, attaches the widget to the view and files it under
 * its name; from then on the widget sends its own changes. Views are held weakly and addressed by
 * name, so commands are held back once the view is gone or marked as removed. Removing a widget or
 * an animator also cuts its link to the view, which leaves a pointer that the host still holds
 * without effect on the map.
 */
#include "zarvo/openapi/gui/GuiManager.h"

#include <optional>
#include <string>
#include <type_traits>

#include "interface/gui/GuiReading.h"
#include "interface/gui/WidgetFaults.h"
#include "interface/module/Answers.h"
#include "interface/module/Logger.h"
#include "interface/records/Amounts.h"
#include "interface/records/Places.h"
#include "interface/records/Texts.h"
#include "interface/view/RemovedView.h"
#include "zarvo/openapi/view/ViewBase.h"

namespace zarvo::openapi {
namespace {

// A name given to getGuiWithGuiName carries one of these prefixes to tell the two kinds apart; the
// layers file their widgets under the bare name.
constexpr std::string_view kSpritePrefix = "sg_";
constexpr std::string_view kInfoWindowPrefix = "iw_";

/// Whether the view is there and still the controller's. A new view may have taken the name of a
/// removed one, and must not get its commands.
bool isLive(const std::weak_ptr<ViewBase>& view) {
    // The lock keeps the view alive while its flag is read. An expired pointer and a removed view
    // give the same answer.
    const auto alive = view.lock();
    return alive && !alive->isRemoved();
}

// Null when the view is gone or removed, so callers need just one test before they send a command.
// The animators ask anew for each call, while GuiManager asks once and keeps the answer.
std::shared_ptr<bridge::MapGuiManagerProtocol> managerOf(const std::weak_ptr<ViewBase>& view) {
    return isLive(view)
               ? view.lock()->engineInterface()->getManager<bridge::MapGuiManagerProtocol>()
               : nullptr;
}

/// Whether the window has a place that the map can show; logs why not. Without one the engine
/// would stand it at longitude 0, latitude 0.
bool hasPlace(const InfoWindow& window) {
    // Both faults are worded to follow "its position", so an unset one reads "its position is not
    // set".
    const auto fault = window.position()
                           ? places::FaultOf(*window.position(), /*needsCoordinate=*/true)
                           : std::optional<std::string>("is not set");
    if (!fault) return true;
    Logger::logWarn("addInfoWindow refused for info window " + window.name() + ": its position " +
                    *fault + "; the window is not added");
    return false;
}

}  // namespace

// Animators

void InfoWindowAnimator::start() {
    // A manager that is not null means the view was alive a moment ago, which is why its lock is
    // dereferenced here without a test. The other animator methods rely on the same order:
    // managerOf first, then the view's name.
    if (const auto manager = managerOf(_view))
        manager->startAnimator(_animatorID, _view.lock()->viewName());
}

void InfoWindowAnimator::stop() {
    if (const auto manager = managerOf(_view))
        manager->stopAnimator(_animatorID, _view.lock()->viewName());
}

void InfoWindowAnimator::addInfoWindow(const std::shared_ptr<InfoWindow>& window) {
    // Checked here and not left to addInfoWindows, so that the warning names the call that the
    // host made. It comes before the view is looked at, so a null window is told of even when the
    // view is gone.
    if (!window) {
        Logger::logWarn("addInfoWindow refused for animator " + _animatorID +
                        ": the info window is null; nothing is added");
        return;
    }
    addInfoWindows({window});
}

// Sends the names of the windows, not the windows themselves. Null entries are passed over and
// told of together by their index: for {a, null, b} the names a and b are sent and index 1 is
// reported. The command goes out even if no name is left.
void InfoWindowAnimator::addInfoWindows(const std::vector<std::shared_ptr<InfoWindow>>& windows) {
    const auto manager = managerOf(_view);
    if (!manager) return;
    std::vector<std::string> names;
    PassedOver passedOver;
    for (std::size_t index = 0; index < windows.size(); ++index) {
        const auto& window = windows[index];
        // take returns whether it has passed the entry over, so the name is read just for a window
        // that is there.
        if (!passedOver.take(index,
                             window ? std::nullopt : std::optional<std::string>("it is null"))) {
            names.push_back(window->name());
        }
    }
    // Tells of the passed over entries against the full count that came in, not the count of names
    // sent.
    passedOver.tell("addInfoWindows for animator " + _animatorID, windows.size());
    manager->addInfoWindows(std::move(names), _animatorID, _view.lock()->viewName());
}

void InfoWindowAnimator::clearAllInfoWindows() {
    if (const auto manager = managerOf(_view)) {
        manager->clearAllInfoWindowsInAnimator(_animatorID, _view.lock()->viewName());
    }
}

bool InfoWindowAnimator::isStart() const {
    // Without a live view the answer is false, the same as for an animator that is not running.
    const auto manager = managerOf(_view);
    return manager && manager->getIsStartAnimator(_animatorID, _view.lock()->viewName());
}

// Layers

template <class Widget>
bool GuiLayerBase<Widget>::visible() const {
    // One lock serves both the test and the name, so the view cannot go away between them. False
    // also stands for a layer whose view is gone, not just for a hidden one.
    const auto view = _view.lock();
    if (!_manager || !view || view->isRemoved()) return false;
    // The branch is chosen when the template is compiled. The class is instantiated below for
    // SpriteGui and InfoWindow alone, so the other branch means info windows.
    if constexpr (std::is_same_v<Widget, SpriteGui>) {
        return _manager->getSpriteGuiLayerVisible(view->viewName());
    } else {
        return _manager->getInfoWindowLayerVisible(view->viewName());
    }
}

// Without a live view the setting is dropped, not kept for later.
template <class Widget>
void GuiLayerBase<Widget>::setVisible(bool visible) {
    const auto view = _view.lock();
    if (!_manager || !view || view->isRemoved()) return;
    if constexpr (std::is_same_v<Widget, SpriteGui>) {
        _manager->setSpriteGuiLayerVisible(visible, view->viewName());
    } else {
        _manager->setInfoWindowLayerVisible(visible, view->viewName());
    }
}

template <class Widget>
void GuiLayerBase<Widget>::clear() {
    // The widgets are detached first and whether or not the view lives, so the layer ends up empty
    // in either case. The engine then gets one command for the whole layer instead of one for each
    // widget.
    removeAllItems();
    const auto view = _view.lock();
    if (!_manager || !view || view->isRemoved()) return;
    if constexpr (std::is_same_v<Widget, SpriteGui>) {
        _manager->clearAllSprites(view->viewName());
    } else {
        _manager->clearAllInfoWindows(view->viewName());
    }
}

// Empties the layer on this side and sends nothing to the engine. clear adds the engine's command;
// dispose uses this alone.
template <class Widget>
void GuiLayerBase<Widget>::removeAllItems() {
    // Detaching has to come before the map is cleared: the host may hold a widget longer than the
    // layer does, and it would otherwise go on sending commands for this view.
    for (const auto& [name, widget] : _guiItems)
        widget->detach();
    _guiItems.clear();
}

// The checks run from cheap to thorough, and a widget that fails one is neither attached nor
// filed, so the host can correct it and add it again.
template <class Widget>
void GuiLayerBase<Widget>::_add(const std::shared_ptr<Widget>& widget) {
    const auto view = _view.lock();
    // A null widget, a view that is gone and a name already in the layer end the call without a
    // warning. With a duplicate name the first widget stays: adding a second "clock" changes
    // nothing.
    if (!widget || !view || _guiItems.contains(widget->name())) return;
    // A new view may have taken the name, and must not get the old view's widgets.
    constexpr const char* kAdd =
        std::is_same_v<Widget, SpriteGui> ? "addSpriteGui" : "addInfoWindow";
    if (Refuses(kAdd,
                texts::ItemNamed(std::is_same_v<Widget, SpriteGui> ? "sprite" : "info window",
                                 widget->name()),
                texts::FaultOfName(widget->name(), "its name"), "nothing is added") ||
        RefusedForRemovedView(view, kAdd, widget->name())) {
        return;
    }
    // A sprite is positioned by a CGPoint, so just an info window has a place on the map to check.
    if constexpr (std::is_same_v<Widget, InfoWindow>) {
        if (!hasPlace(*widget)) return;
    }
    // Refuses for an unusable ID, text, colour or length anywhere in the component trees. Missing
    // pictures, missing frames and integers that are too large are merely logged, and the widget
    // is still added.
    if (widgets::Refuses(kAdd, widgets::NameOf(*widget), widgets::TreesOf(*widget),
                         "nothing is added")) {
        return;
    }
    // The bridge reads the widget when the command runs, so what the host sets before then counts.
    if (_manager) {
        if constexpr (std::is_same_v<Widget, SpriteGui>) {
            _manager->createSpriteGui(readerOf(widget), view->viewName());
        } else {
            _manager->createInfoWindow(readerOf(widget), view->viewName());
        }
    }
    // From here the widget's setters send their changes themselves. Until now they have just
    // stored them, for the reader above to pick up.
    widget->attach(view, _manager);
    // The name is the key that _get, _remove and the duplicate test look up.
    _guiItems.emplace(widget->name(), widget);
}

// An unknown name is warned of and changes nothing. For a known one the engine is told just while
// the view lives, but the widget leaves the layer in any case.
template <class Widget>
void GuiLayerBase<Widget>::_remove(const std::string& guiName) {
    const auto found = _guiItems.find(guiName);
    if (found == _guiItems.end()) {
        constexpr bool kSprites = std::is_same_v<Widget, SpriteGui>;
        Logger::logWarn(std::string(kSprites ? "removeSpriteGui" : "removeInfoWindow") +
                        " refused: no " + (kSprites ? "sprite" : "info window") +
                        " of the layer has the name " + texts::Shown(guiName) +
                        "; nothing is removed");
        return;
    }
    // A copy of the pointer, so that the widget lives until the method returns even if the layer
    // held the last reference.
    const auto widget = found->second;
    if (const auto view = _view.lock(); _manager && view && !view->isRemoved()) {
        if constexpr (std::is_same_v<Widget, SpriteGui>) {
            _manager->removeSpriteGui(guiName, view->viewName());
        } else {
            _manager->removeInfoWindow(guiName, view->viewName());
        }
    }
    // Done after the command, which needs nothing from the widget, and before the entry goes. A
    // widget held by the host then keeps its settings without sending them.
    widget->detach();
    _guiItems.erase(found);
}

template <class Widget>
std::shared_ptr<Widget> GuiLayerBase<Widget>::_get(const std::string& guiName) const {
    // An unknown name gives null without a warning, unlike in _remove, so it can be used to ask
    // whether a widget is there.
    const auto found = _guiItems.find(guiName);
    return found == _guiItems.end() ? nullptr : found->second;
}

template <class Widget>
std::vector<std::shared_ptr<Widget>> GuiLayerBase<Widget>::_getAll() const {
    // A new vector, so a caller may remove widgets from the layer while going through it. The
    // order is the map's and not the order of adding.
    std::vector<std::shared_ptr<Widget>> all;
    all.reserve(_guiItems.size());
    for (const auto& [name, widget] : _guiItems)
        all.push_back(widget);
    return all;
}

// The method bodies stand in this source file, so other sources can link to them just for the
// types instantiated here. A third kind of widget needs its own line and its own branches above.
template class GuiLayerBase<SpriteGui>;
template class GuiLayerBase<InfoWindow>;

// The manager

GuiManager::GuiManager(std::weak_ptr<ViewBase> view)
    : _view(std::move(view)),
      _manager(managerOf(_view)),
      _spriteGuiLayer(std::make_shared<SpriteGuiLayer>(_manager, _view)),
      _infoWindowLayer(std::make_shared<InfoWindowLayer>(_manager, _view)) {}

// Gives an empty name once the view is gone. Callers that send commands therefore check the view
// first.
std::string GuiManager::_viewName() const {
    const auto view = _view.lock();
    return view ? view->viewName() : std::string{};
}

// Returns the animator filed under the ID, or makes one. Null means that it was refused: the ID is
// unusable, the pixel height is not accepted, or the view is gone or removed.
std::shared_ptr<InfoWindowAnimator> GuiManager::addInfoWindowAnimator(
    const std::string& animatorID, const InfoWindowAnimationEffect& effect) {
    // Looked up before the effect is checked, so a second call with a known ID returns the first
    // animator and ignores the new effect. To change the effect, remove the animator first.
    if (const auto found = _animators.find(animatorID); found != _animators.end()) {
        return found->second;
    }
    if (Refuses("addInfoWindowAnimator", texts::ItemNamed("animator", animatorID),
                texts::FaultOfName(animatorID), "nothing is added") ||
        Refuses("addInfoWindowAnimator", texts::ItemNamed("animator", animatorID),
                amounts::FaultOfNumber(effect.pixelHeight, "its pixel height"),
                "nothing is added") ||
        _view.expired() ||
        RefusedForRemovedView(_view.lock(), "addInfoWindowAnimator", "animator " + animatorID)) {
        return nullptr;
    }
    // The engine plays animations over signed 32-bit counts of milliseconds.
    TellCapped("addInfoWindowAnimator", texts::ItemNamed("animator", animatorID),
               amounts::CapOfStored<std::int32_t>(effect.interpolation.duration,
                                                  "its duration in milliseconds"));
    auto animator = std::make_shared<InfoWindowAnimator>(_view, animatorID);
    _animators.emplace(animatorID, animator);
    if (_manager) {
        // The duration goes on as the host gave it. The line above merely tells that one such as
        // 3000000000 ms exceeds the signed 32-bit maximum, 2147483647.
        _manager->createInfoWindowAnimator(animatorID, effect.interpolation, effect.pixelHeight,
                                           effect.hideAtStop, _viewName());
    }
    return animator;
}

void GuiManager::removeInfoWindowAnimator(const std::string& animatorID) {
    const auto found = _animators.find(animatorID);
    if (found == _animators.end()) {
        Logger::logWarn("removeInfoWindowAnimator refused: no info window animator has the ID " +
                        texts::Shown(animatorID) + "; nothing is removed");
        return;
    }
    // The engine is told just while the view lives; the steps below run regardless, so the ID is
    // free again afterwards.
    if (_manager && isLive(_view)) _manager->removeInfoWindowAnimator(animatorID, _viewName());
    // Without a view managerOf gives null, so start, stop and the rest do nothing on an animator
    // that the host still holds.
    found->second->setView({});
    _animators.erase(found);
}

// Cuts each animator off from the view before letting it go, as removeInfoWindowAnimator does for
// one, then sends a single command for them all.
void GuiManager::clearAllInfoWindowAnimators() {
    for (const auto& [id, animator] : _animators)
        animator->setView({});
    _animators.clear();
    if (_manager && isLive(_view)) _manager->clearAllInfoWindowAnimators(_viewName());
}

std::shared_ptr<InfoWindowAnimator> GuiManager::getInfoWindowAnimator(
    const std::string& animatorID) const {
    const auto found = _animators.find(animatorID);
    return found == _animators.end() ? nullptr : found->second;
}

// Turns a prefixed name into a lookup in the matching layer: "sg_clock" asks the sprite layer for
// "clock", and "iw_note" the info window layer for "note". A name with neither prefix gives null,
// even if a widget has it as its bare name.
std::shared_ptr<GuiBase> GuiManager::getGuiWithGuiName(const std::string& guiName) const {
    if (guiName.starts_with(kSpritePrefix)) {
        // The layers are null after dispose, hence the test.
        return _spriteGuiLayer ? _spriteGuiLayer->getSpriteGui(guiName.substr(kSpritePrefix.size()))
                               : nullptr;
    }
    if (guiName.starts_with(kInfoWindowPrefix)) {
        return _infoWindowLayer
                   ? _infoWindowLayer->getInfoWindow(guiName.substr(kInfoWindowPrefix.size()))
                   : nullptr;
    }
    return nullptr;
}

// This and the scale bar and compass methods below keep no state here. A call made without a live
// view is lost and is not repeated later.
void GuiManager::showScaleBar() {
    if (_manager && isLive(_view)) _manager->showScaleBar(_viewName());
}

void GuiManager::hideScaleBar() {
    if (_manager && isLive(_view)) _manager->hideScaleBar(_viewName());
}

void GuiManager::setScaleBarPosition(GuiAlignment origin, CGPoint position) {
    if (_manager && isLive(_view)) _manager->setScaleBarPosition(origin, position, _viewName());
}

void GuiManager::setScaleBarAutoDisappear(bool autoDisappear) {
    if (_manager && isLive(_view)) _manager->setScaleBarAutoDisappear(autoDisappear, _viewName());
}

void GuiManager::setScaleBarFadeInOutOptions(FadeInOutOptions options) {
    if (_manager && isLive(_view)) _manager->setScaleBarFadeInOutOptions(options, _viewName());
}

void GuiManager::showCompass() {
    if (_manager && isLive(_view)) _manager->showCompass(_viewName());
}

void GuiManager::hideCompass() {
    if (_manager && isLive(_view)) _manager->hideCompass(_viewName());
}

void GuiManager::setCompassPosition(GuiAlignment origin, CGPoint position) {
    if (_manager && isLive(_view)) _manager->setCompassPosition(origin, position, _viewName());
}

// Lets go of everything on this side and sends no command to the engine. Afterwards the manager
// has no view, so its scale bar and compass calls do nothing and addInfoWindowAnimator returns
// null.
void GuiManager::dispose() {
    // The widgets are detached before the layers are released, because the host may hold widgets
    // that outlive them.
    if (_spriteGuiLayer) _spriteGuiLayer->removeAllItems();
    if (_infoWindowLayer) _infoWindowLayer->removeAllItems();
    _animators.clear();
    _spriteGuiLayer.reset();
    _infoWindowLayer.reset();
    _view.reset();
}

}  // namespace zarvo::openapi
