#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "zarvo/base/container/ByteArray.h"

namespace zarvo::base::toolkit {

/// Base64 in the standard alphabet, without line breaks. Results are at position 0.
class Base64 {
public:
    /// The text followed by a zero byte, which the length counts.
    [[nodiscard]] static std::shared_ptr<container::ByteArray> Encode(std::string_view data);
    [[nodiscard]] static std::shared_ptr<container::ByteArray> Encode(const char* data, int length);

    /// Decodes up to the first zero byte and never fails: a character outside the alphabet counts
    /// as '/', and a short last group as padded. The capacity is three times the text's size.
    [[nodiscard]] static std::shared_ptr<container::ByteArray> Decode(std::string_view text);
    /// The same, from the buffer's position; the capacity is three times the buffer's length.
    [[nodiscard]] static std::shared_ptr<container::ByteArray> Decode(
        const container::ByteArray& text);
};

/// Writes the Base64 text of `data` and a zero byte into new storage, and returns its size.
std::size_t _base64enc(std::string_view data, std::unique_ptr<char[]>* out);

/// Decodes `text` up to its first zero byte into `out`, which has room for three bytes for every
/// four characters begun, and returns the number of bytes decoded.
std::size_t _base64dec(std::string_view text, char* out);

}  // namespace zarvo::base::toolkit
