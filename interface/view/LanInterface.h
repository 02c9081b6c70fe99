#pragma once

#include <memory>
#include <string>

#include "zarvo/openapi/view/ViewBase.h"

namespace zarvo::openapi {

/// Makes the public object of a view that the controller has just added. Rectangles are in points.
class LanInterface {
public:
    LanInterface() = delete;

    static std::shared_ptr<ViewBase> createMapviewWithName(
        std::string viewName, CGRect rect,
        const std::shared_ptr<bridge::EngineInterfaceProtocol>& engineInterface);

    static std::shared_ptr<ViewBase> createVialookWithName(
        std::string viewName, CGRect rect,
        const std::shared_ptr<bridge::EngineInterfaceProtocol>& engineInterface);
};

}  // namespace zarvo::openapi
