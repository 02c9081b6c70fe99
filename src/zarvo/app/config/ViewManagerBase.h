#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "zarvo/app/config/IViewManager.h"
#include "zarvo/app/event/IAppEventManager.h"
#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::content::reader {
class ITypeReader;
}
namespace zarvo::graphics::effect {
class IEffectTechnique;
}
namespace zarvo::view {
class IRenderView;
}
namespace zarvo::app {
class IAppEngine;
}

namespace zarvo::app::config {

namespace builder {
struct LensOption;
}

/// What the managers of map and panorama views share: the registry of API managers, the request
/// for the configuration, and the exchange of the view's terrain and technique.
class ViewManagerBase : public base::object::ObjectBase<IViewManager> {
public:
    const ViewInfoData& getViewData() const override { return _viewData; }
    const std::shared_ptr<event::IAppEventManager>& getAppEventManager() const override {
        return _appEventManager;
    }

    /// Initialises the manager, unless its name is taken.
    void addApiManager(const std::shared_ptr<api::IApiManager>& manager) override;
    void removeApiManager(const std::string& name) override;
    std::shared_ptr<api::IApiManager> getApiManager(const std::string& name) const override;

protected:
    ViewManagerBase(IAppEngine* engine, view::IRenderView* view) : _engine(engine), _view(view) {}

    /// Remembers the view's own terrain and technique, and registers the reader of its
    /// configuration and its event categories.
    void _initializeView(std::shared_ptr<content::reader::ITypeReader> reader,
                         std::shared_ptr<event::IAppEventManager> events,
                         std::initializer_list<event::EventCategory> categories);
    /// The last step of `release`: the events, the view's own terrain and technique, the registry.
    void _releaseView();

    /// Blocks until the configuration is read. Null when that failed.
    [[nodiscard]] std::shared_ptr<IObject> _fetch(const IViewInfo& viewInfo, std::uint32_t timeout);

    void _installScene(std::shared_ptr<scene::terrain::ITerrain> terrain,
                       std::shared_ptr<graphics::effect::IEffectTechnique> technique,
                       const builder::LensOption& lens);
    /// Gives the view its own terrain and technique back.
    void _removeScene();

    /// Registers and enables a manager.
    void _startManager(const std::shared_ptr<api::IApiManager>& manager);
    /// The same for an ITouchEventListeningUi, which is then fed touches after those started
    /// before.
    void _startTouchListener(const std::shared_ptr<api::IApiManager>& manager);
    void _disableAllManagers();
    /// Only those that `_disableAllManagers` switched off.
    void _enableAllManagers();
    /// The last registered goes first. They stay registered, so that they can find each other.
    void _releaseAllManagers();

    IAppEngine* const _engine;
    view::IRenderView* const _view;
    ViewInfoData _viewData;

private:
    using Managers = std::vector<std::shared_ptr<api::IApiManager>>;

    std::shared_ptr<content::reader::ITypeReader> _reader;
    std::shared_ptr<event::IAppEventManager> _appEventManager;

    std::unordered_map<std::string, std::shared_ptr<api::IApiManager>> _apiManagers;
    Managers _apiManagerList;  ///< In order of registration.
    Managers _disabledManagers;

    std::shared_ptr<scene::terrain::ITerrain> _defaultTerrain;
    std::shared_ptr<scene::terrain::ITerrain> _viewTerrain;
    std::shared_ptr<graphics::effect::IEffectTechnique> _defaultTechnique;
    std::shared_ptr<graphics::effect::IEffectTechnique> _viewTechnique;
};

}  // namespace zarvo::app::config
