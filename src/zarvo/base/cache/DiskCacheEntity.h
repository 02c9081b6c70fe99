#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "zarvo/base/cache/DiskCacheType.h"
#include "zarvo/base/container/ByteArray.h"

namespace zarvo::base::cache {

/// One row of the disk cache's index, as cleaning lists hold it.
struct DiskCacheEntity {
    std::string key{};
    std::string dir{};
    DiskCacheType type = DiskCacheType::Normal;
    std::uint64_t size = 0;
    std::int64_t atime = 0;
    std::int64_t ctime = 0;
    std::shared_ptr<container::ByteArray> data{};
    std::map<std::string, std::string> responseHeaders{};

    [[nodiscard]] bool isValid() const { return !key.empty() && data && data->getLength() > 0; }

    /// One "name: value" line for each header that has both.
    [[nodiscard]] std::string getResponseHeaderString() const;
    /// Replaces the headers with those of the text's complete lines, unless the text is empty.
    void setResponseHeaders(std::string_view text);
};

using DiskCacheEntityList = std::vector<DiskCacheEntity>;

}  // namespace zarvo::base::cache
