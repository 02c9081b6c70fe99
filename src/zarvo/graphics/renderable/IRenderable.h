#pragma once

#include <cstdint>
#include <memory>

#include "zarvo/base/object/IObject.h"
#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/graphics/GraphicsTypes.h"
#include "zarvo/graphics/buffer/VertexSemantic.h"
#include "zarvo/graphics/effect/EffectParameterType.h"
#include "zarvo/graphics/renderable/DrawnLevels.h"
#include "zarvo/graphics/renderable/IndexRange.h"
#include "zarvo/graphics/renderable/ShaderFeatures.h"
#include "zarvo/math/algebra/Matrix4.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::graphics::effect {
class ParameterValue;
}

namespace zarvo::graphics::renderable {

struct IndexChunks;

/// One draw call: a range of indices with its buffers, transform, material and shader parameters.
/// Used on the frame thread, or built elsewhere and handed over before it is drawn.
class IRenderable : public virtual base::object::IObject {
public:
    /// The first index to draw.
    virtual void setIndexOffset(std::uint32_t offset) = 0;
    [[nodiscard]] virtual std::uint32_t getIndexOffset() const = 0;

    /// How many indices to draw. Set the primitive type first: under line loops and triangle fans
    /// it throws `std::runtime_error`.
    virtual void setIndexLength(std::uint32_t length) = 0;
    [[nodiscard]] virtual std::uint32_t getIndexLength() const = 0;
    /// The polygons that the indices make under the primitive type; none under one it refuses.
    [[nodiscard]] virtual std::uint32_t getPolygonCount() const = 0;
    [[nodiscard]] IndexRange getIndexRange() const { return {getIndexOffset(), getIndexLength()}; }

    virtual void setPrimitiveType(PrimitiveType type) = 0;
    [[nodiscard]] virtual PrimitiveType getPrimitiveType() const = 0;

    /// The material that is replaced loses its textures, even if others still use it.
    virtual void setMaterial(const std::shared_ptr<material::IMaterial>& material) = 0;
    [[nodiscard]] virtual const std::shared_ptr<material::IMaterial>& getMaterial() const = 0;

    /// The mesh that owns this renderable.
    virtual void setMesh(const IMeshBuffers* mesh) = 0;
    [[nodiscard]] virtual const IMeshBuffers* getMesh() const = 0;

    [[nodiscard]] virtual const std::shared_ptr<buffer::IVertexBuffer>& getVertexBuffer(
        buffer::VertexSemantic semantic) const = 0;
    [[nodiscard]] virtual const std::shared_ptr<buffer::IIndexBuffer>& getIndexBuffer() const = 0;
    [[nodiscard]] virtual const Matrix4d& getModelTransform() const = 0;

    virtual void setParameter(effect::EffectParameterType type, const Vector4f& value) = 0;
    /// Zero for a parameter that was never set.
    [[nodiscard]] virtual Vector4f getParameter(effect::EffectParameterType type) const = 0;
    virtual void setMatrix(effect::EffectParameterType type, const Matrix4f& value) = 0;

    /// Finds the value that the renderable or its material holds for a shader.
    [[nodiscard]] virtual bool tryGetParameter(effect::EffectParameterType type,
                                               effect::ParameterValue& value) const = 0;

    /// The levels of the view at which the draw can show a pixel; a pass leaves it out at the
    /// others. Every level, unless set.
    virtual void setDrawnLevels(DrawnLevels levels) = 0;
    [[nodiscard]] virtual DrawnLevels getDrawnLevels() const = 0;

    /// What the draw needs of its shaders; a pass draws it with the variant of its shaders that
    /// leaves out only what it does not need. Everything, unless set.
    virtual void setShaderFeatures(ShaderFeatures features) = 0;
    [[nodiscard]] virtual ShaderFeatures getShaderFeatures() const = 0;

    /// The chunks of the index range with the space that each can reach, so that a pass draws only
    /// those that may be in view; null, as at first, to draw the whole range.
    virtual void setIndexChunks(std::shared_ptr<const IndexChunks> chunks) = 0;
    [[nodiscard]] virtual const std::shared_ptr<const IndexChunks>& getIndexChunks() const = 0;

    /// Drops the material's textures and the vector parameters.
    virtual void reset() = 0;
};

}  // namespace zarvo::graphics::renderable
