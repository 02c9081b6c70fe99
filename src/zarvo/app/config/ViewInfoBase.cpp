#include "zarvo/app/config/ViewInfoBase.h"

#include <chrono>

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

}  // namespace

base::io::Uri ViewInfoBase::getUri() const {
    using namespace std::chrono;
    const auto identity =
        MakeAppInfoQuery(_appInfo, "&os=" + _getOsTypeString() + "&sdk=" + _appInfo.libraryVersion +
                                       "&device=" + _appInfo.deviceModel);
    const auto now = duration_cast<seconds>(system_clock::now().time_since_epoch());

    return ConfigAddress(!_data.isService) + _data.appName + "/" + _data.viewInfoName + "?" +
           identity + "&t=" + std::to_string(now.count());
}

const std::string& ViewInfoBase::ConfigAddress(bool dev) const {
    return dev ? _appInfo.developmentBaseUrl : _appInfo.serviceBaseUrl;
}

std::string ViewInfoBase::_getOsTypeString() const {
    return nameOf(_appInfo.osType) + "-" + _appInfo.osVersion;
}

}  // namespace zarvo::app::config
