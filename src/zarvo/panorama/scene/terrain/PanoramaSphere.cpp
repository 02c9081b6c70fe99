/*
 * Builds the sphere meshes of every level up front and answers lookups by tile key afterwards. The
 * constructor runs _MakeLevel for each level, where one Graticule supplies a shared index list and
 * the vertices of each patch, and both go into static buffers. The vertices lie on the unit
 * sphere, while the boxes are scaled to the radius. A lookup for a level without tiles falls back
 * to the coarse sphere. North angles are kept by panorama id, apart from the geometry, so setting
 * one touches no buffer.
 */
#include "zarvo/panorama/scene/terrain/PanoramaSphere.h"

#include <cmath>
#include <numbers>
#include <span>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/content/asset/AssetManager.h"
#include "zarvo/graphics/buffer/IIndexBuffer.h"
#include "zarvo/graphics/buffer/IVertexBuffer.h"
#include "zarvo/graphics/buffer/VertexComponentPreset.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/math/algebra/EulerAngle.h"
#include "zarvo/panorama/content/data/DepthMap.h"
#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/physics/factory/BoundFactory.h"

namespace zarvo::scene::terrain {
namespace {

using base::container::ByteArray;
using content::data::DepthMap;
using graphics::BufferUsageType;
using graphics::device::IGraphicsDevice;

constexpr int kCoarseBands = 32;
// Too many for a single patch: 256 bands of 513 vertex pairs are 262656 vertices, beyond the reach
// of 16-bit indices. The coarse 32 bands need only 32 * 65 * 2 = 4160. The band count must also
// divide evenly by the rows of its level, and the segments by the columns, or the patches would
// not cover the sphere.
constexpr int kFineBands = 256;
/// How far a patch's box reaches beyond it, along its diagonal.
constexpr double kBoxMargin = 2;

/// The layout PTD.
struct Vertex {
    Vector3f position{};
    /// Within the patch's own image.
    Vector2f uv{};
    /// Within the whole panorama.
    Vector2f sphereUv{};
};
// Seven floats without padding. The vertices are uploaded as raw bytes, so any gap would shift the
// attributes against the layout.
static_assert(sizeof(Vertex) == 28);

/// The parallels and meridians of one level. Neighbouring patches take their shared edge from the
/// same entries, so no crack can open between them.
class Graticule {
public:
    explicit Graticule(int level)
        : _bands(level == sphere::kPreviewLevel ? kCoarseBands : kFineBands),
          _segments(2 * _bands),
          _patchBands(_bands / sphere::rowCount(level)),
          _patchSegments(_segments / sphere::columnCount(level)) {
        // One table serves both angles, since its step is the same: entries 0 to _bands run from
        // the top pole to the bottom one, and all of them go once around the horizon.
        for (int step = 0; step < _segments; ++step) {
            const double angle = step * std::numbers::pi / _bands;
            _circle.emplace_back(std::sin(angle), std::cos(angle));
        }
        // The full turn repeats the first entry exactly. A computed sine of two pi is not quite 0
        // and would leave a seam between the last meridian and the first.
        _circle.push_back(_circle.front());
    }

    /// Band by band from the top, as pairs of an upper and a lower vertex.
    void fillPatch(std::vector<Vertex>& vertices, int rowFromTop, int column) const {
        vertices.clear();
        for (int band = 0; band < _patchBands; ++band) {
            for (int pair = 0; pair <= _patchSegments; ++pair) {
                vertices.push_back(_vertexAt(rowFromTop, column, band, pair));
                vertices.push_back(_vertexAt(rowFromTop, column, band + 1, pair));
            }
        }
    }

