#pragma once

#include <memory>
#include <optional>
#include <string>

#include "bridge/protocol/EngineInterfaceProtocol.h"
#include "zarvo/openapi/Platform.h"
#include "zarvo/openapi/view/NativeEventDelegate.h"

namespace zarvo::bridge {

/// A map view's configuration, place and visibility. Rectangles and insets are in points.
class MapViewInfoManagerProtocol : public APIManagerProtocol {
public:
    static constexpr std::string_view kName = "MapViewInfoManagerProtocol";

    /// The name last switched to, whether or not that worked; nothing before the first switch.
    virtual std::optional<std::string> getViewInfoName(const std::string& viewName) const = 0;
    virtual void changeViewInfoWithViewInfoName(const std::string& viewInfoName,
                                                const std::string& viewName, bool dev) = 0;

    virtual void setVisible(bool visible, const std::string& viewName) = 0;
    virtual bool isVisible(const std::string& viewName) const = 0;
    virtual void forceRefresh(const std::string& viewName) = 0;
    virtual bool isFocused(const std::string& viewName) const = 0;

    /// Both tell `view` once the change is applied.
    virtual void setViewport(const std::string& viewName, platform::CGRect rect,
                             std::shared_ptr<openapi::NativeEventDelegate> view) = 0;
    virtual void setVirtualViewport(platform::UIEdgeInsets insets,
                                    std::shared_ptr<openapi::NativeEventDelegate> view,
                                    const std::string& viewName) = 0;

    virtual void showOverlay(const std::string& overlayName, const std::string& viewName) = 0;
    virtual void hideOverlay(const std::string& overlayName, const std::string& viewName) = 0;

    virtual int getMinLevel(const std::string& viewName) const = 0;
    virtual int getMaxLevel(const std::string& viewName) const = 0;
    virtual int getCameraMinLevel(const std::string& viewName) const = 0;

    virtual void setShowTileGrid(bool show, const std::string& viewName) = 0;
};

}  // namespace zarvo::bridge
