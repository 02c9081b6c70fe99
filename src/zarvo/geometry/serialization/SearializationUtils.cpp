/*
 * Turns a stored number or text into the type the caller asks for. readValue picks the read that
 * matches the stored type, which moves the array past just that value, and the helpers convert the
 * result.
 */
#include "zarvo/geometry/serialization/SearializationUtils.h"

#include <cmath>
#include <stdexcept>
#include <type_traits>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/common/StringUtils.h"
#include "zarvo/math/Scalar.h"

namespace zarvo::geometry::serialization {
namespace {

using common::StringUtils;

template <class T, class Number>
T fromNumber(Number value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return StringUtils::ToString(+value);  // promoted, or a byte would print as a character
    } else if constexpr (std::is_integral_v<T> && std::is_floating_point_v<Number>) {
        // A plain cast of a number beyond the range of T is undefined behaviour; here 1e12 read as
        // an `int` gives 2147483647.
        return math::saturatingCast<T>(value);
    } else {
        // Between integers the value wraps: a stored Uint32 of 4294967295 becomes -1 as an `int`.
        return static_cast<T>(value);
    }
}

template <class T>
T fromText(std::string text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else {
        // Numbers in text take the way of a Float64, so "2.7" read as an `int` gives 2.
        return fromNumber<T>(StringUtils::ToDouble(text));
    }
}

}  // namespace

template <class T>
T SearializationUtils::readValue(base::container::ByteArray& bytes) const {
    switch (valueType) {
        case ValueType::Int8: return fromNumber<T>(bytes.readInt8());
        case ValueType::Int16: return fromNumber<T>(bytes.readInt16());
        case ValueType::Int32: return fromNumber<T>(bytes.readInt32());
        case ValueType::Int64: return fromNumber<T>(bytes.readInt64());
        case ValueType::Float32: return fromNumber<T>(bytes.readFloat32());
        case ValueType::Float64: return fromNumber<T>(bytes.readFloat64());
        case ValueType::Uint8: return fromNumber<T>(bytes.readUint8());
        case ValueType::Uint16: return fromNumber<T>(bytes.readUint16());
        case ValueType::Uint32: return fromNumber<T>(bytes.readUint32());
        case ValueType::Uint64: return fromNumber<T>(bytes.readUint64());
        case ValueType::Text: return fromText<T>(bytes.readUTF8());
    }
    throw std::runtime_error("unknown value type " + std::to_string(static_cast<int>(valueType)));
}

// The template's body is visible in this file alone, so a further result type needs its own line
// here or it will not link.
template float SearializationUtils::readValue(base::container::ByteArray&) const;
template int SearializationUtils::readValue(base::container::ByteArray&) const;
template std::string SearializationUtils::readValue(base::container::ByteArray&) const;

float requireFinite(float value) {
    if (!std::isfinite(value)) throw std::runtime_error("a number is not finite");
    return value;
}

}  // namespace zarvo::geometry::serialization
