/*
 * Checks a tile's header and hands the remaining bytes to the chunk group that fits its kind and
 * coordinate type. Where the tile lies and which styles it uses is settled when the importer is
 * made, from the view or from a given option; the import adds the coordinate type, a name for log
 * messages and the text checker. Null means that the bytes hold no tile, while a tile that cannot
 * be read by any group comes out as empty shape data.
 */
#include "zarvo/geometry/serialization/xgm/XgmImporter.h"

#include <array>
#include <limits>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/base/io/Uri.h"
#include "zarvo/common/ContentTexts.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/serialization/xgm/RasterMeshChunkGroup.h"
#include "zarvo/geometry/serialization/xgm/VectorChunkGroup.h"
#include "zarvo/geometry/serialization/xgm/VectorMeshChunkGroup.h"
#include "zarvo/geometry/style/ILabelStyleManager.h"
#include "zarvo/geometry/style/IStyleManager.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::geometry::serialization::xgm {
namespace {

using base::container::ByteArray;

constexpr std::array kMagic{'X', 'G'};
/// The kind and the second spare byte, which a tile must hold after its magic and first spare
/// byte. A tile cut just before its coordinate type fails as any cut tile does.
constexpr std::uint32_t kHeaderTail = 2;

enum class TileKind : std::uint8_t { Vector = 10, VectorMesh = 20, RasterMesh = 30 };

ChunkOption describeTile(const view::IRenderView& view, const scene::TileKey& key,
                         std::string name) {
    const auto& tileSystem = view.getSceneManager()->getTerrain()->getTileSystem();
    const auto& level = tileSystem->getTileInfoPerLevel(key.level);
    const double scale = level.scale;
    const auto geometry = view.getGeometryManager();
    auto stylesSet = geometry->getStyleManager()->getStylesSet(name);
    auto labelStylesSet = geometry->getLabelStyleManager()->getStylesSet(name);
    // Half the tile's width is turned into the tile's own units: a tile size of 512 at scale 2
    // gives 128. A scale of 0 or less gives infinity, which sets no bound, instead of a division
    // by zero. The option keeps the view's address, so the view must outlive it.
    return {.scale = {scale, scale, 1},
            .halfExtent =
                scale > 0 ? level.tileSize * 0.5 / scale : std::numeric_limits<double>::infinity(),
            .position = tileSystem->getTileCenter(key),
            .tileKey = key,
            .name = std::move(name),
            .stylesSet = std::move(stylesSet),
            .labelStylesSet = std::move(labelStylesSet),
            .view = &view};
}

/// What a tile of a kind or coordinate type that this version does not know comes to.
std::shared_ptr<IShapeData> emptyTile() {
    return std::make_shared<VectorShapeData>();
}

template <template <class> class Group>
std::shared_ptr<IShapeData> readGroup(ByteArray& bytes, const ChunkOption& option) {
    switch (option.coordinateType) {
        case ValueType::Int8: return Group<char>(option).build(bytes);
        case ValueType::Int16: return Group<short>(option).build(bytes);
        case ValueType::Float32: return Group<float>(option).build(bytes);
        default: return emptyTile();
    }
}

}  // namespace

XgmImporter::XgmImporter(const view::IRenderView& view, const scene::TileKey& tileKey,
                         std::string name)
    : XgmImporter(describeTile(view, tileKey, std::move(name))) {}

XgmImporter::XgmImporter(ChunkOption option) : _option(std::move(option)) {}

std::string XgmImporter::toString() const {
    const auto [level, row, column] = _option.tileKey;
    // Level 3, row 5 and column 2 of "base" give "xgm tile base L:3, R:5, C:2".
    return "xgm tile " + _option.name + " L:" + std::to_string(level) +
           ", R:" + std::to_string(row) + ", C:" + std::to_string(column);
}

std::shared_ptr<IShapeData> XgmImporter::_doImport(ByteArray& bytes,
                                                   const std::shared_ptr<base::io::Uri>& address) {
    // Bytes of another format hold no tile, and are no damage to report.
    const bool isTile = bytes.read<std::array<char, 2>>() == kMagic;
    bytes.readBytes(1);
    // For bytes read from their start the position is 3 here, so fewer than 5 bytes count as no
    // tile.
    if (!isTile || bytes.getPosition() + kHeaderTail > bytes.getLength()) return nullptr;

    // The enum has a fixed underlying type, so any byte may be converted; an unknown kind matches
    // no case below and ends at `emptyTile`.
    const TileKind kind{bytes.readUint8()};
    bytes.readBytes(1);
    _option.coordinateType = ValueType{bytes.readUint8()};

    // A copy, because `texts` lives only as long as this call: stored in the member, its address
    // would dangle afterwards.
    ChunkOption option = _option;
    option.tileName = address ? "the tile " + address->getTextForLog() : toString();
    common::ContentTexts texts(option.tileName);
    option.texts = &texts;
    switch (kind) {
        case TileKind::Vector: return readGroup<VectorChunkGroupT>(bytes, option);
        case TileKind::VectorMesh: return readGroup<VectorMeshChunkGroupT>(bytes, option);
        case TileKind::RasterMesh:
            // Raster meshes are not read from 8-bit coordinates; such a tile comes out empty.
            if (option.coordinateType == ValueType::Int8) break;
            return readGroup<RasterMeshChunkGroupT>(bytes, option);
    }
    return emptyTile();
}

}  // namespace zarvo::geometry::serialization::xgm
