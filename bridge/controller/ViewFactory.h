#pragma once

#include <memory>
#include <string>

#include "zarvo/openapi/view/ViewBase.h"
#include "zarvo/platform/Geometry.h"

namespace zarvo::bridge {

class EngineInterfaceProtocol;

/// Makes the public object of a view that the controller has just added. The public interface
/// implements it, and hands its own to the controller that a host makes. Rectangles are in points.
/// Main thread only.
class ViewFactory {
public:
    virtual ~ViewFactory() = default;

    virtual std::shared_ptr<openapi::ViewBase> createMapviewWithName(
        std::string viewName, platform::CGRect rect,
        const std::shared_ptr<EngineInterfaceProtocol>& engineInterface) = 0;

    virtual std::shared_ptr<openapi::ViewBase> createVialookWithName(
        std::string viewName, platform::CGRect rect,
        const std::shared_ptr<EngineInterfaceProtocol>& engineInterface) = 0;
};

}  // namespace zarvo::bridge
