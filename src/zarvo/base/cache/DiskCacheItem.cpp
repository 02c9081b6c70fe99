#include "zarvo/base/cache/DiskCacheItem.h"

#include "zarvo/base/compression/Zip.h"

namespace zarvo::base::cache {

std::shared_ptr<container::ByteArray> DiskCacheItem::inflatedData() const {
    if (!data) return nullptr;
    auto inflated = compression::Zip::CheckAndUncompress(data);
    const bool failed = inflated != data && inflated->getLength() == 0;
    return failed ? nullptr : inflated;
}

}  // namespace zarvo::base::cache
