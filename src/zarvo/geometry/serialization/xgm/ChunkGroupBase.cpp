#include "zarvo/geometry/serialization/xgm/ChunkGroupBase.h"

#include <mutex>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/serialization/xgm/ChunkFields.h"
#include "zarvo/geometry/style/IStylesSet.h"

namespace zarvo::geometry::serialization::xgm {

std::shared_ptr<IShapeData> ChunkGroupBase::build(base::container::ByteArray& bytes) {
    const std::uint16_t count = bytes.readUint16();

    // The engine thread may release the set at any time; the lock makes it wait for this tile.
    const std::lock_guard lock(*_option.stylesSet);
    const bool placed = _readChunks(bytes, count);

    auto shapeData = _buildShapeData();
    if (!placed) return shapeData;
    shapeData->setPosition(_option.position);
    shapeData->setScale(_option.scale);
    shapeData->setOrientation(_option.orientation);
    return shapeData;
}

bool ChunkGroupBase::_readChunks(base::container::ByteArray& bytes, std::uint16_t count) {
    const bool hasStyles = _option.stylesSet->isValid();
    for (int i = 0; i < count; ++i) {
        const auto chunk = _createChunk(ChunkType{bytes.readUint16()});
        // The length serves only to skip a body: one that is read ends where its reader stops.
        const std::uint32_t length = bytes.readUint32();
        const std::uint32_t start = bytes.getPosition();
        if (chunk && hasStyles) {
            try {
                chunk->fromByteArray(bytes, *_option.stylesSet);
            } catch (const ChunkNameNotUtf8&) {
                bytes.setPosition(start);
                bytes.readBytes(length);
            }
        } else {
            bytes.readBytes(length);
        }
    }
    return true;
}

}  // namespace zarvo::geometry::serialization::xgm
