#pragma once

#include <cstdint>
#include <string>

namespace zarvo::base::container {
class ByteArray;
}

namespace zarvo::geometry::serialization {

/// How a value is stored. Text is UTF-8 behind a 16-bit length.
enum class ValueType : std::uint16_t {
    Int8 = 1,
    Int16 = 2,
    Int32 = 3,
    Int64 = 4,
    Float32 = 5,
    Float64 = 6,
    Uint8 = 7,
    Uint16 = 8,
    Uint32 = 9,
    Uint64 = 10,
    Text = 11,
};

/// Reads values whose type the input itself names.
struct SearializationUtils {
    ValueType valueType{};

    /// Reads one value as a `float`, an `int` or a `std::string`, whatever it is stored as. For an
    /// `int`, integers keep their low 32 bits and fractions are truncated, saturating. An unknown
    /// type throws `std::runtime_error`: there is no telling where the next value starts.
    template <class T>
    T readValue(base::container::ByteArray& bytes) const;
};

/// Returns `value`, or throws `std::runtime_error` if it is infinite or not a number.
float requireFinite(float value);

}  // namespace zarvo::geometry::serialization
