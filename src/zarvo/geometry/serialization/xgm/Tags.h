#pragma once

#include <cstdint>
#include <string>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/serialization/SearializationUtils.h"

namespace zarvo::geometry::serialization::xgm {

/// Walks a tag record: a count, then for each entry a key, a value type and the value.
/// `readEntry(key, SearializationUtils)` returns whether it has read the value; else it is skipped.
template <class EntryReader>
void readTagEntries(base::container::ByteArray& bytes, EntryReader readEntry) {
    for (int remaining = bytes.readUint8(); remaining > 0; --remaining) {
        const std::uint8_t key = bytes.readUint8();
        const SearializationUtils value{ValueType{bytes.readUint8()}};
        if (!readEntry(key, value)) value.readValue<int>(bytes);
    }
}

/// The tag of a line or an area.
struct VectorTag {
    void fromByteArray(base::container::ByteArray& bytes);

    float width = 0;
};

/// The tag of a label, or of a whole chunk of them.
struct LabelTag {
    void fromByteArray(base::container::ByteArray& bytes);

    std::string id{};
    std::string idType{};
    /// Degrees.
    float rotation = 0;
};

/// A tag of which no entry is used.
struct RasterMeshTag {
    void fromByteArray(base::container::ByteArray& bytes);
};

}  // namespace zarvo::geometry::serialization::xgm
