#pragma once

#include <string>

namespace zarvo::base::io::net {
struct DownloaderInfo;
}

namespace zarvo::app::config {

/// A line for the log that says why a view configuration did not come from `address` (which must
/// hold no credential), and what the host can do about it. `development` tells which of the
/// host's addresses it is.
[[nodiscard]] std::string DescribeFetchFailure(const base::io::net::DownloaderInfo& info,
                                               const std::string& address, bool development);

}  // namespace zarvo::app::config
