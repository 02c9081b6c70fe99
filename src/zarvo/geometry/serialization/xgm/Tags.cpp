#include "zarvo/geometry/serialization/xgm/Tags.h"

namespace zarvo::geometry::serialization::xgm {
namespace {

constexpr std::uint8_t kWidthKey = 4;

}  // namespace

void VectorTag::fromByteArray(base::container::ByteArray& bytes) {
    readTagEntries(bytes, [&](std::uint8_t key, SearializationUtils value) {
        if (key != kWidthKey) return false;
        width = requireFinite(value.readValue<float>(bytes));
        return true;
    });
}

void RasterMeshTag::fromByteArray(base::container::ByteArray& bytes) {
    readTagEntries(bytes, [](std::uint8_t, SearializationUtils) { return false; });
}

}  // namespace zarvo::geometry::serialization::xgm
