#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/math/algebra/Quaternion.h"
#include "zarvo/math/primitive/AxisAlignedBox.h"
#include "zarvo/panorama/scene/terrain/SphereGrid.h"
#include "zarvo/physics/Forward.h"
#include "zarvo/scene/TileKey.h"

namespace zarvo::content::data {
class DepthMap;
}

namespace zarvo::scene::terrain {

/// The geometry on which every panorama of a view is drawn, built once: a coarse sphere for the
/// preview and a patch for each tile. A picture's left edge lies along +Y until it is turned by its
/// north angle. Owned by the terrain; engine thread only.
class PanoramaSphere {
public:
    explicit PanoramaSphere(graphics::device::IGraphicsDevice& device);

    // A level without tiles gives the coarse sphere. A tile outside its level's grid throws
    // std::out_of_range.

    [[nodiscard]] const std::shared_ptr<graphics::buffer::IVertexBuffer>& getVertexBuffer(
        const TileKey& key) const;
    [[nodiscard]] const std::shared_ptr<graphics::buffer::IIndexBuffer>& getIndexBuffer(
        const TileKey& key) const;
    /// Around the patch at the size at which it is drawn, with some room to spare.
    [[nodiscard]] const Box3d& getBox(const TileKey& key) const;
    /// That box as a volume of the caller's own; for the coarse sphere, the one that holds all.
    [[nodiscard]] std::shared_ptr<physics::bound::IBoundingVolume> getBound(
        const TileKey& key) const;

    [[nodiscard]] std::uint32_t getSphereTileVertexCount(int level) const;
    [[nodiscard]] std::uint32_t getSphereTileIndexCount(int level) const;

    /// Radians counter-clockwise about +Z; 0 for a panorama that has none.
    [[nodiscard]] float getNorthAngle(const std::string& panoramaId) const;
    [[nodiscard]] Quaterniond getNorthRotation(const std::string& panoramaId) const;
    void setNorthAngle(const std::string& panoramaId, float angle);
    void removeNorthAngle(const std::string& panoramaId);

    /// It has a texture, but answers no queries.
    [[nodiscard]] const std::shared_ptr<content::data::DepthMap>& getDefaultDepthMap() const {
        return _defaultDepthMap;
    }
    [[nodiscard]] const std::shared_ptr<graphics::texture::ITexture>& getDefaultDepthMapTexture()
        const;

    [[nodiscard]] bool getAnimationState() const { return _animating; }
    void setAnimationState(bool animating) { _animating = animating; }
    [[nodiscard]] float getAnimationRatio() const { return _animationRatio; }
    void setAnimationRatio(float ratio) { _animationRatio = ratio; }

private:
    struct Patch {
        std::shared_ptr<graphics::buffer::IVertexBuffer> vertices{};
        Box3d box{};
    };
    struct Level {
        /// The patches of a level differ in their vertices only.
        std::shared_ptr<graphics::buffer::IIndexBuffer> indices{};
        /// By row, then column.
        std::vector<std::vector<Patch>> patches{};
    };

    [[nodiscard]] static Level _MakeLevel(graphics::device::IGraphicsDevice& device, int level);
    [[nodiscard]] const Patch& _patchOf(const TileKey& key) const;

    std::array<Level, sphere::kLevelCount> _levels;
    std::unordered_map<std::string, float> _northAngles;
    std::shared_ptr<content::data::DepthMap> _defaultDepthMap;
    bool _animating = false;
    float _animationRatio = 1;
};

}  // namespace zarvo::scene::terrain
