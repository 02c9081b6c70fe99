#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "zarvo/base/object/IObject.h"
#include "zarvo/graphics/GraphicsTypes.h"
#include "zarvo/graphics/effect/EffectParameterType.h"

namespace zarvo::graphics::effect {

/// A uniform of a shader program whose name the engine knows. The program owns it.
class IEffectParameter : public virtual base::object::IObject {
public:
    [[nodiscard]] virtual EffectParameterType getId() const = 0;
    [[nodiscard]] virtual std::string_view getName() const = 0;
    [[nodiscard]] virtual UniformDataType getDataType() const = 0;
    /// Always 1: parameters cannot be arrays.
    [[nodiscard]] virtual int getCount() const = 0;
    /// The uniform's location in its program.
    [[nodiscard]] virtual std::uint32_t getHandle() const = 0;

    /// Overwrites the start of the 64-byte default value; more throws `std::runtime_error`.
    virtual void setDefaultValue(std::span<const std::byte> value) = 0;
    [[nodiscard]] virtual std::span<const std::byte> getDefaultValue() const = 0;

    /// Whether the pass that is drawing has sent a value that holds for all its renderables.
    [[nodiscard]] virtual bool isUpdated() const = 0;
    virtual void updated() = 0;
    virtual void reset() = 0;
};

}  // namespace zarvo::graphics::effect