    [[nodiscard]] std::vector<std::uint16_t> makeIndices() const {
        std::vector<std::uint16_t> indices;
        for (int band = 0; band < _patchBands; ++band) {
            for (int pair = 1; pair <= _patchSegments; ++pair) {
                // Even vertices are upper, odd ones lower, and each quad joins a pair to the one
                // before it. For band 0 and pair 1, upper is 2 and the triangles are 0, 1, 2 and
                // 2, 1, 3, counter-clockwise as seen from inside the sphere.
                const int upper = 2 * (band * (_patchSegments + 1) + pair);
                for (const int offset : {-2, -1, 0, 0, -1, 1}) {
                    indices.push_back(static_cast<std::uint16_t>(upper + offset));
                }
            }
        }
        return indices;
    }

private:
    static float _Share(int part, int whole) {
        return static_cast<float>(part) / static_cast<float>(whole);
    }

    [[nodiscard]] Vertex _vertexAt(int rowFromTop, int column, int down, int across) const {
        const int parallel = rowFromTop * _patchBands + down;
        const int meridian = column * _patchSegments + across;
        const Vector2f& polar = _circle[parallel];
        // The polar sine shrinks the horizontal circle and the cosine is the height, so parallel 0
        // is the pole at z = 1. Meridian 0 points along +Y and a quarter turn further lies +X.
        return {.position = {_circle[meridian] * polar.x, polar.y},
                .uv = {_Share(across, _patchSegments), _Share(down, _patchBands)},
                .sphereUv = {_Share(meridian, _segments), _Share(parallel, _bands)}};
    }

    // These four are initialised in the order of their declaration, and each initialiser reads
    // earlier ones, so the order must stay.
    int _bands;
    int _segments;
    int _patchBands;
    int _patchSegments;
    /// The sine and cosine at each step of a full turn.
    std::vector<Vector2f> _circle;
};

template <class Element>
void upload(auto& buffer, const std::vector<Element>& elements) {
    // The last argument of the upload is a count of elements, not of bytes.
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(elements.data()),
                          elements.size() * sizeof(Element));
    buffer.upload(ByteArray::CopyOf(bytes), 0, elements.size());
}

Box3d boxAround(const std::vector<Vertex>& vertices) {
    Box3d box;
    for (const auto& [position, uv, sphereUv] : vertices) {
        box.expand(Vector3d(position.x, position.y, position.z) * sphere::kRadius);
    }
    // The margin is 2 long in total, shared out by extent: a box of 3 by 4 by 0 grows by 1.2, 1.6
    // and 0 on each side.
    const Vector3d margin = (box.max - box.min).normalizedCopy() * kBoxMargin;
    return {box.min - margin, box.max + margin};
}

std::shared_ptr<DepthMap> makeDefaultDepthMap(IGraphicsDevice& device) {
    const auto image = content::asset::AssetManager::GetInstance().getImageDataResource(
        "svc/vialook/depthmap_default.png", false);
    auto texture = DepthMap::MakeTexture(device, *image);
    if (!texture) {
        image::ImageData blank(DepthMap::kTextureWidth, DepthMap::kTextureHeight,
                               image::PixelFormat::RGB);
        blank.clear();
        texture = DepthMap::MakeTexture(device, blank);
    }
    auto map = std::make_shared<DepthMap>();
    map->setDepthTexture(std::move(texture));
    return map;
}

// False for the preview, for the negative levels of masking images and for anything beyond the
// finest level.
bool hasTiles(int level) {
    return level >= sphere::kRootLevel && level <= sphere::kFinestLevel;
}

}  // namespace

PanoramaSphere::PanoramaSphere(IGraphicsDevice& device)
    : _defaultDepthMap(makeDefaultDepthMap(device)) {
    for (int level = 0; level < sphere::kLevelCount; ++level) {
        _levels[level] = _MakeLevel(device, level);
    }
}

