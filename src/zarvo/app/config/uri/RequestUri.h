#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "zarvo/app/config/uri/UriData.h"
#include "zarvo/base/object/ObjectBase.h"

namespace zarvo::app::config::uri {

struct RequestUriFuncData {
    /// One template per server.
    std::vector<std::string> uris{};
    std::uint32_t placeholderIndex = 0;
    /// Filled by whoever makes the request.
    std::unordered_map<std::string, std::string> params{};
};

/// The address of a one-off request, such as a panorama search. Its record is rebuilt in place, so
/// whoever holds it sees every update. Frame thread only.
class RequestUri final : public base::object::ObjectBase<base::object::IObject> {
public:
    [[nodiscard]] const std::shared_ptr<RequestUriFuncData>& getRequestUriFuncData() const {
        return _funcData;
    }

    [[nodiscard]] const UriData& getData() const { return _data; }

    /// Also forgets the parameters.
    void setData(const UriData& data) {
        _data = data;
        *_funcData = {.uris = data.getShards(), .placeholderIndex = data.placeholderIndex};
    }

private:
    UriData _data;
    std::shared_ptr<RequestUriFuncData> _funcData = std::make_shared<RequestUriFuncData>();
};

}  // namespace zarvo::app::config::uri
