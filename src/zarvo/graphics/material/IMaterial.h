#pragma once

#include <cstdint>
#include <memory>

#include "zarvo/base/object/IObject.h"
#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/graphics/SmallMap.h"
#include "zarvo/graphics/texture/TextureLayer.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::graphics::material {

/// A colour of a material. The number is that of the effect parameter it feeds.
enum class MaterialType : std::int32_t {
    DiffuseColor = 1001,
    AmbientColor = 1002,
    SpecularColor = 1003,
};

/// The textures and colours of a renderable; several may share one. Used on the frame thread, or
/// built elsewhere and handed over before it is drawn.
class IMaterial : public virtual base::object::IObject {
public:
    using Textures = SmallMap<texture::TextureLayer, std::shared_ptr<texture::ITexture>>;
    using ParameterValues = SmallMap<MaterialType, Vector4f>;

    /// Throws `std::runtime_error` when the slot is taken.
    virtual void addTexture(texture::TextureLayer layer,
                            const std::shared_ptr<texture::ITexture>& texture) = 0;
    /// Empty when the slot holds none. The reference lasts until the textures next change.
    [[nodiscard]] virtual const std::shared_ptr<texture::ITexture>& getTexture(
        texture::TextureLayer layer) const = 0;
    virtual void removeTexture(texture::TextureLayer layer) = 0;
    [[nodiscard]] virtual const Textures& getTextures() const = 0;

    virtual void setParameter(MaterialType type, const Vector4f& value) = 0;
    /// Zero for a colour that was never set.
    [[nodiscard]] virtual Vector4f getParameter(MaterialType type) const = 0;
    [[nodiscard]] virtual const ParameterValues& getParameterValues() const = 0;

    /// Drops the textures; the colours stay.
    virtual void reset() = 0;
};

}  // namespace zarvo::graphics::material
