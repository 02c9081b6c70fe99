/*
 * Checks the wgm importer against a small model written out byte by byte, and against files made
 * by WgmEncoder once the encoder has been shown to produce those same bytes. Most tests change a
 * few bytes of the model at a known offset and look at the outcome. A file that cannot be drawn
 * gives no shape data and logs the reason, while data that is merely unknown is passed over.
 */
#include <gtest/gtest.h>

#include "sample/tile/WgmEncoder.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pixels.h"
#include "zarvo/geometry/serialization/wgm/WgmImporter.h"
#include "zarvo/geometry/serialization/wgm/WgmShapeData.h"
#include "zarvo/graphics/buffer/VertexComponentPreset.h"

namespace zarvo::geometry::serialization::wgm {
namespace {

using image::PixelFormat;
using sample::Bytes;
using sample::WgmEncoder;

// Written out by hand, so that the encoder and the importer cannot agree on a mistake.
// clang-format off
const Bytes kTriangle{
    'w', 'g', 'm', 'h', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    3, 0, 0, 0, 0, 0, 0, 0,                         // 16: a material without textures
    1, 0, 0, 0, 4, 0, 8, 0,                         // 24: a mesh of positions alone, stride 8
    24, 0, 0, 0, 6, 0, 0, 0,                        // 32: bytes of vertices and of indices
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0x59, 0x40,  0, 0, 0, 0, 0, 0, 0x69, 0x40,  0, 0, 0, 0, 0, 0, 0, 0,     // 88: at (100, 200, 0)
    0, 0, 0, 0, 0, 0, 0, 0x40,  0, 0, 0, 0, 0, 0, 0, 0x40,  0, 0, 0, 0, 0, 0, 0xF0, 0x3F,     // scaled by (2, 2, 1)
    0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0x80, 0x3F,  0, 0, 0, 0,                                  // half a turn
    0xFF, 0xFF, 0, 0, 0, 0, 0, 0,  2, 0, 0, 0, 0, 0, 0, 0,  0, 0, 1, 0, 2, 0, 0, 0,           // 152: vertices
    2, 0, 1, 0, 0, 0,                               // 176: indices
    2, 0, 1, 0, 0, 0, 1, 0,                         // 182: one entity of mesh 1
    0, 0, 3, 0,                                     // 190: all three indices
    0, 0, 0x80, 0xBF, 0, 0, 0, 0, 0, 0, 0, 0,       //   from (-1, 0, 0)
    0, 0, 0, 0x40, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, //   to (2, 1, 2)
    0, 0,
    5, 0, 1, 0, 1, 0, 1, 0, 1, 0, 2, 0,             // 220: mesh 1, material 1, lines, indices 1 and 2
};
// clang-format on

const sample::WgmMesh kMesh{.layout = sample::WgmLayout::Plain,
                            .vertices = {{-1, 0, 0}, {2, 0, 0}, {0, 1, 2}},
                            .indices = {2, 1, 0},
                            .ranges = {{{1, 2}, 1, sample::WgmMode::Lines}}};

// Null if the import leaves no shape data, or data of another type; the tests for refused files
// depend on this.
std::shared_ptr<WgmShapeData> importModel(const Bytes& file, bool retainTextureBytes = false) {
    WgmImporter importer(retainTextureBytes);
    importer.import(base::container::ByteArray::CopyOf(file), nullptr);
    return std::dynamic_pointer_cast<WgmShapeData>(importer.getShapeData());
}

// Overwrites bytes without changing the length, so the offsets noted beside kTriangle stay valid.
// The file is taken by value and the original is untouched. The patch has to fit in the file, as
// nothing here checks it.
Bytes patched(Bytes file, std::size_t offset, const Bytes& patch) {
    std::ranges::copy(patch, file.begin() + offset);
    return file;
}

TEST(WgmEncoder, WritesTheHandWrittenModel) {
    WgmEncoder encoder({{100, 200, 0}, {2, 2, 1}, {0, 0, 1, 0}});
    encoder.addMaterial({});
    // Ties the encoder to the hand-written bytes, so that the tests which build their input with
    // it rest on the same layout.
    EXPECT_EQ(encoder.addMesh(kMesh).finish(), kTriangle);
}

TEST(WgmImporter, ReadsTheHandWrittenModel) {
    const auto model = importModel(kTriangle);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->getPosition(), Vector3d(100, 200, 0));
    EXPECT_EQ(model->getScale(), Vector3d(2, 2, 1));
    EXPECT_EQ(model->getOrientation(), Quaterniond(0, 0, 1, 0));

