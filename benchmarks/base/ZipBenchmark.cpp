/*
 * Measures the unpacking of a zlib stream through Zip::Uncompress and through zlib alone, at two
 * sizes. Both take their input from the same generator, whose random numbers start from the same
 * default seed, so equal sizes mean equal streams. Throughput counts unpacked bytes, not packed
 * ones.
 */
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include "zarvo/base/compression/Zip.h"

namespace zarvo::base::compression {
namespace {

constexpr int kTileSize = 100'000;
constexpr int kHugeSize = 50'000'000;

/// Words from a small vocabulary. They pack to under a third, so the output has to grow.
std::vector<Bytef> deflatedSample(std::size_t size) {
    std::minstd_rand random;
    std::string text;
    while (text.size() < size) {
        text += "\"label\":" + std::to_string(random() % 1000) + ',';
    }
    uLongf length = compressBound(size);
    std::vector<Bytef> stream(length);
    // The text can run past the size by part of its last word. Only the first `size` bytes are
    // packed, so the inflated length matches exactly. `length` goes in as the capacity and comes
    // out as the packed size.
    compress2(stream.data(), &length, reinterpret_cast<const Bytef*>(text.data()), size,
              Z_BEST_SPEED);
    stream.resize(length);
    return stream;
}

void Inflate(benchmark::State& state) {
    const auto stream = container::ByteArray::CopyOf(deflatedSample(state.range(0)));
    for (auto _ : state) {
        stream->setPosition(0);
        if (Zip::Uncompress(stream.get())->getLength() != state.range(0)) {
            state.SkipWithError("the stream did not inflate");
        }
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Inflate)->Arg(kTileSize)->Arg(kHugeSize)->Unit(benchmark::kMillisecond);

/// The yardstick: one zlib call that is told the size beforehand.
void InflateWithBareZlib(benchmark::State& state) {
    const auto stream = deflatedSample(state.range(0));
    for (auto _ : state) {
        // Set again in each round, because uncompress overwrites it with the length it produced.
        uLongf length = state.range(0);
        // Allocated inside the timed loop but not zeroed.
        const auto output = std::make_unique_for_overwrite<Bytef[]>(length);
        benchmark::DoNotOptimize(uncompress(output.get(), &length, stream.data(), stream.size()));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(InflateWithBareZlib)->Arg(kTileSize)->Arg(kHugeSize)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zarvo::base::compression
