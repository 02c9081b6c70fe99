/*
 * Times the decoding of PNG and JPEG files, the conversion of RGB pixels to RGB565 and the packing
 * of 500 rectangles into an atlas. The decoding and conversion runs start from the same generated
 * tile, whose fixed seed gives equal input on every run. Drawing and encoding that tile happen
 * before the timed loops.
 */
#include <random>

#include <benchmark/benchmark.h>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/ImageDecoder.h"
#include "zarvo/image/ImageEncoder.h"
#include "zarvo/image/PixelFormatConverter.h"
#include "zarvo/image/packer/FixedPacker.h"

namespace zarvo::image {
namespace {

constexpr int kTileSide = 256;

/// Flat blocks of colour, like a map tile.
ImageData makeTile() {
    std::mt19937 random(1);
    ImageData tile(kTileSide, kTileSide, PixelFormat::RGB);
    tile.fillColor(Color());
    for (int block = 0; block < 400; ++block) {
        const auto x = static_cast<int>(random() % kTileSide);
        const auto y = static_cast<int>(random() % kTileSide);
        // Blocks may reach past the edge: one at x = 250 ends at 270 in a tile 256 wide.
        tile.fillColor(Color(static_cast<std::uint32_t>(random())), {x, y, 20, 12});
    }
    return tile;
}

void DecodeTile(benchmark::State& state, ImageFormat format) {
    ImageData tile = makeTile();
    const auto file = ImageEncoder().encode(tile, format, false);
    file->setPosition(0);
    for (auto _ : state) {
        // Decodes into the tile that was encoded, whose size already matches the file.
        benchmark::DoNotOptimize(ImageDecoder::decode(&tile, *file, format, file->getLength()));
    }
}
BENCHMARK_CAPTURE(DecodeTile, png, ImageFormat::PNG);
BENCHMARK_CAPTURE(DecodeTile, jpeg, ImageFormat::JPEG);

void ConvertTileToRgb565(benchmark::State& state) {
    const ImageData tile = makeTile();
    ImageData packed(tile.getSize(), PixelFormat::RGB565);
    for (auto _ : state) {
        PixelFormatConverter::RGBtoRGB565(&packed, tile);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ConvertTileToRgb565);

void PackFiveHundredLabels(benchmark::State& state) {
    packer::FixedPacker atlas(2048, 2048);
    for (auto _ : state) {
        atlas.reset();
        for (int label = 0; label < 500; ++label) {
            // Widths run from 40 to 159 and heights are 20, 24 or 28: label 4 is 40 + 148 % 120 =
            // 68 wide and 24 high.
            benchmark::DoNotOptimize(atlas.pack({40 + label * 37 % 120, 20 + label % 3 * 4}));
        }
    }
}
BENCHMARK(PackFiveHundredLabels);

}  // namespace
}  // namespace zarvo::image
