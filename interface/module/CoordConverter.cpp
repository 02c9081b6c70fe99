#include "interface/module/CoordConverter.h"

#include <utility>

#include "bridge/convert/ZVCoordConverter.h"

namespace zarvo::openapi {

void CoordConverter::registerType(std::shared_ptr<const bridge::ZVCoordConverterProtocol> type) {
    bridge::ZVCoordConverter::registered().set(std::move(type));
}

std::shared_ptr<const bridge::ZVCoordConverterProtocol> CoordConverter::type() {
    return bridge::ZVCoordConverter::registered().get(&bridge::ZVCoordConverter::load);
}

}  // namespace zarvo::openapi
