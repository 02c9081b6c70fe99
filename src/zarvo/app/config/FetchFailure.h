#pragma once

#include <string>

namespace zarvo::base::io::net {
struct DownloaderInfo;
}

namespace zarvo::app::config {

/// A line for the log that says why a view configuration did not come from `address` (which must
/// hold no credential), and what the host can do about it. The address is the host's base address
/// followed by `viewPath`. `development` tells which of the host's addresses it is.
[[nodiscard]] std::string DescribeFetchFailure(const base::io::net::DownloaderInfo& info,
                                               const std::string& address,
                                               const std::string& viewPath, bool development);

/// A line for the log that says that the copy of a view configuration cached earlier stands in for
/// the one that `server` (scheme, host and port) could not give now, and why.
[[nodiscard]] std::string DescribeStandIn(const base::io::net::DownloaderInfo& info,
                                          const std::string& server, const std::string& viewPath);

}  // namespace zarvo::app::config
