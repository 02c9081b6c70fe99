#include "interface/module/CoordConverter.h"

#include <utility>

#include "bridge/convert/ZVCoordConverter.h"
#include "interface/module/Registered.h"

namespace zarvo::openapi {
namespace {

Registered<bridge::ZVCoordConverterProtocol>& registered() {
    static Registered<bridge::ZVCoordConverterProtocol> converter;
    return converter;
}

}  // namespace

void CoordConverter::registerType(std::shared_ptr<const bridge::ZVCoordConverterProtocol> type) {
    registered().set(std::move(type));
}

std::shared_ptr<const bridge::ZVCoordConverterProtocol> CoordConverter::type() {
    return registered().get(&bridge::ZVCoordConverter::load);
}

}  // namespace zarvo::openapi
