/*
 * Keeps a shader parameter's identity, default bytes and changed flag in a base class, to which a
 * final subclass adds the handle in a program. The default and the flag are independent:
 * `setDefaultValue` does not mark the parameter, so a caller that wants it marked calls `updated`
 * as well, and `reset` clears the mark but not the value.
 */
#pragma once

#include <array>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/graphics/effect/IEffectParameter.h"
#include "zarvo/graphics/effect/ParameterValue.h"

namespace zarvo::graphics::effect {

/// All of a parameter but its place in a program.
class EffectParameterBase : public base::object::ObjectBase<IEffectParameter> {
public:
    /// Throws `std::logic_error` unless `count` is 1.
    EffectParameterBase(EffectParameterType type, UniformDataType dataType, int count);

    [[nodiscard]] EffectParameterType getId() const override { return _type; }
    [[nodiscard]] std::string_view getName() const override;
    [[nodiscard]] UniformDataType getDataType() const override { return _dataType; }
    // Constant because the constructor throws for any other count.
    [[nodiscard]] int getCount() const override { return 1; }

    void setDefaultValue(std::span<const std::byte> value) override;
    [[nodiscard]] std::span<const std::byte> getDefaultValue() const override {
        // Spans the whole buffer, whatever length was last set: after a 4-byte value the bytes
        // behind it are zero or left from an earlier, longer one.
        return _defaultValue;
    }

    [[nodiscard]] bool isUpdated() const override { return _updated; }
    void updated() override { _updated = true; }
    void reset() override { _updated = false; }

private:
    EffectParameterType _type;
    UniformDataType _dataType;
    bool _updated = false;
    std::array<std::byte, ParameterValue::kMaxByteSize> _defaultValue{};
};

/// A uniform of an OpenGL ES program.
class EffectParameter final : public EffectParameterBase {
public:
    EffectParameter(EffectParameterType type, UniformDataType dataType, int count,
                    std::uint32_t handle)
        : EffectParameterBase(type, dataType, count), _handle(handle) {}

    [[nodiscard]] std::uint32_t getHandle() const override { return _handle; }
    void setHandle(std::uint32_t handle) { _handle = handle; }

private:
    std::uint32_t _handle;
};

}  // namespace zarvo::graphics::effect
