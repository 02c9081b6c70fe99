#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zarvo::sample {

using Bytes = std::vector<std::uint8_t>;

/// Appends the fields of the binary tile formats: little-endian and without padding.
class ByteWriter {
public:
    /// Writes `value` as a `Field`, which the caller names: `put<std::uint16_t>(style)`.
    template <class Field>
    ByteWriter& put(std::type_identity_t<Field> value) {
        static_assert(std::is_arithmetic_v<Field> && std::endian::native == std::endian::little);
        return putBytes({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
    }

    /// Writes a count or length. Throws `std::length_error` if the field is too narrow for it.
    template <class Field>
    ByteWriter& putCount(std::size_t count) {
        if (!std::in_range<Field>(count)) throw std::length_error("count does not fit its field");
        return put<Field>(static_cast<Field>(count));
    }

    /// Writes a 16-bit byte length and then the text.
    ByteWriter& putText(std::string_view text) {
        putCount<std::uint16_t>(text.size());
        return putBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    }

    ByteWriter& putBytes(std::span<const std::uint8_t> bytes) {
        for (const std::uint8_t byte : bytes) {
            _bytes.push_back(byte);
        }
        return *this;
    }

    [[nodiscard]] const Bytes& bytes() const { return _bytes; }

private:
    Bytes _bytes;
};

}  // namespace zarvo::sample
