/*
 * Turns a view description into the address of its configuration request. `getUri` joins the base
 * address, the application name, the view name and a query that identifies the application and the
 * device, with the system name and the https scheme supplied by the local helpers. Nothing is
 * cached, so each call reads the clock again for `t`.
 */
#include "zarvo/app/config/ViewInfoBase.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string_view>

#include "zarvo/app/AppInfo.h"
#include "zarvo/app/config/AppInfoQuery.h"
#include "zarvo/base/io/Uri.h"

namespace zarvo::app::config {
namespace {

std::string nameOf(OsType type) {
    switch (type) {
        case OsType::Ios: return "ios";
        case OsType::Android: return "android";
        case OsType::Osx: return "osx";
        case OsType::Windows: return "windows";
        default: return "unkown";  // As the server spells it.
    }
}

/// The request carries the application key, so it never goes out in the clear.
std::string secureAddress(const std::string& address) {
    constexpr std::string_view kPlain = "http://";
    const bool plain =
        address.size() >= kPlain.size() &&
        std::equal(kPlain.begin(), kPlain.end(), address.begin(), [](char scheme, char given) {
            return scheme == std::tolower(static_cast<unsigned char>(given));
        });
    return plain ? "https://" + address.substr(kPlain.size()) : address;
}

}  // namespace

base::io::Uri ViewInfoBase::getUri() const {
    using namespace std::chrono;
    const auto identity =
        MakeAppInfoQuery(_appInfo, "&os=" + _getOsTypeString() + "&sdk=" + _appInfo.libraryVersion +
                                       "&device=" + _appInfo.deviceModel);
    const auto now = duration_cast<seconds>(system_clock::now().time_since_epoch());

    return secureAddress(ConfigAddress(!_data.isService)) + _data.appName + "/" +
           _data.viewInfoName + "?" + identity + "&t=" + std::to_string(now.count());
}

const std::string& ViewInfoBase::ConfigAddress(bool dev) const {
    return dev ? _appInfo.developmentBaseUrl : _appInfo.serviceBaseUrl;
}

std::string ViewInfoBase::_getOsTypeString() const {
    return nameOf(_appInfo.osType) + "-" + _appInfo.osVersion;
}

}  // namespace zarvo::app::config