    ASSERT_EQ(model->geometries.size(), 1u);
    const VectorData& geometry = model->geometries[0];
    EXPECT_EQ(geometry.buffers.vertexComponent, graphics::buffer::VertexComponentPreset::GetPs4());
    // The counts follow from the byte sizes in the file: 24 bytes at a stride of 8 are 3 vertices,
    // and 6 bytes are 3 indices.
    EXPECT_EQ(geometry.buffers.vertexCount, 3u);
    EXPECT_EQ(geometry.buffers.indexCount, 3u);
    EXPECT_EQ(geometry.entities.at(0).bounds.min, Vector3f(-1, 0, 0));
    EXPECT_EQ(geometry.entities.at(0).bounds.max, Vector3f(2, 1, 2));
    const auto& [range, material, primitiveType] = geometry.renderables.at(0);
    EXPECT_EQ(std::tuple(range.offset, range.length, material, primitiveType),
              std::tuple(1, 2, 1, graphics::PrimitiveType::Lines));
}

TEST(WgmImporter, PassesOverWhatItDoesNotUse) {
    // The 2 at offset 218 makes the following 'h' and 'i' part of the entity. Then come the ids 0
    // and 9, which stand for nothing known and are skipped. The patch is applied before the
    // insertion, which moves the bytes from 220 on.
    Bytes file = patched(kTriangle, 218, {2, 0});
    file.insert(file.begin() + 220, {'h', 'i', /*unknown ids*/ 0, 0, 9, 0});
    // A second material, with one parameter of eight bytes and no textures. That it is counted
    // below shows that the reader was still in step after the unknown ids.
    file.insert(file.end(), {3, 0, 7, 7, /*one parameter*/ 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0});

    const auto model = importModel(file);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->geometries.at(0).renderables.size(), 1u);
    EXPECT_EQ(model->materials.size(), 2u);
    // With a different first byte the file is not taken for a model, and the result is an empty
    // one rather than null.
    EXPECT_TRUE(importModel(patched(kTriangle, 0, {'<'}))->geometries.empty());
}

TEST(WgmImporter, GeometryWithoutIndicesDrawsNothing) {
    // The copy of kMesh still lists its draw range after the indices are cleared. The import
    // succeeds all the same and yields no renderable.
    sample::WgmMesh mesh = kMesh;
    mesh.indices.clear();
    const auto model = importModel(WgmEncoder({}).addMesh(mesh).finish());
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->geometries.at(0).renderables.empty());
}

TEST(WgmImporter, PacksColourTexturesAndKeepsTheirFilesOnRequest) {
    const Bytes png = test::imageFile(*test::solidImage(4, 4, 0x11223344));
    WgmEncoder encoder({});
    // The material names textures 3 and 1 before any has been added. Such a reference can be
    // judged only after the textures have been read, and the order in which they are named is
    // kept.
    encoder.addMaterial({3, 1});
    encoder.addTexture(png);
    encoder.addTexture(test::imageFile(*test::solidImage(4, 4, ~0u, PixelFormat::Gray)));
    encoder.addTexture(
        test::imageFile(*test::solidImage(4, 4, ~0u, PixelFormat::RGB), image::ImageFormat::JPEG));

    const auto model = importModel(encoder.finish());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->materials.at(0).textures, (std::vector<Reference>{3, 1}));
    // Colour images are packed into 16 bits per pixel, RGBA4444 with alpha and RGB565 without,
    // while gray ones stay as they are.
    EXPECT_EQ(model->textures.at(0).image->getPixelFormat(), PixelFormat::RGBA4444);
    EXPECT_EQ(model->textures.at(1).image->getPixelFormat(), PixelFormat::Gray);
    EXPECT_EQ(model->textures.at(2).image->getPixelFormat(), PixelFormat::RGB565);
    EXPECT_FALSE(model->textures.at(0).encodedBytes);

    // The encoded file is kept only if asked for, and then byte for byte as it was in the model.
    const auto kept = importModel(encoder.finish(), true)->textures.at(0).encodedBytes;
    EXPECT_TRUE(std::ranges::equal(kept->bytes(), png));
}

TEST(WgmImporter, RefusesWhatCouldNotBeDrawn) {
    const auto with = [](auto add) {
        WgmEncoder encoder({});
        add(encoder);
        return encoder.finish();
    };
    const Bytes texture = with([](auto& e) { e.addTexture(test::quarteredImageFile()); });
    // Each patch breaks one rule. A vertex size of 0x80000 bytes at stride 8 makes 65536 vertices,
    // too many, whereas 0x800 bytes are an acceptable count that runs past the 232 bytes of the
    // file. 0x7FF0 in the top bytes of a double is infinity. Ids count from 1, so 0 names nothing
    // and 2 is beyond the single mesh or material. A range from 1 with length 3 would end at 4 of
    // 3 indices.
    const std::pair<const char*, Bytes> cases[] = {
        {"Unkown semantic type", patched(kTriangle, 28, {3})},
        {"stride", patched(kTriangle, 30, {12})},
        {"too many", patched(kTriangle, 32, {0, 0, 8, 0})},
        {"too many", patched(kTriangle, 36, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"buffer overflow", patched(kTriangle, 32, {0, 8})},
        {"not finite", patched(kTriangle, 94, {0xF0, 0x7F})},
        {"not finite", patched(kTriangle, 196, {0xFF, 0xFF})},
        {"names no vertex", patched(kTriangle, 176, {3})},
        {"names no chunk", patched(kTriangle, 184, {0})},
        {"past the indices", patched(kTriangle, 190, {0xFF, 0xFF})},
        {"names no chunk", patched(kTriangle, 222, {2})},
        {"names no chunk", patched(kTriangle, 224, {2})},
        {"Not support a mode yet..", patched(kTriangle, 226, {2})},
        {"past the indices", patched(kTriangle, 230, {3})},
        {"buffer overflow", Bytes(kTriangle.begin(), kTriangle.end() - 1)},
        {"names no chunk", with([](auto& e) { e.addMaterial({1}); })},
        {"buffer overflow", patched(texture, 30, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"pixel format", patched(texture, 34, {'?'})},
    };
    for (const auto& [reason, file] : cases) {
        // A fresh capture per case, made before the import, so that a reason logged for an earlier
        // file cannot satisfy this one.
        const test::LogCapture log;
        EXPECT_FALSE(importModel(file)) << reason;
        EXPECT_TRUE(log.contains(reason)) << reason;
    }
}

}  // namespace
}  // namespace zarvo::geometry::serialization::wgm
