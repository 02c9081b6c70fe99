/*
 * Picks the entries with known keys out of tag records and stores them in the tag's fields. Each
 * reader hands readTagEntries a callback that returns true only once it has consumed the value; on
 * false the value is read and dropped there, which keeps the stream in step.
 */
#include "zarvo/geometry/serialization/xgm/Tags.h"

namespace zarvo::geometry::serialization::xgm {
namespace {

constexpr std::uint8_t kIdTypeKey = 1;
constexpr std::uint8_t kIdKey = 2;
constexpr std::uint8_t kRotationKey = 3;
constexpr std::uint8_t kWidthKey = 4;

}  // namespace

// Without a width entry the field keeps its value; of two such entries the last wins.
void VectorTag::fromByteArray(base::container::ByteArray& bytes) {
    readTagEntries(bytes, [&](std::uint8_t key, SearializationUtils value) {
        if (key != kWidthKey) return false;
        width = requireFinite(value.readValue<float>(bytes));
        return true;
    });
}

void LabelTag::fromByteArray(base::container::ByteArray& bytes) {
    readTagEntries(bytes, [&](std::uint8_t key, SearializationUtils value) {
        switch (key) {
            case kIdTypeKey: idType = value.readValue<std::string>(bytes); return true;
            case kIdKey: id = value.readValue<std::string>(bytes); return true;
            case kRotationKey: rotation = requireFinite(value.readValue<float>(bytes)); return true;
            default: return false;
        }
    });
}

// Refusing every key moves the stream past the whole record.
void RasterMeshTag::fromByteArray(base::container::ByteArray& bytes) {
    readTagEntries(bytes, [](std::uint8_t, SearializationUtils) { return false; });
}

}  // namespace zarvo::geometry::serialization::xgm
