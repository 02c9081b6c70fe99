/*
 * Decodes attribute values from raw vertex bytes and builds the by-semantic lookup of a layout
 * from its attribute list.
 */
#include "zarvo/graphics/buffer/VertexComponent.h"

#include <utility>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/common/Log.h"

namespace zarvo::graphics::buffer {
namespace {

bool hasValidCount(const VertexAttribute& attribute) {
    return attribute.count >= 2 && attribute.count <= 4;
}

// A double holds each of these types exactly, 32-bit integers included.
double readComponent(base::container::ByteArray& bytes, DataType type) {
    switch (type) {
        case DataType::Int8: return bytes.readInt8();
        case DataType::Int16: return bytes.readInt16();
        case DataType::Int32: return bytes.readInt32();
        case DataType::Uint8: return bytes.readUint8();
        case DataType::Uint16: return bytes.readUint16();
        case DataType::Uint32: return bytes.readUint32();
        case DataType::Float32: return bytes.readFloat32();
    }
    return 0.0;
}

}  // namespace

void VertexAttribute::read(base::container::ByteArray& bytes, Vector4d& value) const {
    if (!hasValidCount(*this)) return;

    // The reads must run in this order, since each one moves the position to the next component.
    // With a count of 2, `z` and `w` keep the caller's values.
    value.x = readComponent(bytes, dataType);
    value.y = readComponent(bytes, dataType);
    if (count >= 3) value.z = readComponent(bytes, dataType);
    if (count == 4) value.w = readComponent(bytes, dataType);
}

VertexComponent::VertexComponent(std::uint32_t vertexSize, std::vector<VertexAttribute> attributes)
    : _attributes(std::move(attributes)), _vertexSize(vertexSize) {
    for (const VertexAttribute& attribute : _attributes) {
        if (!hasValidCount(attribute)) {
            common::log2Error(common::kCoreTag, "VertexAttribute element size < 2 error");
        }
        // An attribute with a bad count is stored all the same. When a semantic repeats, the last
        // one wins here, while `_attributes` keeps both.
        _bySemantic.at(static_cast<std::size_t>(attribute.semantic)) = attribute;
    }
}

}  // namespace zarvo::graphics::buffer
