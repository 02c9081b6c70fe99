#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bridge/controller/ViewFactory.h"
#include "bridge/event/NativeConnector.h"
#include "bridge/module/EngineInterface.h"
#include "bridge/module/MapAppModule.h"
#include "zarvo/openapi/view/ViewBase.h"
#include "zarvo/openapi/view/ViewInfo.h"

namespace zarvo::bridge {

class MapContainer;

/// The views of one run of an engine, and the bridge objects between them and it. It makes each
/// view in the engine and ties a public object to it. The ZVController owns it. Main thread only.
class ViewDirectory : public std::enable_shared_from_this<ViewDirectory> {
public:
    /// The container's engine has just started. The public objects of the views come from `views`.
    ViewDirectory(std::shared_ptr<MapContainer> container, std::shared_ptr<ViewFactory> views);

    /// Blocks on the view's configuration, and tells whether the view came into being. `mapInfo`
    /// places the camera of a map view and may be null. The size is in points.
    bool add(const openapi::ViewInfo& info, const openapi::MapviewInfo* mapInfo,
             platform::CGSize size);

    /// Forgets the public object now, and the engine's view with the next frame.
    void remove(const std::string& viewName);

    [[nodiscard]] std::shared_ptr<openapi::ViewBase> find(const std::string& viewName) const;

    /// Cuts the bridge off from the engine, and gives up the public objects.
    std::vector<std::shared_ptr<openapi::ViewBase>> close();

    [[nodiscard]] MapAppModule& module() const { return *_module; }
    [[nodiscard]] EngineInterface& engineInterface() const { return *_engineInterface; }

private:
    struct Creation;

    void _createView(const std::shared_ptr<Creation>& creation, platform::CGSize size);
    void _onConfigApplied(Creation& creation);
    void _onConfigFailed(const Creation& creation) const;
    void _initializeMapView(const Creation& creation) const;
    void _addViewBase(const openapi::ViewInfo& info);

    std::shared_ptr<MapContainer> _container;
    std::shared_ptr<ViewFactory> _viewFactory;
    std::shared_ptr<MapAppModule> _module;
    std::shared_ptr<EngineInterface> _engineInterface;
    std::shared_ptr<NativeConnector> _connector;
    std::map<std::string, std::shared_ptr<openapi::ViewBase>> _views;
    std::map<std::string, std::weak_ptr<base::command::ICommand>> _pendingRemovals;
};

}  // namespace zarvo::bridge
