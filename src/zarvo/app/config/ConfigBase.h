#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/app/config/IConfig.h"
#include "zarvo/app/config/LayerData.h"
#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::content::reader {
class ITypeReader;
}
namespace zarvo::view {
class IRenderView;
}
namespace zarvo::app {
class IAppEngine;
}

namespace zarvo::app::config {

namespace uri {
class ITileUri;
}

/// The life cycle of IConfig, and the making of scene layers from the bundle's layer descriptions.
class ConfigBase : public base::object::ObjectBase<IConfig> {
public:
    void initialize(const ConfigData& data) override;
    void release() override;
    void enable() override;
    void disable() override;

    bool isEnable() const override { return _enabled; }
    const std::string& getName() const override { return _name; }
    void setAppInfo(const std::string& appInfo) override { _appInfo = appInfo; }
    const std::string& getAppInfo() const override { return _appInfo; }

protected:
    struct SceneLayer {
        std::shared_ptr<scene::layer::ILayer> layer{};
        /// The name of the effect passes that draw it.
        std::string styleKey{};
    };

    ConfigBase(IAppEngine* engine, view::IRenderView* view) : _engine(engine), _view(view) {}

    virtual void _doInitialize(const ConfigData& data) = 0;
    /// The layers and their readers are released afterwards.
    virtual void _doRelease() = 0;
    virtual void _doEnable() = 0;
    virtual void _doDisable() = 0;

    [[nodiscard]] virtual std::shared_ptr<scene::layer::ILayer> _makeLayer(
        const LayerData& data, const Json::Value& entry) const = 0;
    /// Null for an unknown name.
    [[nodiscard]] virtual std::shared_ptr<content::reader::ITypeReader> _makeReader(
        const std::string& name, const LayerData& data,
        const std::shared_ptr<scene::layer::ILayer>& layer) const = 0;

    /// Adds a layer to the scene for each entry of the description, none if the bundle lacks it.
    /// They load their tiles from `addresses` once they are switched on.
    std::vector<SceneLayer> _makeLayers(const LayerData& data, const uri::ITileUri& addresses);

    /// Enters a layer into the passes of that name, above what they draw already, and returns its
    /// order. A layer that is there keeps its place.
    int _appendToPasses(const std::string& passName, const std::string& layerId) const;

    IAppEngine* const _engine;
    view::IRenderView* const _view;

private:
    void _connectContent(const std::shared_ptr<scene::layer::ILayer>& layer, const LayerData& data,
                         const Json::Value& entry);
    void _removeLayers();

    std::string _name;
    std::string _appInfo;
    std::vector<std::shared_ptr<scene::layer::ILayer>> _layers;
    std::vector<std::shared_ptr<content::reader::ITypeReader>> _readers;
    bool _initialized = false;
    bool _enabled = false;
};

}  // namespace zarvo::app::config
