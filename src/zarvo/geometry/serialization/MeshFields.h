#pragma once

#include <cstdint>
#include <memory>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/serialization/ImportBudget.h"
#include "zarvo/math/algebra/Quaternion.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::image {
class ImageData;
}

// The fields that raster-mesh tiles and models store alike. Both hold meshes that go to the device
// as they are, so everything here throws at input that could not safely be drawn.
namespace zarvo::geometry::serialization {

/// Where a mesh lies in the world.
struct Placement {
    static Placement Read(base::container::ByteArray& bytes);

    Vector3d position{};
    Vector3d scale{};
    Quaterniond orientation{};
};

/// A run of a mesh's indices.
struct IndexRange {
    static IndexRange Read(base::container::ByteArray& bytes);

    void requireWithin(std::uint32_t indexCount) const;

    std::uint16_t offset = 0;
    std::uint16_t length = 0;
};

/// The lower and the upper corner of a box.
struct Corners {
    static Corners Read(base::container::ByteArray& bytes);

    Vector3f min{};
    Vector3f max{};
};

/// A copy of the next `length` bytes.
[[nodiscard]] std::shared_ptr<base::container::ByteArray> readBlock(
    base::container::ByteArray& bytes, std::size_t length, ImportBudget& budget);

/// The same for a block of 16-bit indices, which must all lie below `vertexCount`.
[[nodiscard]] std::shared_ptr<base::container::ByteArray> readIndexBlock(
    base::container::ByteArray& bytes, std::size_t length, std::uint32_t vertexCount,
    ImportBudget& budget);

/// Decodes the image file in the next `length` bytes, and packs its colours to 16 bits. A file with
/// a sound header and damaged pixels gives a blank image.
[[nodiscard]] std::shared_ptr<image::ImageData> readImage(base::container::ByteArray& bytes,
                                                          std::uint32_t length,
                                                          ImportBudget& budget);

}  // namespace zarvo::geometry::serialization
