/*
 * Turns small handmade shapes, images and texts, along with documents generated from the sample
 * city and street, into starting inputs on disk. The program's entry point hands one root path to
 * a row of writers, which share no state: each opens its own subfolder and saves byte buffers
 * there under fixed names. Tiles and models come from geometry helpers fed to encoders, while the
 * other writers take finished documents or images. Depth maps and frames also pass through the
 * input structs that their fuzzers read with, so both sides agree on the leading bytes.
 */
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>

#include "fuzz/DepthMapInput.h"
#include "fuzz/FrameInput.h"
#include "sample/city/City.h"
#include "sample/map/Configurations.h"
#include "sample/map/LabelDocuments.h"
#include "sample/map/Styles.h"
#include "sample/map/TileFrame.h"
#include "sample/panorama/PanoramaImages.h"
#include "sample/panorama/Street.h"
#include "sample/tile/RasterMeshEncoder.h"
#include "sample/tile/WgmEncoder.h"
#include "sample/tile/XgmEncoder.h"
#include "tests/support/ImageFiles.h"
#include "zarvo/base/compression/Zip.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/ImageDecoder.h"

// Writes the seeds of the fuzzers, made by the sample encoders: fuzz_seeds FOLDER puts the seeds
// of each fuzzer into FOLDER/<name>.
namespace zarvo::fuzz {
namespace {

namespace fs = std::filesystem;
using sample::Bytes;
using sample::CoordinateWidth;
using sample::TilePath;
using sample::XgmEncoder;
using sample::XgmKind;

// One fuzzer's subfolder, which exists from construction on, so that a write needs no check for
// it. Files are opened in binary mode and truncated, so a second run replaces seeds of the same
// name but leaves files with other names in place.
class SeedFolder {
public:
    SeedFolder(const fs::path& root, const std::string& name) : _folder(root / name) {
        fs::create_directories(_folder);
    }

