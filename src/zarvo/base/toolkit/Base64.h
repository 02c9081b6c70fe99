#pragma once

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
    /// as '/', and a short last group as padded.
    [[nodiscard]] static std::shared_ptr<container::ByteArray> Decode(std::string_view text);
    /// The same, from the buffer's position.
    [[nodiscard]] static std::shared_ptr<container::ByteArray> Decode(
        const container::ByteArray& text);
};

}  // namespace zarvo::base::toolkit
