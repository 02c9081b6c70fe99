/*
 * Keeps per-view event mediators and share boards under the view's name, plus weak marks for views
 * the host has removed. The engine is held weakly too, so methods that need it lock it first and
 * do nothing once it is gone. A viewport change is queued on the engine and finds its view again
 * when it runs.
 */
#include "bridge/module/MapAppModule.h"

#include <algorithm>
#include <utility>

#include "bridge/convert/Conversions.h"
#include "bridge/event/EventMediator.h"
#include "bridge/module/MeantView.h"
#include "bridge/module/OffTheLoop.h"
#include "zarvo/app/AppInfo.h"
#include "zarvo/app/AppShareBoard.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/base/command/Command.h"
#include "zarvo/bridge/Exceptions.h"
#include "zarvo/common/Log.h"
#include "zarvo/platform/RunLoop.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::bridge {
namespace {

template <class Table>
typename Table::mapped_type entryOf(const Table& table, const std::string& viewName) {
    // Uses find, not operator[], so asking for an unknown name adds no empty entry.
    const auto entry = table.find(viewName);
    return entry == table.end() ? nullptr : entry->second;
}

void warnOnceOffTheLoop() {
    if (!platform::RunLoop::mainRunLoop().isTurnedHere()) tellCallOffTheLoop();
}

}  // namespace

MapAppModule::MapAppModule(std::weak_ptr<app::IAppEngine> engine) : _engine(std::move(engine)) {}

MapAppModule::~MapAppModule() = default;

void MapAppModule::checkInitialized() const {
    // Comes before the early return, so a call off the loop is reported even when the controller
    // is initialised.
    warnOnceOffTheLoop();
    if (_initialized) return;
    common::log2Error(common::kApiTag, "Throw Excpetion!!! Reason : API Not Initialized.");
    throw ZVInitializeException();
}

void MapAppModule::addEventMediator(const std::string& viewName) {
    const auto owner = engine();
    if (!owner || _eventMediators.contains(viewName)) return;
    _eventMediators.emplace(viewName, std::make_shared<EventMediator>(*owner, viewName));
}

void MapAppModule::removeEventMediator(const std::string& viewName) {
    _eventMediators.erase(viewName);
}

void MapAppModule::markRemoved(const std::shared_ptr<view::IRenderView>& view) {
    // Pruning at each mark keeps entries of destroyed views from piling up.
    std::erase_if(_removedViews, [](const auto& removed) { return removed.expired(); });
    _removedViews.push_back(view);
}

bool MapAppModule::isRemoved(const view::IRenderView& view) const {
    // An expired entry locks to null, so a new view allocated at a destroyed one's address is not
    // taken for removed.
    return std::ranges::any_of(_removedViews,
                               [&](const auto& removed) { return removed.lock().get() == &view; });
}

std::shared_ptr<EventMediator> MapAppModule::getEventMediator(const std::string& viewName) const {
    return entryOf(_eventMediators, viewName);
}

void MapAppModule::addAppShareBoard(const std::string& viewName) {
    const auto owner = engine();
    if (!owner || _shareBoards.contains(viewName)) return;
    // With no such view nothing is stored, so a later call can still add the board.
    if (const auto view = owner->getRenderView(viewName)) {
        _shareBoards.emplace(viewName, std::make_shared<app::AppShareBoard>(owner, view));
    }
}

void MapAppModule::removeAppShareBoard(const std::string& viewName) {
    _shareBoards.erase(viewName);
}

std::shared_ptr<app::AppShareBoard> MapAppModule::getAppShareBoard(
    const std::string& viewName) const {
    return entryOf(_shareBoards, viewName);
}

void MapAppModule::resizeSubView(const std::string& viewName, platform::CGRect rect) const {
    const auto owner = engine();
    if (!owner) return;
    owner->invoke(
        base::command::makeCommand([&engine = *owner, meant = MeantView(*owner, viewName), rect] {
            // Null if the view was replaced under its name since queuing; the screen scale is
            // likewise read only now.
            if (const auto view = meant.find(engine)) {
                view->setViewport(
                    toPixelRect(rect, engine.getAppInfo().graphicsDeviceInfo.screenScale));
            }
        }));
}

void MapAppModule::dispose() {
    common::log2Debug(common::kApiTag, "MapAppModule dispose");
    // Only the maps' references go: a board or mediator held elsewhere lives on, and removal marks
    // stay.
    _shareBoards.clear();
    _eventMediators.clear();
}

}  // namespace zarvo::bridge
