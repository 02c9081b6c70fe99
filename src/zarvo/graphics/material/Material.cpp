/*
 * Stores a material's textures by layer and its colours by type, and answers a lookup that finds
 * nothing with an empty texture or a zero colour.
 */
#include "zarvo/graphics/material/Material.h"

#include <stdexcept>

namespace zarvo::graphics::material {

using texture::ITexture;
using texture::TextureLayer;

Material::Material() {
    _values.set(MaterialType::DiffuseColor, {1.0F, 1.0F, 1.0F, 1.0F});
}

void Material::addTexture(TextureLayer layer, const std::shared_ptr<ITexture>& texture) {
    // A texture is not replaced in place: call removeTexture() first, then add the new one.
    if (_textures.contains(layer)) throw std::runtime_error("exist texture already");
    _textures.set(layer, texture);
}

const std::shared_ptr<ITexture>& Material::getTexture(TextureLayer layer) const {
    // The result is a reference, so the empty pointer has to outlive the call.
    static const std::shared_ptr<ITexture> kNone;
    const auto* texture = _textures.find(layer);
    return texture ? *texture : kNone;
}

void Material::removeTexture(TextureLayer layer) {
    _textures.erase(layer);
}

void Material::setParameter(MaterialType type, const Vector4f& value) {
    _values.set(type, value);
}

Vector4f Material::getParameter(MaterialType type) const {
    const auto* value = _values.find(type);
    return value ? *value : Vector4f::Zero();
}

void Material::reset() {
    _textures.clear();
}

}  // namespace zarvo::graphics::material
