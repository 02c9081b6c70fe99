/*
 * Implements IMaterial on two small maps, one for textures and one for colours, which do not
 * affect each other. The getters of whole maps return references to the members, so a caller sees
 * later changes through them.
 */
#pragma once

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/graphics/material/IMaterial.h"

namespace zarvo::graphics::material {

/// Starts with no texture and an opaque white diffuse colour.
class Material : public base::object::ObjectBase<IMaterial> {
public:
    Material();

    void addTexture(texture::TextureLayer layer,
                    const std::shared_ptr<texture::ITexture>& texture) override;
    [[nodiscard]] const std::shared_ptr<texture::ITexture>& getTexture(
        texture::TextureLayer layer) const override;
    void removeTexture(texture::TextureLayer layer) override;
    [[nodiscard]] const Textures& getTextures() const override { return _textures; }

    void setParameter(MaterialType type, const Vector4f& value) override;
    [[nodiscard]] Vector4f getParameter(MaterialType type) const override;
    [[nodiscard]] const ParameterValues& getParameterValues() const override { return _values; }

    void reset() override;

private:
    // Emptied by reset(); each layer appears at most once.
    Textures _textures;
    // Holds the diffuse colour from construction on, and setParameter() overwrites.
    ParameterValues _values;
};

}  // namespace zarvo::graphics::material
