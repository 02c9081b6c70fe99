#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zarvo::base::io {
class Uri;
}
namespace zarvo::base::io::net {
struct DownloaderInfo;
}

namespace zarvo::content {

/// Tells a content author which address failed and why: one error line for each address, however
/// often its load is tried again. Shared by every content manager and reader; any thread.
class FailedLoadLog {
public:
    /// Keeps the log bounded over a long session; past it, addresses may be reported again.
    static constexpr std::size_t kRememberedAddresses = 4096;

    /// Logs "cannot load <address>: <cause>" unless the address was reported already. The address
    /// is shown whole up to its "app_info", which would give away the application's credential.
    static void Report(const base::io::Uri& address, std::string_view cause);

    /// For an address reported by `Report` whose content came after all: logs "loaded <address>
    /// again" and counts it no longer as failed, so that a later failure is told again.
    static void ReportReturn(const base::io::Uri& address);

    /// For a document that is damaged but gave something, which is no failed load: logs the
    /// warning "loaded only part of <address>: <cause>; kept <kept>" once for each address, and
    /// counts nothing. A document that gave nothing is a failure, for `Report`.
    static void ReportPartial(const base::io::Uri& address, std::string_view cause,
                              std::string_view kept);

    /// The addresses reported after the first `since` of this process, counted, with the first of
    /// them: for a host that must tell a whole picture from one with holes.
    struct Reports {
        std::size_t count = 0;
        std::string first;  ///< Empty when there are none, or when too many came before it.
    };
    [[nodiscard]] static Reports ReportedSince(std::size_t since);

    /// Why a download ended without a body, in words; `timeout` in milliseconds.
    [[nodiscard]] static std::string DescribeDownloadFailure(
        const base::io::net::DownloaderInfo& info, std::uint32_t timeout);
};

}  // namespace zarvo::content
