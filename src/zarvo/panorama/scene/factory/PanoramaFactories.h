#pragma once

#include <memory>
#include <string>

#include "zarvo/scene/Forward.h"

namespace zarvo::view {
class IRenderView;
}
namespace zarvo::scene::terrain {
class PanoramaSphereTerrain;
}

namespace zarvo::scene::factory {

class PanoramaTerrainFactory {
public:
    /// It then needs `setOption` and `initialize`, and must not be used after its view is gone.
    [[nodiscard]] static std::shared_ptr<terrain::PanoramaSphereTerrain>
    CreatePanoramaSphereTerrain(view::IRenderView& view);
};

/// Makes the layers that only panorama views have. LayerFactory makes their policies.
class PanoramaLayerFactory {
public:
    static std::shared_ptr<layer::ILayer> CreatePanoramaSpherePreviewLayer(const std::string& id);
    static std::shared_ptr<layer::ILayer> CreatePanoramaSphereTileLayer(const std::string& id);
    static std::shared_ptr<layer::ILayer> CreatePanoramaSphereMaskingLayer(const std::string& id);
};

}  // namespace zarvo::scene::factory
