/*
 * Reads a wgm file into a WgmShapeData: a magic, skipped header values, then chunks up to the end
 * of the input. ChunkReader goes by each chunk's 16-bit id and appends to the model's geometries,
 * materials and textures, whose positions in those lists are what references name. Entities and
 * renderables look up their geometry at once, so its mesh must come before them, while references
 * to materials and textures are checked after the last chunk. All blocks and images of a file draw
 * on one budget.
 */
#include "zarvo/geometry/serialization/wgm/WgmImporter.h"

#include <array>

#include "zarvo/geometry/serialization/wgm/WgmShapeData.h"
#include "zarvo/graphics/buffer/VertexComponent.h"
#include "zarvo/graphics/buffer/VertexComponentPreset.h"

namespace zarvo::geometry::serialization::wgm {
namespace {

using base::container::ByteArray;
using graphics::buffer::VertexComponentPreset;

constexpr std::array kMagic{'w', 'g', 'm', 'h'};
// The largest value that the 16-bit offset and length of an IndexRange can express.
constexpr std::uint32_t kMaxCount = 65535;

// Ids as they stand in the file, counting on from 1 to Renderable as 5, so a new one may only be
// added at the end.
enum class ChunkId : std::uint16_t { Mesh = 1, Entity, Material, Texture, Renderable };
enum class LayoutCode : std::uint16_t { Lit = 1, Textured = 2, Plain = 4 };
enum class Mode : std::uint16_t { Lines = 1, Triangles = 3 };

// Fields that mean nothing to this version.
constexpr std::size_t kHeaderValuesSize = 3 * sizeof(std::uint32_t);
constexpr std::size_t kSpareSize = sizeof(std::uint16_t);
constexpr std::size_t kMeshVectorsSize = 2 * 3 * sizeof(double);
constexpr std::size_t kMaterialParameterSize = sizeof(std::uint32_t) + sizeof(float);
constexpr std::size_t kTextureNameSize = 8;

const VertexComponentPreset::Layout& toLayout(LayoutCode code) {
    switch (code) {
        case LayoutCode::Lit: return VertexComponentPreset::GetPs4Nb4();
        case LayoutCode::Textured: return VertexComponentPreset::GetPs4Ts();
        case LayoutCode::Plain: return VertexComponentPreset::GetPs4();
    }
    throw std::runtime_error("Unkown semantic type");
}

graphics::PrimitiveType toPrimitiveType(Mode mode) {
    switch (mode) {
        case Mode::Lines: return graphics::PrimitiveType::Lines;
        case Mode::Triangles: return graphics::PrimitiveType::Triangles;
    }
    throw std::logic_error("Not support a mode yet..");
}

// References count from 1: with two records, 1 and 2 name records[0] and records[1], while 0 and 3
// throw. The result points into the vector, so it must not be kept once another record is added.
template <class Record>
Record& resolve(std::vector<Record>& records, Reference reference) {
    if (reference == 0 || reference > records.size()) {
        throw std::out_of_range("a reference names no chunk");
    }
    return records[reference - 1];
}

/// A geometry without indices draws nothing, whatever ranges the file gives it.
template <class Part>
void addPart(std::vector<Part>& parts, const Part& part, std::uint32_t indexCount) {
    if (indexCount == 0) return;
    part.range.requireWithin(indexCount);
    parts.push_back(part);
}

/// Reads the chunks of one file into a model.
class ChunkReader {
public:
    ChunkReader(ByteArray& bytes, WgmShapeData& model, bool retainTextureBytes)
        : _bytes(bytes), _model(model), _retainTextureBytes(retainTextureBytes) {}

