/*
 * Restricts parameters to single values and bounds the default value copied into a fixed buffer.
 */
#include "zarvo/graphics/effect/EffectParameter.h"

#include <algorithm>
#include <stdexcept>

namespace zarvo::graphics::effect {

EffectParameterBase::EffectParameterBase(EffectParameterType type, UniformDataType dataType,
                                         int count)
    : _type(type), _dataType(dataType) {
    if (count != 1) throw std::logic_error("shader parameter array is not supported.");
}

std::string_view EffectParameterBase::getName() const {
    return EffectParameterTypeToString(_type);
}

void EffectParameterBase::setDefaultValue(std::span<const std::byte> value) {
    // Checked before the copy, so an oversized value leaves the old default whole; a shorter one
    // replaces only the leading bytes.
    if (value.size() > _defaultValue.size()) throw std::runtime_error("param buffer overflow");
    std::ranges::copy(value, _defaultValue.begin());
}

}  // namespace zarvo::graphics::effect
