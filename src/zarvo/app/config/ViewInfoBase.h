#pragma once

#include <string>
#include <utility>

#include "zarvo/app/config/IViewInfo.h"
#include "zarvo/base/object/ObjectBase.h"

namespace zarvo::app {
struct AppInfo;
}

namespace zarvo::app::config {

/// Builds the configuration request, which is the same for every kind of view.
class ViewInfoBase : public base::object::ObjectBase<IViewInfo> {
public:
    /// `appInfo` must outlive the description.
    ViewInfoBase(ViewInfoData data, const AppInfo& appInfo)
        : _data(std::move(data)), _appInfo(appInfo) {}

    base::io::Uri getUri() const override;
    const ViewInfoData& getData() const override { return _data; }

    /// The base address of the development or of the service server.
    [[nodiscard]] const std::string& ConfigAddress(bool dev) const;

private:
    [[nodiscard]] std::string _getOsTypeString() const;

    ViewInfoData _data;
    const AppInfo& _appInfo;
};

}  // namespace zarvo::app::config
