#pragma once

#include <memory>
#include <string>

#include "zarvo/openapi/view/ViewBase.h"

namespace zarvo::bridge {
class ViewFactory;
}

namespace zarvo::openapi {

/// Makes the public object of a view that the controller has just added. Rectangles are in points.
/// A controller that a host makes calls it through `factory`.
class LanInterface {
public:
    LanInterface() = delete;

    static std::shared_ptr<ViewBase> createMapviewWithName(
        std::string viewName, CGRect rect,
        const std::shared_ptr<bridge::EngineInterfaceProtocol>& engineInterface);

    static std::shared_ptr<ViewBase> createVialookWithName(
        std::string viewName, CGRect rect,
        const std::shared_ptr<bridge::EngineInterfaceProtocol>& engineInterface);

    /// These two as the controller calls them.
    static std::shared_ptr<bridge::ViewFactory> factory();
};

}  // namespace zarvo::openapi
