#pragma once

#include <cstdint>
#include <memory>

#include "zarvo/base/container/ByteArray.h"

namespace zarvo::base::compression {

/// zlib and gzip streams in memory. Every failure gives an empty buffer, never null.
class Zip {
public:
    /// Bodies come from the network, so a stream that inflates to more than this is refused.
    static constexpr std::uint32_t kMaxInflatedLength = 256 * 1024 * 1024;

    /// Whether the buffer starts like a gzip or zlib stream. Strict on purpose, since a plain body
    /// that passed would be lost: fewer than 30 bytes, and the header 78 5E, do not count.
    [[nodiscard]] static bool CheckHeader(const container::ByteArray* data);

    // These consume `data` from its position, and leave the result's position at its end.
    [[nodiscard]] static std::shared_ptr<container::ByteArray> Compress(container::ByteArray* data,
                                                                        int level);
    /// A stream that inflates to more than `maxLength` bytes is refused once that much is out.
    [[nodiscard]] static std::shared_ptr<container::ByteArray> Uncompress(
        container::ByteArray* data, std::uint32_t maxLength = kMaxInflatedLength);

    /// Whether the stream inflates to more than `maxLength` bytes, found out without keeping
    /// them: to tell a stream past a limit from a broken one.
    [[nodiscard]] static bool InflatesPast(const container::ByteArray& data,
                                           std::uint32_t maxLength);
    /// The inflated bytes at position 0 if CheckHeader() accepts the buffer; otherwise `data`.
    [[nodiscard]] static std::shared_ptr<container::ByteArray> CheckAndUncompress(
        const std::shared_ptr<container::ByteArray>& data,
        std::uint32_t maxLength = kMaxInflatedLength);
};

}  // namespace zarvo::base::compression
