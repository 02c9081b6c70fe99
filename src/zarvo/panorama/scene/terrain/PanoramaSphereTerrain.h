#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zarvo/panorama/scene/PanoramaInfo.h"
#include "zarvo/scene/terrain/TerrainBase.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::scene::terrain {

class PanoramaSphere;
class PanoramaSphereTileSystem;

enum class PanoramaTerrainEvent : std::uint32_t {
    /// The requested panorama has become the current one. The tiles are still the previous one's.
    PanoramaChanged = 0,
};

/// The terrain of a panorama view: no ground, but a sphere around the camera that shows one
/// panorama at a time.
class PanoramaSphereTerrain final : public TerrainBase {
public:
    using Info = std::shared_ptr<panorama::PanoramaInfo>;

    /// The view's terrain; null if that is of another kind.
    [[nodiscard]] static std::shared_ptr<PanoramaSphereTerrain> Of(const view::IRenderView& view);

    PanoramaSphereTerrain(std::shared_ptr<physics::bound::IBoundingVolume> area,
                          view::IRenderView& view);

    void initialize() override;
    void release() override;
    void update() override;
    bool hasHeight() const override { return false; }
    /// Where the ray's line meets the plane z = 0; its origin if it never does.
    Vector3d getTerrainCoordinate(const Rayd& ray) const override;
    std::shared_ptr<ITileSystem> getTileSystem() const override;

    /// Null before `initialize`, as is the tile system.
    [[nodiscard]] const std::shared_ptr<PanoramaSphere>& getPanoramaSphere() const {
        return _sphere;
    }
    [[nodiscard]] const std::shared_ptr<PanoramaSphereTileSystem>& getSphereTileSystem() const {
        return _tileSystem;
    }

    /// The next update makes it the current panorama. Its north angle must be set by then.
    void requestPanoramaUpdate(Info info);
    /// Moves the tile nodes to the current panorama's own position.
    void correctTreePosition();

    /// Null while there is none.
    [[nodiscard]] const Info& getCurrentPanoramaInfo() const { return _currentInfo; }
    [[nodiscard]] const Info& getPrevPanoramaInfo() const { return _prevInfo; }
    /// INVALID_PANOID while there is none.
    [[nodiscard]] const std::string& getPanoramaId() const;
    [[nodiscard]] const std::string& getPrevPanoramaId() const;

private:
    view::IRenderView& _view;
    std::shared_ptr<PanoramaSphere> _sphere;
    std::shared_ptr<PanoramaSphereTileSystem> _tileSystem;
    base::event::Subscription _onProjectionChanged;
    Info _requestedInfo;
    Info _currentInfo;
    Info _prevInfo;
};

}  // namespace zarvo::scene::terrain
