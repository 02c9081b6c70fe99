/*
 * Turns the packed bytes of a buffer set back into typed vertices and indices, recording a test
 * failure where counts, index range or the first renderable disagree, and sums the area of indexed
 * triangles through a caller's lookup.
 */
#pragma once

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/buffer/IndexedVertices.h"
#include "zarvo/geometry/serialization/xgm/BufferSet.h"

namespace zarvo::test {

template <class Record>
std::vector<Record> recordsOf(const base::container::ByteArray& bytes) {
    std::vector<Record> records(bytes.getLength() / sizeof(Record));
    // An empty array is skipped, as memcpy must not be given a null pointer even for zero bytes.
    if (!records.empty()) std::memcpy(records.data(), bytes.getBegin(), bytes.getLength());
    return records;
}

/// Reads a buffer set back, and checks that the device could draw all of it safely.
template <class Vertex>
geometry::buffer::IndexedVertices<Vertex> unpack(
    const geometry::serialization::xgm::BufferSet& set) {
    geometry::buffer::IndexedVertices<Vertex> result{recordsOf<Vertex>(*set.vertices),
                                                     recordsOf<std::uint16_t>(*set.indices)};
    EXPECT_EQ(result.vertices.size(), set.vertexCount);
    EXPECT_EQ(result.indices.size(), set.indexCount);
    EXPECT_LE(set.vertexCount, 65534u);
    EXPECT_EQ(set.renderables.at(0).indexLength, set.indexCount);
    // max() needs at least one element, so a set without indices skips the range check.
    if (!result.indices.empty()) {
        EXPECT_LT(std::ranges::max(result.indices), set.vertexCount);
    }
    return result;
}

/// Overlapping triangles count twice. `positionOf` gives the point of an index.
template <class PositionOf>
double areaOfTriangles(std::span<const std::uint16_t> indices, PositionOf positionOf) {
    double sum = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto a = positionOf(indices[i]);
        const auto b = positionOf(indices[i + 1]);
        const auto c = positionOf(indices[i + 2]);
        const double ax = a.x, ay = a.y;
        // Half the cross product of two edges; the absolute value makes the winding irrelevant.
        // Corners (0,0), (4,0) and (0,3) give |4*3 - 0*0| / 2 = 6.
        sum += std::abs((b.x - ax) * (c.y - ay) - (c.x - ax) * (b.y - ay)) / 2;
    }
    return sum;
}

}  // namespace zarvo::test
