#pragma once

#include <memory>

#include "bridge/protocol/ZVCoordConverterProtocol.h"

namespace zarvo::openapi {

/// The coordinate converter that the bridge registers; every conversion of the public
/// interface is the registered converter's. Until one is registered, the first conversion
/// registers the bridge's own. Any thread.
class CoordConverter {
public:
    CoordConverter() = delete;

    /// Replaces the registered converter.
    static void registerType(std::shared_ptr<const bridge::ZVCoordConverterProtocol> type);
    /// The registered converter.
    [[nodiscard]] static std::shared_ptr<const bridge::ZVCoordConverterProtocol> type();
};

}  // namespace zarvo::openapi
