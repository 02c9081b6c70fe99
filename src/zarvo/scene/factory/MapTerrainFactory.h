#pragma once

#include <memory>

#include "zarvo/math/Forward.h"
#include "zarvo/scene/terrain/ITerrain.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::scene::factory {

/// Makes the terrain of a map view over the area between two corners. It then needs `setOption`
/// and `initialize`, and must not be used after its view is gone.
class MapTerrainFactory {
public:
    [[nodiscard]] static std::shared_ptr<terrain::ITerrain> CreateFlatTerrain(
        view::IRenderView& view, const Vector3d& min, const Vector3d& max);
    /// A terrain that takes its heights from the tiles of its terrain layer.
    [[nodiscard]] static std::shared_ptr<terrain::ITerrain> CreateFlat3dTerrain(
        view::IRenderView& view, const Vector3d& min, const Vector3d& max);
};

}  // namespace zarvo::scene::factory
