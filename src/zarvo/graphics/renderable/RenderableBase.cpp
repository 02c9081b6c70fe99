/*
 * Answers an effect's lookups by parameter type and derives the polygon count of a draw.
 * tryGetParameter picks the store from the type's group: textures and material colours come from
 * the material, vectors and scalars share one map, and matrices have their own. The count is
 * worked out from the primitive type and index length on each call, so it follows a change to
 * either.
 */
#include "zarvo/graphics/renderable/RenderableBase.h"

#include <optional>
#include <stdexcept>

#include "zarvo/graphics/effect/ParameterValue.h"
#include "zarvo/graphics/material/Material.h"
#include "zarvo/graphics/texture/ITexture.h"

namespace zarvo::graphics::renderable {

using effect::EffectParameterType;
using effect::ParameterValue;

namespace {

/// None for line loops and triangle fans, which the engine never draws.
std::optional<std::uint32_t> countPolygons(PrimitiveType type, std::uint32_t indexCount) {
    // Division drops an incomplete primitive: 7 indices make 2 triangles or 3 lines. The strip
    // cases test for short input first because the subtraction is unsigned: a triangle strip of 1
    // index gives 0, where 1 - 2 would wrap to 4294967295.
    switch (type) {
        case PrimitiveType::Points: return indexCount;
        case PrimitiveType::Lines: return indexCount / 2;
        case PrimitiveType::LineStrip: return indexCount < 1 ? 0 : indexCount - 1;
        case PrimitiveType::Triangles: return indexCount / 3;
        case PrimitiveType::TriangleStrip: return indexCount < 2 ? 0 : indexCount - 2;
        default: return std::nullopt;
    }
}

bool tryGetTexture(const material::IMaterial& material, EffectParameterType type,
                   ParameterValue& value) {
    // The cast relies on a texture's parameter type having the same number as its layer, so the
    // two enums must change together.
    const auto& texture = material.getTexture(static_cast<texture::TextureLayer>(type));
    if (!texture) return false;
    value.setTextureHandle(texture->getHandle());
    // A zero handle counts as no texture, but `value` has been written by then, so callers must go
    // by the result.
    return value.getTextureHandle() != 0;
}

bool tryGetColor(const material::IMaterial& material, EffectParameterType type,
                 ParameterValue& value) {
    const auto* color =
        material.getParameterValues().find(static_cast<material::MaterialType>(type));
    if (color) value.setVector(*color);
    return color != nullptr;
}

}  // namespace

RenderableBase::RenderableBase() : _material(std::make_shared<material::Material>()) {}

void RenderableBase::setIndexLength(std::uint32_t length) {
    // The length is checked against the primitive type of this moment, so the type has to be set
    // first. A type set later is not checked here; getPolygonCount then gives 0 if it has no
    // count.
    _indexLength = length;
    if (!countPolygons(_primitiveType, length)) throw std::runtime_error("not implemented.");
}

std::uint32_t RenderableBase::getPolygonCount() const {
    return countPolygons(_primitiveType, _indexLength).value_or(0);
}

void RenderableBase::setMaterial(const std::shared_ptr<material::IMaterial>& material) {
    // The outgoing material is reset for its other holders too, as it is shared. Setting the same
    // one again leaves its state alone.
    if (_material && _material != material) _material->reset();
    _material = material;
}

void RenderableBase::setParameter(EffectParameterType type, const Vector4f& value) {
    _vectors.set(type, value);
}

Vector4f RenderableBase::getParameter(EffectParameterType type) const {
    const auto* vector = _vectors.find(type);
    // A parameter that was never set reads as zero; only tryGetParameter tells the two apart.
    return vector ? *vector : Vector4f::Zero();
}

void RenderableBase::setMatrix(EffectParameterType type, const Matrix4f& value) {
    if (!_matrices) _matrices = std::make_unique<SmallMap<EffectParameterType, Matrix4f, 0>>();
    _matrices->set(type, value);
}

bool RenderableBase::tryGetParameter(EffectParameterType type, ParameterValue& value) const {
    using enum effect::EffectParameterGroup;
    switch (effect::groupOf(type)) {
        case Texture: return _material && tryGetTexture(*_material, type, value);
        case MaterialColor: return _material && tryGetColor(*_material, type, value);
        case Vector: {
            const auto* vector = _vectors.find(type);
            if (vector) value.setVector(*vector);
            return vector != nullptr;
        }
        case Scalar: {
            const auto* vector = _vectors.find(type);
            // Scalars are stored through setParameter as vectors, and only x counts: {2, 5, 0, 0}
            // gives 2.
            if (vector) value.setFloat(vector->x);
            return vector != nullptr;
        }
        case Matrix: {
            const auto* matrix = _matrices ? _matrices->find(type) : nullptr;
            if (matrix) value.setMatrix(*matrix);
            return matrix != nullptr;
        }
        default: return false;
    }
}

void RenderableBase::reset() {
    // The material stays attached. Matrices, index range, primitive type and shader features also
    // stay as they were set.
    if (_material) _material->reset();
    _vectors.clear();
}

}  // namespace zarvo::graphics::renderable
