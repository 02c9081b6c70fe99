/*
 * Records a cached body's length and CRC-32 in sign(), compares them again in matchesData(), and
 * separately inflates the body for readers.
 */
#include "zarvo/base/cache/DiskCacheItem.h"

#include <zlib.h>

#include "zarvo/base/compression/Zip.h"

namespace zarvo::base::cache {
namespace {

std::uint32_t ChecksumOf(const container::ByteArray& data) {
    return static_cast<std::uint32_t>(crc32(0, data.getBegin(), data.getLength()));
}

}  // namespace

void DiskCacheItem::sign() {
    size = data ? data->getLength() : 0;
    checksum = data ? ChecksumOf(*data) : 0;
}

bool DiskCacheItem::matchesData() const {
    if (!data) return false;
    // An unknown size passes unchecked. Otherwise the lengths are compared first, which spares the
    // checksum when they differ.
    return size == 0 || (data->getLength() == size && ChecksumOf(*data) == checksum);
}

std::shared_ptr<container::ByteArray> DiskCacheItem::inflatedData(std::uint32_t maxLength) const {
    using compression::Zip;
    if (!data) return nullptr;
    auto inflated =
        Zip::CheckAndUncompress(data, maxLength != 0 ? maxLength : Zip::kMaxInflatedLength);
    // Zip returns the same pointer for a body it does not recognise as compressed, so an empty
    // plain body is not mistaken for a failure.
    const bool failed = inflated != data && inflated->getLength() == 0;
    return failed ? nullptr : inflated;
}

}  // namespace zarvo::base::cache