    void write(const std::string& name, std::span<const std::uint8_t> bytes) const {
        std::ofstream(_folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

private:
    fs::path _folder;
};

// Corners run counter-clockwise from the lowest x and y, and the first is not repeated at the end.
// For example, square(20, 30, 30) spans 10 to 50 on both axes.
TilePath square(float half, float x = 0, float y = 0) {
    return {{x - half, y - half}, {x + half, y - half}, {x + half, y + half}, {x - half, y + half}};
}

// Points step 10 to the right from x = -100, at y = -20 for even indices and 20 for odd ones. With
// a count of 12 the last point is (10, 20), and each inner point is a sharp turn.
TilePath zigzag(int count) {
    TilePath points;
    for (int i = 0; i < count; ++i) {
        points.push_back({-100.0f + 10.0f * static_cast<float>(i), i % 2 ? 20.0f : -20.0f});
    }
    return points;
}

// Spaces the points evenly, starting at (radius, 0), and leaves the ring open: index count would
// fall on the first point again. A count of 90 gives a corner every 4 degrees.
TilePath circle(int count, float radius) {
    TilePath points;
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / count;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

// Must stay equal to FuzzedView::kStyles, the name under which that view registers its style sets.
// Its line palette holds two styles, which the indices 0 and 1 below select.
const std::string kStyles = "map";

// The content is the same for each width, so seeds differ only in how coordinates are stored. The
// caller still has to call finish to get the bytes.
XgmEncoder vectorTile(CoordinateWidth width) {
    XgmEncoder tile(XgmKind::Vector, width);
    tile.addPolylines(kStyles, {{.style = 0, .points = zigzag(12), .width = 2.0f},
                                {.style = 1, .points = {{-50, 60}, {50, 60}}, .endsHere = false}});
    // The second ring, 10 to 50 on both axes, lies wholly inside the first, which reaches from
    // -100 to 100. The other polygon brings a ring of many corners with an outline run instead of
    // the outlined flag.
    tile.addPolygons(kStyles, {{.rings = {square(100), square(20, 30, 30)}, .outlined = true},
                               {.style = 1, .rings = {circle(90, 40)}, .outlineRuns = {{0, 30}}}});
    tile.addLabels(kStyles, {{.lines = {{"Seed"}}, .points = {{0, 0}}, .id = "1"},
                             {.lines = {{"Road"}}, .points = {{-50, 60}, {50, 60}}}});
    return tile;
}

// Covers both ways of giving a building: footprints raised to a height, one of them starting at a
// base above zero, and a ready mesh with its own normals and outline. The label sits at z = 30,
// the height of the first footprint.
XgmEncoder buildingTile(CoordinateWidth width) {
    XgmEncoder tile(XgmKind::Building, width);
    tile.addFootprints(kStyles, {{.rings = {square(40), square(10)}, .height = 30},
                                 {.rings = {circle(7, 20)}, .base = 5, .height = 12}});
    tile.addMeshes(kStyles, {{.vertices = {{0, 0, 0}, {10, 0, 0}, {0, 10, 5}},
                              .normals = {{0, 0, 127}, {0, 0, 127}, {0, 0, 127}},
                              .indices = {0, 1, 2},
                              .outlineVertices = {{0, 0, 0}, {10, 0, 0}},
                              .outlineIndices = {0, 1}}});
    tile.addLabels(kStyles, {{.lines = {{"Hall"}}, .points = {{0, 0, 30}}}});
    return tile;
}

// A single textured triangle whose one range and one entity both span all three indices. The
// models reuse only its vertices and bring their own indices and ranges.
sample::RasterMesh triangleMesh() {
    return {.vertices = {{-10, 0, 0}, {10, 0, 0, 1, 0}, {0, 10, 2, 0.5f, 1}},
            .indices = {0, 1, 2},
            .ranges = {{{0, 3}, {1}}},
            .entities = {{0, 3}}};
}

void writeTiles(const fs::path& root) {
    const SeedFolder seeds(root, "xgm_tile");
    const std::pair<CoordinateWidth, const char*> widths[] = {{CoordinateWidth::Int8, "8"},
                                                              {CoordinateWidth::Int16, "16"},
                                                              {CoordinateWidth::Float32, "32"}};
    for (const auto& [width, name] : widths) {
        seeds.write(std::string("vector-") + name, vectorTile(width).finish());
        seeds.write(std::string("building-") + name, buildingTile(width).finish());
    }
    const auto texture = test::quarteredImageFile();
    for (const auto width : {CoordinateWidth::Int16, CoordinateWidth::Float32}) {
        sample::RasterMeshEncoder tile({.position = {1, 2, 0}, .scale = {2, 2, 1}}, width);
        tile.addMesh("ground", triangleMesh()).addTexture(1, texture);
        // Labels go through the inner tile encoder, and before finish, so that they end up in the
        // same file as the mesh and its texture.
        tile.tile().addLabels(kStyles, {{.lines = {{"Hill"}}, .points = {{0, 5, 2}}}});
        seeds.write(width == CoordinateWidth::Int16 ? "raster-16" : "raster-32", tile.finish());
    }
}

void writeModels(const fs::path& root) {
    const SeedFolder seeds(root, "wgm_model");
    // Ranges and entities are a first index and a count: {3, 3} takes the second half of the six
    // indices, the same triangle wound the other way, which is drawn as lines.
    const auto mesh = [](sample::WgmLayout layout) {
        return sample::WgmMesh{.layout = layout,
                               .vertices = triangleMesh().vertices,
                               .indices = {0, 1, 2, 2, 1, 0},
                               .ranges = {{{0, 3}, 1}, {{3, 3}, 0, sample::WgmMode::Lines}},
                               .entities = {{0, 3}, {3, 3}}};
    };
    sample::WgmEncoder textured({.position = {3, 4, 5}, .scale = {1, 1, 1}});
    textured.addMesh(mesh(sample::WgmLayout::Textured));
    textured.addMaterial({textured.addTexture(test::quarteredImageFile())});
    // The model fuzzer chooses how textures are decoded by whether the input's size is even, so a
    // seed as written takes one way, and a mutation that changes its length by one byte takes the
    // other.
    seeds.write("textured", textured.finish());

    sample::WgmEncoder lit({});
    lit.addMesh(mesh(sample::WgmLayout::Lit)).addMesh(mesh(sample::WgmLayout::Plain));
    lit.addMaterial({});
    seeds.write("lit", lit.finish());
}

void writeImages(const fs::path& root) {
    const SeedFolder seeds(root, "image");
    seeds.write("rgb.png", test::quarteredImageFile());
    // Each fill rectangle covers its whole image, so that no pixel depends on what the buffer held
    // before. The sizes are small and uneven, such as 5 x 3 and 7 x 2.
    image::ImageData rgba(5, 3, image::PixelFormat::RGBA);
    rgba.fillColor(image::Color(0x11223344), {0, 0, 5, 3});
    seeds.write("rgba.png", test::imageFile(rgba));
    image::ImageData gray(7, 2, image::PixelFormat::Gray);
    gray.fillColor(image::Color(0x808080FF), {0, 0, 7, 2});
    seeds.write("gray.png", test::imageFile(gray));
    image::ImageData rgb(16, 8, image::PixelFormat::RGB);
    rgb.fillColor(image::Color(0x20A040FF), {0, 0, 16, 8});
    seeds.write("rgb.jpg", test::imageFile(rgb, image::ImageFormat::JPEG));
}

void writeBodies(const fs::path& root) {
    const SeedFolder seeds(root, "inflate");
    const auto deflate = [](std::string_view text) {
        const auto body = base::container::ByteArray::CopyOf(text);
        const auto deflated = base::compression::Zip::Compress(body.get(), 9);
        return Bytes(deflated->getBegin(), deflated->getBegin() + deflated->getLength());
    };
    seeds.write("text", deflate(std::string(200, 'a') + "a body long enough to be inflated"));
    const Bytes tile = vectorTile(CoordinateWidth::Int16).finish();
    // The view is built from pointer and size because a tile is binary: a zero byte in it must not
    // end the text.
    seeds.write("tile", deflate({reinterpret_cast<const char*>(tile.data()), tile.size()}));
}

void writeText(const SeedFolder& seeds, const std::string& name, std::string_view text) {
    seeds.write(name, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

/// The place labels of the tiles around the city's centre, in every language, at a few levels.
void writeLabelDocuments(const fs::path& root) {
    using sample::Language;
    const SeedFolder seeds(root, "label_document");
    const sample::City& city = sample::City::Get();
    const std::pair<Language, const char*> languages[] = {{Language::Korean, "ko"},
                                                          {Language::English, "en"},
                                                          {Language::Japanese, "jp"},
                                                          {Language::Chinese, "cn"}};
    for (const int level : {13, 15, 17}) {
        // Each level has one frame, shared by the four languages, which makes twelve files with
        // names such as places-13-ko.
        const auto frame = sample::TileFrame::At(sample::City::kCenter, level);
        for (const auto& [language, name] : languages) {
            writeText(seeds, "places-" + std::to_string(level) + "-" + name,
                      sample::makeLabelDocument(city, frame, language));
        }
    }
}

/// The sample's view configurations, whose addresses name a port that nobody serves.
void writeViewConfigurations(const fs::path& root) {
    const SeedFolder seeds(root, "view_configuration");
    for (const char* name : {"map", "aerial", "relief", "models", "regional", "regional_relief"}) {
        // A name for which no configuration comes back gets no seed.
        if (const auto text = sample::makeConfiguration(name, "https://127.0.0.1:1")) {
            writeText(seeds, name, *text);
        }
    }
}

/// The depth images of the street of panoramas, sampled more coarsely than the server's 512 x 256:
/// the reader's lookups are the same at any size, and a fuzzer that mutates 393 KB inputs spends
/// its time copying them.
void writeDepthMaps(const fs::path& root) {
    // The last row of a depth image is its header, so 33 rows leave 32 for depths, and 9 leave 8:
    // both keep a 2 to 1 shape.
    constexpr std::array<std::pair<int, int>, 2> kSizes{{{64, 33}, {16, 9}}};
    const SeedFolder seeds(root, "depth_map");
    int count = 0;
    for (const auto& panorama : sample::Street::Get().panoramas()) {
        // Counted before any image can be skipped, so that both sizes of a panorama share its
        // number, as in street-1-64 and street-1-16.
        ++count;
        for (const auto& [width, height] : kSizes) {
            const Bytes file = sample::PanoramaImages::depth(panorama, width, height);
            const auto image =
                image::ImageDecoder::decodeFile(*base::container::ByteArray::CopyOf(file));
            if (!image) continue;
            // The seed holds decoded pixels, not the image file, so mutations reach depth values
            // directly. Width 64 is stored as 63, and the reader adds the 1 back.
            seeds.write("street-" + std::to_string(count) + "-" + std::to_string(width),
                        DepthMapInput::Write(*image));
        }
    }
}

/// The frame fuzzer's seeds: the city's own documents of each kind that it draws.
void writeFrames(const fs::path& root) {
    using Kind = FrameInput::Kind;
    const SeedFolder seeds(root, "frame");
    // Puts the kind's byte in front of the text. Kinds are 0 to 4, which KindOf's remainder by 5
    // leaves unchanged, so each seed reaches the branch it is meant for.
    const auto write = [&](const std::string& name, Kind kind, std::string_view text) {
        seeds.write(name,
                    FrameInput::Write(
                        kind, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}));
    };
    const sample::City& city = sample::City::Get();
    const auto frame = sample::TileFrame::At(sample::City::kCenter, FrameInput::kTileLevel);
    write("labels-ko", Kind::LabelDocument,
          sample::makeLabelDocument(city, frame, sample::Language::Korean));
    write("labels-en", Kind::LabelDocument,
          sample::makeLabelDocument(city, frame, sample::Language::English));
    // The frame fuzzer reads at most 3072 bytes of a tile, so of a base tile that grew beyond that
    // only the beginning would be used.
    seeds.write("tile-base", FrameInput::Write(Kind::Tile, FrameInput::BaseTile()));
    write("style-base", Kind::Style, sample::makeBaseStyle(sample::kDay));
    write("style-night", Kind::Style, sample::makeBaseStyle(sample::kNight));
    if (const auto text = sample::makeConfiguration("map", "https://127.0.0.1:1")) {
        write("view-map", Kind::ViewConfiguration, *text);
    }
    int count = 0;
    for (const auto& panorama : sample::Street::Get().panoramas()) {
        write("panorama-" + std::to_string(++count), Kind::Panorama,
              sample::Street::Get().requestDocument(panorama.id));
    }
}

}  // namespace
}  // namespace zarvo::fuzz

// Takes exactly one argument and returns 2 otherwise, before anything is written. The calls below
// can run in any order, as each writer fills a folder of its own.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds FOLDER\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    zarvo::fuzz::writeTiles(root);
    zarvo::fuzz::writeModels(root);
    zarvo::fuzz::writeImages(root);
    zarvo::fuzz::writeBodies(root);
    zarvo::fuzz::writeDepthMaps(root);
    zarvo::fuzz::writeLabelDocuments(root);
    zarvo::fuzz::writeViewConfigurations(root);
    zarvo::fuzz::writeFrames(root);
    return 0;
}
