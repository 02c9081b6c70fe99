/*
 * Puts together the parameter that identifies the application to the servers, enciphered as a
 * whole.
 */
#include "zarvo/app/config/AppInfoQuery.h"

#include <chrono>

#include "zarvo/app/AppInfo.h"
#include "zarvo/base/LibName.h"
#include "zarvo/base/toolkit/BlowFish.h"

namespace zarvo::app::config {

std::string MakeAppInfoQuery(const AppInfo& info, std::string_view fields) {
    using namespace std::chrono;
    // Whole days since 1 January 1970 in UTC: 86,399 seconds after that midnight still count as
    // day 0, one more makes day 1.
    const auto today = duration_cast<days>(system_clock::now().time_since_epoch());

    std::string plain = "id=" + info.appId + "&key=" + info.appKey;
    plain += fields;
    plain += "&time=" + std::to_string(today.count());
    return "app_info=" + base::toolkit::BlowFish::Encode(plain, base::LibName);
}

}  // namespace zarvo::app::config