PanoramaSphere::Level PanoramaSphere::_MakeLevel(IGraphicsDevice& device, int level) {
    const Graticule graticule(level);
    const auto indices = graticule.makeIndices();
    Level made{.indices = device.createIndexBuffer(graphics::DataType::Uint16,
                                                   BufferUsageType::Static, indices.size())};
    upload(*made.indices, indices);

    std::vector<Vertex> vertices;
    // Goes from the bottom row up, so that patches[0] is the row that a tile key calls 0. With 4
    // rows, rowFromTop 3 is stored first.
    for (int rowFromTop = sphere::rowCount(level) - 1; rowFromTop >= 0; --rowFromTop) {
        auto& row = made.patches.emplace_back();
        for (int column = 0; column < sphere::columnCount(level); ++column) {
            graticule.fillPatch(vertices, rowFromTop, column);
            auto buffer =
                device.createVertexBuffer(graphics::buffer::VertexComponentPreset::GetPTD(),
                                          BufferUsageType::Static, vertices.size());
            upload(*buffer, vertices);
            row.push_back({std::move(buffer), boxAround(vertices)});
        }
    }
    return made;
}

const PanoramaSphere::Patch& PanoramaSphere::_patchOf(const TileKey& key) const {
    // The whole key is replaced, not just its level, because its row and column may lie outside
    // the coarse grid.
    const TileKey tile = hasTiles(key.level) ? key : TileKey();
    return _levels[tile.level].patches.at(tile.row).at(tile.column);
}

const std::shared_ptr<graphics::buffer::IVertexBuffer>& PanoramaSphere::getVertexBuffer(
    const TileKey& key) const {
    return _patchOf(key).vertices;
}

const std::shared_ptr<graphics::buffer::IIndexBuffer>& PanoramaSphere::getIndexBuffer(
    const TileKey& key) const {
    // Row and column play no part here, as a level has one index buffer.
    return _levels[hasTiles(key.level) ? key.level : sphere::kPreviewLevel].indices;
}

const Box3d& PanoramaSphere::getBox(const TileKey& key) const {
    return _patchOf(key).box;
}

std::shared_ptr<physics::bound::IBoundingVolume> PanoramaSphere::getBound(
    const TileKey& key) const {
    using physics::BoundType;
    using physics::factory::BoundFactory;
    if (!hasTiles(key.level)) return BoundFactory::CreateBoundingVolume(BoundType::Largest);

    // Made anew for each call, because a tile node shifts its bound in place when it moves; a
    // shared volume would move for other nodes too.
    auto bound = BoundFactory::CreateBoundingVolume(BoundType::AxisAlignedBox);
    bound->fromExtremes(getBox(key).min, getBox(key).max);
    return bound;
}

std::uint32_t PanoramaSphere::getSphereTileVertexCount(int level) const {
    // The patches of a level all have the same number of vertices, so one stands for the rest.
    return getVertexBuffer({.level = level})->getCount();
}

std::uint32_t PanoramaSphere::getSphereTileIndexCount(int level) const {
    return getIndexBuffer({.level = level})->getCount();
}

float PanoramaSphere::getNorthAngle(const std::string& panoramaId) const {
    const auto found = _northAngles.find(panoramaId);
    return found != _northAngles.end() ? found->second : 0;
}

Quaterniond PanoramaSphere::getNorthRotation(const std::string& panoramaId) const {
    // A panorama without an angle gets the identity rotation.
    return EulerAngled(0, 0, getNorthAngle(panoramaId)).toQuaternion();
}

void PanoramaSphere::setNorthAngle(const std::string& panoramaId, float angle) {
    // Replaces an earlier angle. The entry stays until removeNorthAngle is called with the same
    // id.
    _northAngles[panoramaId] = angle;
}

void PanoramaSphere::removeNorthAngle(const std::string& panoramaId) {
    _northAngles.erase(panoramaId);
}

const std::shared_ptr<graphics::texture::ITexture>& PanoramaSphere::getDefaultDepthMapTexture()
    const {
    return _defaultDepthMap->getDepthTexture();
}

}  // namespace zarvo::scene::terrain
