/*
 * Builds the public objects for map and panorama views and hands the same two functions to the
 * bridge side as a `ViewFactory`. The host's `ZVController` constructor delegates to the one that
 * takes a factory, so views asked for through it come back to the static functions here.
 */
#include "interface/view/LanInterface.h"

#include <utility>

#include "bridge/controller/ViewFactory.h"
#include "zarvo/bridge/ZVController.h"
#include "zarvo/openapi/view/Vialook.h"
#include "zarvo/openapi/view/ZarvoMap.h"

namespace zarvo::openapi {
namespace {

// Holds no state and only forwards, so `factory` can make a new one for each call without the two
// differing.
class Views final : public bridge::ViewFactory {
public:
    std::shared_ptr<ViewBase> createMapviewWithName(
        std::string viewName, CGRect rect,
        const std::shared_ptr<bridge::EngineInterfaceProtocol>& engineInterface) override {
        return LanInterface::createMapviewWithName(std::move(viewName), rect, engineInterface);
    }

    std::shared_ptr<ViewBase> createVialookWithName(
        std::string viewName, CGRect rect,
        const std::shared_ptr<bridge::EngineInterfaceProtocol>& engineInterface) override {
        return LanInterface::createVialookWithName(std::move(viewName), rect, engineInterface);
    }
};

}  // namespace

std::shared_ptr<ViewBase> LanInterface::createMapviewWithName(
    std::string viewName, CGRect rect,
    const std::shared_ptr<bridge::EngineInterfaceProtocol>& engineInterface) {
    // The managers take `weak_from_this()`, which is empty until a `shared_ptr` owns the map. So
    // the map is built and owned first, and `_createManagers` follows before anyone else sees it.
    const std::shared_ptr<ZarvoMap> map(new ZarvoMap(std::move(viewName), rect, engineInterface));
    map->_createManagers();
    return map;
}

std::shared_ptr<ViewBase> LanInterface::createVialookWithName(
    std::string viewName, CGRect rect,
    const std::shared_ptr<bridge::EngineInterfaceProtocol>& engineInterface) {
    return std::shared_ptr<Vialook>(new Vialook(std::move(viewName), rect, engineInterface));
}

std::shared_ptr<bridge::ViewFactory> LanInterface::factory() {
    return std::make_shared<Views>();
}

}  // namespace zarvo::openapi

namespace zarvo::bridge {

// The controller that a host makes shows the public interface's views, so the public interface
// gives it its factory.
ZVController::ZVController(std::shared_ptr<ZVViewContainer> container)
    : ZVController(std::move(container), openapi::LanInterface::factory()) {}

}  // namespace zarvo::bridge
