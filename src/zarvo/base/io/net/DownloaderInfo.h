#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zarvo::base::io::net {

/// How a download or a disk-cache delivery ended.
struct DownloaderInfo {
    static constexpr std::int32_t kCancelledBeforeStart = -1;
    static constexpr std::int32_t kDiskCache = 2;
    static constexpr std::int32_t kSuccess = 200;
    /// The message of a fresh copy from the disk cache.
    static constexpr std::string_view kDiskCacheMessage = "disk cache";
    /// The message of a stale copy that the server has confirmed as current.
    static constexpr std::string_view kConfirmedMessage = "update disk cache access time";

    /// One of the constants above, or the value of the system's error (0 when there is none).
    std::int32_t code = 0;
    /// "success", "disk cache", or the name of the step that failed.
    std::string message{};
    bool fromDiskCache = false;
    /// The system's words for the error, such as "Connection refused"; empty without one.
    std::string reason{};

    /// Whether the body is a stale copy from the disk cache, given in place of a download that
    /// failed.
    [[nodiscard]] bool isStandIn() const {
        return fromDiskCache && message != kDiskCacheMessage && message != kConfirmedMessage;
    }

    /// The reason follows from the code, so it does not count.
    bool operator==(const DownloaderInfo& other) const {
        return code == other.code && message == other.message &&
               fromDiskCache == other.fromDiskCache;
    }
};

}  // namespace zarvo::base::io::net
