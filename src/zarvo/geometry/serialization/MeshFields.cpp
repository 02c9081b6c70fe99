/*
 * Reads the fields of a mesh from a byte stream and throws at values that cannot be used. Each
 * reader starts at the stream's current position, so calls must follow the order of the data.
 * Blocks and images also draw on an ImportBudget that the caller passes in.
 */
#include "zarvo/geometry/serialization/MeshFields.h"

#include <cmath>
#include <stdexcept>

#include "zarvo/image/ImageData.h"
#include "zarvo/image/ImageDecoder.h"
#include "zarvo/image/PixelFormatConverter.h"

namespace zarvo::geometry::serialization {
namespace {

using base::container::ByteArray;

template <class Real>
Real readFinite(ByteArray& bytes) {
    const Real value = bytes.read<Real>();
    if (!std::isfinite(value)) throw std::runtime_error("a number is not finite");
    return value;
}

template <class Real>
math::algebra::Vector3T<Real, Real> readVector(ByteArray& bytes) {
    // Braces evaluate their elements from left to right, which keeps the three reads in stream
    // order; plain function arguments would not guarantee that.
    return {readFinite<Real>(bytes), readFinite<Real>(bytes), readFinite<Real>(bytes)};
}

}  // namespace

Placement Placement::Read(ByteArray& bytes) {
    const auto next = [&]() -> double { return readFinite<float>(bytes); };
    // Takes 64 bytes: two vectors of three doubles make 48, and four floats, widened to double,
    // make 16.
    return {.position = readVector<double>(bytes),
            .scale = readVector<double>(bytes),
            .orientation = {next(), next(), next(), next()}};
}

IndexRange IndexRange::Read(ByteArray& bytes) {
    return {.offset = bytes.readUint16(), .length = bytes.readUint16()};
}

void IndexRange::requireWithin(std::uint32_t indexCount) const {
    // Added in 32 bits, since 65535 + 2 = 65537 does not fit in 16. A range that ends exactly at
    // `indexCount` passes.
    if (std::uint32_t{offset} + length > indexCount) {
        throw std::out_of_range("a range reaches past the indices");
    }
}

Corners Corners::Read(ByteArray& bytes) {
    return {.min = readVector<float>(bytes), .max = readVector<float>(bytes)};
}

std::shared_ptr<ByteArray> readBlock(ByteArray& bytes, std::size_t length, ImportBudget& budget) {
    const auto block = bytes.readBytes(length);
    // Charged before the copy, so a block over the budget throws without being duplicated.
    budget.spend(length);
    return ByteArray::CopyOf(block);
}

std::shared_ptr<ByteArray> readIndexBlock(ByteArray& bytes, std::size_t length,
                                          std::uint32_t vertexCount, ImportBudget& budget) {
    auto block = readBlock(bytes, length, budget);
    while (block->getAvailLength() >= sizeof(std::uint16_t)) {
        // With 3 vertices, index 2 passes and 3 throws.
        if (block->readUint16() >= vertexCount) throw std::out_of_range("an index names no vertex");
    }
    // The check has read through the block, so it is rewound for the caller.
    block->setPosition(0);
    return block;
}

std::shared_ptr<image::ImageData> readImage(ByteArray& bytes, std::uint32_t length,
                                            ImportBudget& budget) {
    using image::ImageDecoder;

    if (length > bytes.getAvailLength()) throw std::out_of_range("buffer overflow");
    const image::ImageHeader header = ImageDecoder::decodeHeader(bytes, length);
    // Judged by the header alone, before an ImageData of that size is built.
    if (!ImageDecoder::IsWithin(header, {})) throw std::length_error("an image is too large");
    const auto image = std::make_shared<image::ImageData>(header);
    // Charges the decoded size, not `length`, as a small file can unpack to a large image.
    budget.spend(image->getLength());
    ImageDecoder::decode(image.get(), bytes, header.imageFormat, length);
    bytes.readBytes(length);
    return image::PixelFormatConverter::PackTo16Bits(image);
}

}  // namespace zarvo::geometry::serialization
