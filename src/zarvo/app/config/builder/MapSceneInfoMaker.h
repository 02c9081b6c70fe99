#pragma once

#include <memory>
#include <string>

#include "zarvo/app/config/LayerData.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::content::reader {
class ITypeReader;
}
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::app::config::builder {

/// Makes the layers, readers and terrain of a map view from the bundle's descriptions.
class MapSceneInfoMaker {
public:
    MapSceneInfoMaker() = delete;

    /// A plain layer for an unknown "type". The view must have its terrain.
    static std::shared_ptr<scene::layer::ILayer> MakeLayer(view::IRenderView& view,
                                                           const std::string& name,
                                                           const Json::Value& entry);

    /// Null for an unknown name.
    static std::shared_ptr<content::reader::ITypeReader> MakeReader(
        view::IRenderView& view, const std::string& name, const LayerData& data,
        const std::shared_ptr<scene::layer::ILayer>& layer);

    /// With its option set, but not yet initialised.
    static std::shared_ptr<scene::terrain::ITerrain> MakeTerrainSysytem(
        view::IRenderView& view, const Json::Value& description);
};

}  // namespace zarvo::app::config::builder
