#pragma once

#include <map>
#include <string>

#include "zarvo/app/config/ConfigBase.h"

namespace zarvo::app::config {

/// The layers of a panorama view. They have no styles, so enabling it switches them on at once, and
/// they are drawn in the order of their ids. A layer named "mask" is left out.
class PanoramaConfigBase : public ConfigBase {
public:
    PanoramaConfigBase(IAppEngine* engine, view::IRenderView* view) : ConfigBase(engine, view) {}

private:
    void _doInitialize(const ConfigData& data) override;
    void _doRelease() override { _styleKeys.clear(); }
    void _doEnable() override;
    void _doDisable() override;

    std::shared_ptr<scene::layer::ILayer> _makeLayer(const LayerData& data,
                                                     const Json::Value& entry) const override;
    std::shared_ptr<content::reader::ITypeReader> _makeReader(
        const std::string& name, const LayerData& data,
        const std::shared_ptr<scene::layer::ILayer>& layer) const override;

    /// By layer id.
    std::map<std::string, std::string> _styleKeys;
};

/// The configuration of a street-level panorama.
class VialookConfig final : public PanoramaConfigBase {
public:
    using PanoramaConfigBase::PanoramaConfigBase;
};

}  // namespace zarvo::app::config
