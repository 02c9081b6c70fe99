#pragma once

#include <string>
#include <string_view>

namespace zarvo::app {
struct AppInfo;
}

namespace zarvo::app::config {

/// The "app_info=..." parameter by which the servers know who asks. It enciphers the application's
/// id and key, then `fields` ("&name=value...", unescaped), then the number of the day.
[[nodiscard]] std::string MakeAppInfoQuery(const AppInfo& info, std::string_view fields);

}  // namespace zarvo::app::config
