/*
 * Keeps the state that every kind of renderable here shares, so that subclasses add only the mesh,
 * the buffers and the model transform. The material and index chunks are shared with whoever set
 * them, while vectors and matrices are held by value in maps. The setters are independent of one
 * another, except that the index length is checked against the primitive type.
 */
#pragma once

#include <memory>
#include <utility>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/graphics/SmallMap.h"
#include "zarvo/graphics/renderable/IRenderable.h"

namespace zarvo::graphics::renderable {

/// All of a renderable but where its buffers and transform come from. Starts as no triangles with
/// a new `Material`.
class RenderableBase : public base::object::ObjectBase<IRenderable> {
public:
    void setIndexOffset(std::uint32_t offset) override { _indexOffset = offset; }
    [[nodiscard]] std::uint32_t getIndexOffset() const override { return _indexOffset; }

    // Being final, it is sure to be the version that runs when a subclass constructor calls it.
    void setIndexLength(std::uint32_t length) final;
    [[nodiscard]] std::uint32_t getIndexLength() const override { return _indexLength; }
    [[nodiscard]] std::uint32_t getPolygonCount() const override;

    // Takes any type without a check; one that cannot be counted makes the next setIndexLength
    // throw.
    void setPrimitiveType(PrimitiveType type) override { _primitiveType = type; }
    [[nodiscard]] PrimitiveType getPrimitiveType() const override { return _primitiveType; }

    void setMaterial(const std::shared_ptr<material::IMaterial>& material) override;
    // The reference is to the member itself, so it shows the new material after setMaterial. Copy
    // the pointer to keep the old one.
    [[nodiscard]] const std::shared_ptr<material::IMaterial>& getMaterial() const override {
        return _material;
    }

    void setParameter(effect::EffectParameterType type, const Vector4f& value) override;
    [[nodiscard]] Vector4f getParameter(effect::EffectParameterType type) const override;
    void setMatrix(effect::EffectParameterType type, const Matrix4f& value) override;
    [[nodiscard]] bool tryGetParameter(effect::EffectParameterType type,
                                       effect::ParameterValue& value) const override;

    void setDrawnLevels(DrawnLevels levels) override { _drawnLevels = levels; }
    [[nodiscard]] DrawnLevels getDrawnLevels() const override { return _drawnLevels; }

    void setShaderFeatures(ShaderFeatures features) override { _shaderFeatures = features; }
    [[nodiscard]] ShaderFeatures getShaderFeatures() const override { return _shaderFeatures; }

    void setIndexChunks(std::shared_ptr<const IndexChunks> chunks) override {
        _indexChunks = std::move(chunks);
    }
    [[nodiscard]] const std::shared_ptr<const IndexChunks>& getIndexChunks() const override {
        return _indexChunks;
    }

    void reset() override;

protected:
    RenderableBase();

private:
    std::uint32_t _indexOffset = 0;
    std::uint32_t _indexLength = 0;
    // Triangles can be counted, so a subclass constructor may set the index length straight away.
    PrimitiveType _primitiveType = PrimitiveType::Triangles;
    ShaderFeatures _shaderFeatures = kAllShaderFeatures;
    DrawnLevels _drawnLevels = kEveryLevel;
    // Serves both the vector and the scalar groups.
    SmallMap<effect::EffectParameterType, Vector4f> _vectors;
    /// Null until a matrix is set: host shapes and tiles set none.
    std::unique_ptr<SmallMap<effect::EffectParameterType, Matrix4f, 0>> _matrices;
    // Set by the constructor, but setMaterial accepts null, so each use has to test it first.
    std::shared_ptr<material::IMaterial> _material;
    std::shared_ptr<const IndexChunks> _indexChunks;
};

}  // namespace zarvo::graphics::renderable
