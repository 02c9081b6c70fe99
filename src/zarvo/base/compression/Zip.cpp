#include "zarvo/base/compression/Zip.h"

#include <algorithm>
#include <array>
#include <utility>

#define ZLIB_CONST
#include <zlib.h>

namespace zarvo::base::compression {
namespace {

using container::ByteArray;

constexpr std::uint32_t kShortestRecognisedStream = 30;
constexpr std::uint32_t kChunkSize = 16384;
constexpr int kDetectZlibOrGzip = MAX_WBITS + 32;
// zlib pays a fixed price, as much as inflating 30 KB, whenever a call stops short of the stream's
// end, so the first window is made roomy enough for most bodies to inflate in one call.
constexpr std::size_t kExpectedInflation = 8;
// A result that uses less than this share of its storage is moved to storage of its own size.
constexpr std::size_t kLeastUsedShare = 2;
constexpr double kExpectedDeflation = 1.02;

/// Ends a zlib stream on every way out.
using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

std::shared_ptr<ByteArray> failure() {
    return std::make_shared<ByteArray>();
}

bool isFull(const ByteArray& buffer) {
    return buffer.getLength() == buffer.getCapacity();
}

/// Runs inflate or deflate once, appending to `output` as far as its capacity allows.
int pump(int (*codec)(z_stream*, int), z_stream& stream, int flush, ByteArray& output) {
    stream.next_out = output.getBuffer();
    stream.avail_out = output.getCapacity() - output.getPosition();
    const int status = codec(&stream, flush);
    output.setLength(output.getCapacity() - stream.avail_out);
    output.setPosition(output.getLength());
    return status;
}

/// The same bytes in storage of their own size when `buffer` wastes most of its own.
std::shared_ptr<ByteArray> trimmed(std::shared_ptr<ByteArray> buffer) {
    if (buffer->getLength() >= buffer->getCapacity() / kLeastUsedShare) return buffer;
    auto copy = ByteArray::CopyOf(buffer->bytes());
    copy->setPosition(copy->getLength());
    return copy;
}

/// Adds up to `wanted` bytes, ending one past the limit so that passing it can be seen.
void growWithinLimit(ByteArray& output, std::size_t wanted, std::uint32_t maxLength) {
    const std::size_t allowed = std::size_t{maxLength} + 1 - output.getLength();
    output.invalidateBufferSize(std::min(std::max<std::size_t>(wanted, kChunkSize), allowed));
}

}  // namespace

bool Zip::CheckHeader(const ByteArray* data) {
    if (!data || data->getLength() < kShortestRecognisedStream) return false;
    const int header = data->bytes()[0] << 8 | data->bytes()[1];
    return header == 0x1F8B || header == 0x7801 || header == 0x789C || header == 0x78DA;
}

std::shared_ptr<ByteArray> Zip::Compress(ByteArray* data, int level) {
    z_stream stream{};
    if (deflateInit(&stream, level) != Z_OK) return failure();
    const StreamGuard guard(&stream, deflateEnd);

    auto output = std::make_shared<ByteArray>();
    output->invalidateBufferSize(static_cast<std::size_t>(kExpectedDeflation * data->getLength()));
    for (;;) {
        const auto chunk = data->readBytes(std::min(kChunkSize, data->getAvailLength()));
        stream.next_in = chunk.data();
        stream.avail_in = static_cast<uInt>(chunk.size());
        int status = Z_OK;
        do {
            if (isFull(*output)) output->invalidateBufferSize(kChunkSize);
            status = pump(deflate, stream, chunk.empty() ? Z_FINISH : Z_SYNC_FLUSH, *output);
        } while (status == Z_OK && isFull(*output));

        if (chunk.empty()) return status == Z_STREAM_END ? output : failure();
    }
}

std::shared_ptr<ByteArray> Zip::Uncompress(ByteArray* data, std::uint32_t maxLength) {
    maxLength = std::min(maxLength, kMaxInflatedLength);
    z_stream stream{};
    if (inflateInit2(&stream, kDetectZlibOrGzip) != Z_OK) return failure();
    const StreamGuard guard(&stream, inflateEnd);
    stream.next_in = data->getConstBuffer();
    stream.avail_in = data->getAvailLength();

    auto output = std::make_shared<ByteArray>();
    growWithinLimit(*output, kExpectedInflation * data->getLength(), maxLength);
    int status = pump(inflate, stream, Z_SYNC_FLUSH, *output);
    while (status == Z_OK && isFull(*output) && output->getLength() <= maxLength) {
        growWithinLimit(*output, output->getLength(), maxLength);
        status = pump(inflate, stream, Z_SYNC_FLUSH, *output);
    }
    data->readBytes(stream.total_in);
    if (status != Z_STREAM_END || output->getLength() > maxLength) return failure();
    return trimmed(std::move(output));
}

bool Zip::InflatesPast(const ByteArray& data, std::uint32_t maxLength) {
    z_stream stream{};
    if (inflateInit2(&stream, kDetectZlibOrGzip) != Z_OK) return false;
    const StreamGuard guard(&stream, inflateEnd);
    stream.next_in = data.bytes().data();
    stream.avail_in = static_cast<uInt>(data.bytes().size());
    std::array<Bytef, kChunkSize> scratch{};
    int status = Z_OK;
    while (status == Z_OK && stream.total_out <= maxLength) {
        stream.next_out = scratch.data();
        stream.avail_out = scratch.size();
        status = inflate(&stream, Z_SYNC_FLUSH);
        if (status == Z_BUF_ERROR && stream.avail_out > 0) break;
        if (status == Z_BUF_ERROR) status = Z_OK;
    }
    return stream.total_out > maxLength;
}

std::shared_ptr<ByteArray> Zip::CheckAndUncompress(const std::shared_ptr<ByteArray>& data,
                                                   std::uint32_t maxLength) {
    if (!CheckHeader(data.get())) return data;
    data->setPosition(0);
    auto inflated = Uncompress(data.get(), maxLength);
    inflated->setPosition(0);
    return inflated;
}

}  // namespace zarvo::base::compression
