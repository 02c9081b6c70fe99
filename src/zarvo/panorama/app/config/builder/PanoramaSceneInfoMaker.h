#pragma once

#include <memory>
#include <string>

#include "zarvo/scene/Forward.h"

namespace Json {
class Value;
}
namespace zarvo::content::reader {
class ITypeReader;
}
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::app::config::builder {

/// Makes the layers, readers and terrain of a panorama view from the bundle's descriptions.
class PanoramaSceneInfoMaker {
public:
    PanoramaSceneInfoMaker() = delete;

    /// A plain layer for an unknown "type". The view must have its terrain.
    static std::shared_ptr<scene::layer::ILayer> MakeLayer(view::IRenderView& view,
                                                           const std::string& name,
                                                           const Json::Value& entry);
    /// Null for an unknown name. The name is also the reader's content type.
    static std::shared_ptr<content::reader::ITypeReader> MakeReader(view::IRenderView& view,
                                                                    const std::string& name);
    /// With its option set, but not yet initialised.
    static std::shared_ptr<scene::terrain::ITerrain> MakeTerrainSysytem(
        view::IRenderView& view, const Json::Value& description);
};

}  // namespace zarvo::app::config::builder
