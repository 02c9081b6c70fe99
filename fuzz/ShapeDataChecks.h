/*
 * Walks imported shape data and aborts the process at the first record whose counts, ranges or
 * pointers do not fit together. The check overloads are picked by the argument's static type, so a
 * caller that holds a base pointer has to cast first. Each goes down to its buffer sets and hands
 * them to checkBufferSet, which bounds the counts before checkIndices reads any index bytes.
 * Nothing is changed or returned: coming back is the only sign that the tests passed.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/serialization/wgm/WgmShapeData.h"
#include "zarvo/geometry/serialization/xgm/BufferSet.h"
#include "zarvo/geometry/serialization/xgm/RasterMeshShapeData.h"
#include "zarvo/geometry/serialization/xgm/VectorMeshShapeData.h"
#include "zarvo/geometry/serialization/xgm/VectorShapeData.h"
#include "zarvo/graphics/buffer/VertexComponent.h"

// What an import hands the device must be safe to draw whatever the input was. These checks stop
// the fuzzer at the first record that breaks that, before the device or the picker reads it.
namespace zarvo::fuzz {

/// The most entries that a vertex or index buffer of 16-bit indices takes.
inline constexpr std::uint32_t kMaxBufferEntries = 65535;

// Aborting makes the fuzzer keep the input as a crash. stderr is unbuffered, so the message is out
// before abort, which need not flush streams.
[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "unsafe shape data: %s\n", what);
    std::abort();
}

// Unlike assert, this stays active under NDEBUG. The condition is evaluated before the call, so a
// pointer needs a require of its own ahead of the one that reads through it.
inline void require(bool holds, const char* what) {
    if (!holds) fail(what);
}

inline void requireRange(std::uint32_t offset, std::uint32_t length, std::uint32_t count,
                         const char* what) {
    require(offset + length <= count, what);
}

inline void checkIndices(const base::container::ByteArray& bytes, std::uint32_t indexCount,
                         std::uint32_t vertexCount) {
    // An index takes two bytes, so 3 indices need 6. The product is made in 64 bits so that a
    // large count cannot wrap to a small one, and the test has to precede the loop, which reads
    // that many bytes.
    require(std::uint64_t{indexCount} * 2 <= bytes.getLength(), "fewer index bytes than indices");
    for (std::uint32_t i = 0; i < indexCount; ++i) {
        std::uint16_t index = 0;
        // Copied with memcpy because the bytes need not be aligned for a 16-bit read.
        std::memcpy(&index, bytes.getBegin() + 2 * i, sizeof index);
        // With 4 vertices, 0 to 3 pass and 4 aborts; with no vertices, any index aborts.
        require(index < vertexCount, "an index names no vertex");
    }
}

inline void checkBufferSet(const geometry::serialization::xgm::BufferSet& set) {
    // The layout gives the vertex size used below, so it has to be there even for a set of no
    // vertices.
    require(set.vertexComponent != nullptr, "vertices without a layout");
    require(set.vertexCount <= kMaxBufferEntries, "more vertices than a buffer takes");
    require(set.indexCount <= kMaxBufferEntries, "more indices than a buffer takes");
    // 4 vertices of 20 bytes need 80 bytes; spare bytes at the end are accepted.
    require(std::uint64_t{set.vertexCount} * set.vertexComponent->getVertexSize() <=
                set.vertices->getLength(),
            "fewer vertex bytes than vertices");
    checkIndices(*set.indices, set.indexCount, set.vertexCount);
    for (const auto& range : set.renderables) {
        requireRange(range.indexOffset, range.indexLength, set.indexCount,
                     "a draw range past the indices");
    }
    for (const auto& entity : set.entities) {
        requireRange(entity.indexOffset, entity.indexLength, set.indexCount,
                     "an entity past the indices");
        require(entity.positions != nullptr, "an entity without positions");
        // These indices count into the entity's own positions, not into the set's vertices, so
        // they have a bound of their own.
        for (const std::uint16_t index : entity.indices) {
            require(index < entity.positions->size(), "an entity index names no position");
        }
    }
}

inline void check(const geometry::serialization::xgm::VectorShapeData& tile) {
    for (const auto& [name, batches] : tile.vectorData) {
        for (const auto& batch : batches) {
            require(batch->styles != nullptr, "a batch without styles");
            checkBufferSet(batch->bufferSet);
        }
    }
}

inline void check(const geometry::serialization::xgm::VectorMeshShapeData& tile) {
    for (const auto& [name, batches] : tile.meshes) {
        for (const auto& batch : batches) {
            require(batch->styles != nullptr, "a batch without styles");
            checkBufferSet(batch->mesh);
            checkBufferSet(batch->outline);
        }
    }
}

inline void check(const geometry::serialization::xgm::RasterMeshShapeData& tile) {
    for (const auto& [name, meshes] : tile.meshes) {
        for (const auto& mesh : meshes)
            checkBufferSet(mesh);
    }
    for (const auto& [id, texture] : tile.textures) {
        require(texture.image != nullptr, "a texture without an image");
    }
}

inline void check(const geometry::serialization::wgm::WgmShapeData& model) {
    for (const auto& geometry : model.geometries) {
        checkBufferSet(geometry.buffers);
        for (const auto& entity : geometry.entities) {
            requireRange(entity.range.offset, entity.range.length, geometry.buffers.indexCount,
                         "an entity past the indices");
        }
        for (const auto& range : geometry.renderables) {
            requireRange(range.range.offset, range.range.length, geometry.buffers.indexCount,
                         "a draw range past the indices");
            require(range.material <= model.materials.size(), "a material that is not there");
        }
    }
    for (const auto& material : model.materials) {
        for (const auto texture : material.textures) {
            // Texture numbers count from one here: with 2 textures, 1 and 2 pass, while 0 and 3
            // abort.
            require(texture >= 1 && texture <= model.textures.size(),
                    "a texture that is not there");
        }
    }
    for (const auto& texture : model.textures) {
        require(texture.image != nullptr, "a texture without an image");
    }
}

}  // namespace zarvo::fuzz
