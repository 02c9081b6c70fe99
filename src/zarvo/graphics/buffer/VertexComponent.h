#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/graphics/GraphicsTypes.h"
#include "zarvo/graphics/buffer/VertexSemantic.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::graphics::buffer {

/// Where one attribute lies in a vertex. The default is the attribute that a layout lacks.
struct VertexAttribute {
    VertexSemantic semantic = VertexSemantic::None;
    /// Components: 2, 3 or 4.
    std::uint32_t count = 0;
    /// Bytes from one vertex to the next.
    std::uint32_t stride = 0;
    /// Bytes from the start of the vertex.
    std::uint32_t offset = 0;
    DataType dataType = DataType::Float32;

    /// Bytes of one component.
    [[nodiscard]] constexpr std::uint32_t getComponentWidth() const { return byteSizeOf(dataType); }

    /// Reads one value at the position of `bytes`, which the caller has moved to the attribute,
    /// into the first `count` components of `value`. Integers are not normalised.
    void read(base::container::ByteArray& bytes, Vector4d& value) const;

    bool operator==(const VertexAttribute&) const = default;
};

/// A vertex layout. Immutable, and shared by every buffer and mesh that uses it; take one from
/// `VertexComponentPreset`.
class VertexComponent {
public:
    using AttributeArray = std::array<VertexAttribute, kVertexSemanticCount>;

    VertexComponent(std::uint32_t vertexSize, std::vector<VertexAttribute> attributes);

    /// Bytes of one vertex, gaps included.
    [[nodiscard]] std::uint32_t getVertexSize() const { return _vertexSize; }

    /// The default attribute when the layout lacks `semantic`.
    [[nodiscard]] const VertexAttribute& getVertexAttribute(VertexSemantic semantic) const {
        return _bySemantic.at(static_cast<std::size_t>(semantic));
    }

    /// In the order given at construction.
    [[nodiscard]] const std::vector<VertexAttribute>& getVertexAttributes() const {
        return _attributes;
    }

    /// Indexed by semantic.
    [[nodiscard]] const AttributeArray& getVertexAttributeArray() const { return _bySemantic; }

private:
    std::vector<VertexAttribute> _attributes;
    AttributeArray _bySemantic;
    std::uint32_t _vertexSize;
};

}  // namespace zarvo::graphics::buffer