    // Chunks carry no length, so each reader has to consume its chunk to the last byte. One field
    // too few or too many, and the next id would be taken from the middle of the data.
    void readAll() {
        while (_bytes.getAvailLength() > 0) {
            // Any other id has no body.
            switch (ChunkId{_bytes.readUint16()}) {
                case ChunkId::Mesh: _readMesh(); break;
                case ChunkId::Entity: _readEntities(); break;
                case ChunkId::Material: _readMaterial(); break;
                case ChunkId::Texture: _readTexture(); break;
                case ChunkId::Renderable: _readRenderable(); break;
            }
        }
        _checkReferences();
    }

private:
    void _readMesh() {
        _bytes.readBytes(kSpareSize);
        const auto& layout = toLayout(LayoutCode{_bytes.readUint16()});
        const std::uint16_t stride = _bytes.readUint16();
        const std::uint32_t vertexLength = _bytes.readUint32();
        const std::uint32_t indexLength = _bytes.readUint32();
        if (stride != layout->getVertexSize()) {
            throw std::runtime_error("the stride is not that of the layout");
        }
        // Bytes left over make no vertex: 100 bytes at a stride of 16 count as 6, and indices must
        // then lie below 6.
        const std::uint32_t vertexCount = vertexLength / stride;
        if (vertexCount > kMaxCount || indexLength / sizeof(std::uint16_t) > kMaxCount) {
            throw std::length_error("a geometry has too many vertices or indices");
        }

        _bytes.readBytes(kMeshVectorsSize);
        // The placement belongs to the model, not to the geometry, so in a file with several
        // meshes the last one decides.
        const Placement placement = Placement::Read(_bytes);
        _model.setPosition(placement.position);
        _model.setScale(placement.scale);
        _model.setOrientation(placement.orientation);

        auto vertices = readBlock(_bytes, vertexLength, _budget);
        auto indices = readIndexBlock(_bytes, indexLength, vertexCount, _budget);
        _model.geometries.push_back({{layout, std::move(vertices), std::move(indices)}});
    }

    void _readEntities() {
        VectorData& geometry = resolve(_model.geometries, _bytes.readUint16());
        _bytes.readBytes(kSpareSize);
        for (int remaining = _bytes.readUint16(); remaining > 0; --remaining) {
            // Braces evaluate from left to right, which keeps the reads in file order. Both happen
            // even if addPart then drops the entity, so the array stays in step.
            addPart(geometry.entities, {IndexRange::Read(_bytes), Corners::Read(_bytes)},
                    geometry.buffers.indexCount);
            _bytes.readBytes(_bytes.readUint16());  // The author's own data.
        }
    }

    void _readMaterial() {
        // Added even if it lists no textures, since later materials are numbered by their
        // position.
        MaterialData& material = _model.materials.emplace_back();
        _bytes.readBytes(kSpareSize);
        // An entry takes 8 bytes, so 3 parameters skip 24.
        _bytes.readBytes(_bytes.readUint16() * kMaterialParameterSize);
        for (int remaining = _bytes.readUint16(); remaining > 0; --remaining) {
            _bytes.readBytes(kSpareSize);
            material.textures.push_back(_bytes.readUint16());
        }
    }

    void _readTexture() {
        TextureData& texture = _model.textures.emplace_back();
        _bytes.readBytes(kSpareSize + kTextureNameSize);
        texture.id = _bytes.readInt16();
        const std::uint32_t length = _bytes.readUint32();
        // Taken before readImage moves the array past the file; afterwards the start would be lost
        // to the copy below.
        const std::uint8_t* const file = _bytes.getConstBuffer();
        texture.image = readImage(_bytes, length, _budget);
        if (_retainTextureBytes) texture.encodedBytes = ByteArray::CopyOf(std::span(file, length));
    }

    void _readRenderable() {
        VectorData& geometry = resolve(_model.geometries, _bytes.readUint16());
        // Kept as a number for now, because the material's chunk may still follow.
        const Reference material = _bytes.readUint16();
        const auto primitiveType = toPrimitiveType(Mode{_bytes.readUint16()});
        addPart(geometry.renderables, {IndexRange::Read(_bytes), material, primitiveType},
                geometry.buffers.indexCount);
    }

    /// Materials and textures may stand anywhere in the file, so this has to wait for its end.
    void _checkReferences() const {
        for (const VectorData& geometry : _model.geometries) {
            for (const RenderableData& renderable : geometry.renderables) {
                // Drawing without a material is allowed, so this value must not reach resolve.
                if (renderable.material == RenderableData::kNoMaterial) continue;
                resolve(_model.materials, renderable.material);
            }
        }
        for (const MaterialData& material : _model.materials) {
            for (const Reference texture : material.textures) {
                resolve(_model.textures, texture);
            }
        }
    }

    ByteArray& _bytes;
    WgmShapeData& _model;
    const bool _retainTextureBytes;
    ImportBudget _budget;
};

}  // namespace

std::shared_ptr<IShapeData> WgmImporter::_doImport(ByteArray& bytes,
                                                   const std::shared_ptr<base::io::Uri>&) {
    auto model = std::make_shared<WgmShapeData>();
    const auto magic = bytes.read<std::array<char, 4>>();
    bytes.readBytes(kHeaderValuesSize);
    // Input with another magic is no error: it gives a model without geometries, materials or
    // textures.
    if (magic == kMagic) ChunkReader(bytes, *model, _retainTextureBytes).readAll();
    return model;
}

}  // namespace zarvo::geometry::serialization::wgm
