#include "interface/view/LanInterface.h"

#include <utility>

#include "zarvo/openapi/view/Vialook.h"
#include "zarvo/openapi/view/ZarvoMap.h"

namespace zarvo::openapi {

std::shared_ptr<ViewBase> LanInterface::createMapviewWithName(
    std::string viewName, CGRect rect,
    const std::shared_ptr<bridge::EngineInterfaceProtocol>& engineInterface) {
    const std::shared_ptr<ZarvoMap> map(new ZarvoMap(std::move(viewName), rect, engineInterface));
    map->_createManagers();
    return map;
}

std::shared_ptr<ViewBase> LanInterface::createVialookWithName(
    std::string viewName, CGRect rect,
    const std::shared_ptr<bridge::EngineInterfaceProtocol>& engineInterface) {
    return std::shared_ptr<Vialook>(new Vialook(std::move(viewName), rect, engineInterface));
}

}  // namespace zarvo::openapi
