#include <random>

#include <gtest/gtest.h>
#include <zlib.h>

#include "zarvo/base/compression/Zip.h"
#include "zarvo/base/toolkit/HexText.h"

namespace zarvo::base::compression {
namespace {

using container::ByteArray;

std::string fromHex(std::string_view hex) {
    std::string bytes(hex.size() / 2, '\0');
    toolkit::HexStr2CharStr(hex.data(), reinterpret_cast<unsigned char*>(bytes.data()),
                            static_cast<int>(bytes.size()));
    return bytes;
}

// Three times the sentence, as Python's gzip and zlib modules write it.
const std::string kSentence = "The quick brown fox jumps over the lazy dog. ";
const std::string kDeflated =
    "0BC94855282CCD4CCE56482ACA2FCF5348CBAF50C82ACD2D2856C82F4B2D5228014AE72456552AA4E4A7EB2984D04C"
    "3100";
const std::string kGzip = fromHex("1F8B0800000000000203" + kDeflated + "58001E0087000000");
const std::string kZlib = fromHex("789C" + kDeflated + "F93C3076");

std::string inflated(std::string_view stream) {
    return std::string(Zip::Uncompress(ByteArray::CopyOf(stream).get())->text());
}

TEST(Zip, InflatesForeignStreamsAndIgnoresWhatFollows) {
    for (const std::string& stream : {kGzip, kZlib, kZlib + "trailing"}) {
        const auto input = ByteArray::CopyOf(stream);
        input->setPosition(7);
        const auto output = Zip::CheckAndUncompress(input);
        EXPECT_EQ(output->text(), kSentence + kSentence + kSentence);
        EXPECT_EQ(output->getPosition(), 0u);
    }
}

TEST(Zip, PassesOnWhatDoesNotLookCompressed) {
    EXPECT_TRUE(Zip::CheckHeader(ByteArray::CopyOf(kGzip.substr(0, 30)).get()));
    for (const std::string& body : {kGzip.substr(0, 29), "x^" + kSentence, kSentence}) {
        const auto input = ByteArray::CopyOf(body);
        input->setPosition(7);
        EXPECT_EQ(Zip::CheckAndUncompress(input), input);
        EXPECT_EQ(input->getPosition(), 7u);
    }
}

TEST(Zip, DamagedStreamNeverGivesWrongBytes) {
    for (const std::string& stream : {kGzip, kZlib}) {
        for (std::size_t at = 0; at < stream.size(); ++at) {
            EXPECT_EQ(inflated(stream.substr(0, at)), "") << "cut at " << at;

            std::string mutated = stream;
            mutated[at] ^= 0x55;
            const std::string output = inflated(mutated);
            EXPECT_TRUE(output.empty() || output == inflated(stream)) << "changed at " << at;
        }
    }
}

TEST(Zip, RoundTripsAcrossChunkAndGrowthBoundaries) {
    std::string noise(50000, '\0');
    std::generate(noise.begin(), noise.end(), std::mt19937());
    for (const std::string& data : {noise.substr(0, 10), noise, std::string(16384, 'a'),
                                    std::string(32768, 'a'), std::string(1 << 20, 'a')}) {
        const auto input = ByteArray::CopyOf("skip" + data);
        input->setPosition(4);
        const auto stream = Zip::Compress(input.get(), Z_DEFAULT_COMPRESSION);
        EXPECT_EQ(input->getAvailLength() + stream->getAvailLength(), 0u);

        stream->setPosition(0);
        const auto output = Zip::Uncompress(stream.get());
        EXPECT_TRUE(output->text() == data) << data.size();
        EXPECT_EQ(stream->getAvailLength() + output->getAvailLength(), 0u);
        // A roomy first window must not stay with the result.
        EXPECT_LE(output->getCapacity(), 2 * output->getLength()) << data.size();
    }
    EXPECT_EQ(Zip::Compress(ByteArray::CopyOf(noise).get(), /*level=*/42)->getCapacity(), 0u);
}

/// A valid zlib stream of so many mebibytes of zeros, made by repeating one flushed block.
std::string streamOfZeros(std::uint32_t mebibytes) {
    std::vector<Bytef> zeros(1 << 20);
    std::string block(zeros.size(), '\0');
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_RLE);
    stream.next_in = zeros.data();
    stream.avail_in = zeros.size();
    stream.next_out = reinterpret_cast<Bytef*>(block.data());
    stream.avail_out = block.size();
    deflate(&stream, Z_FULL_FLUSH);
    block.resize(stream.total_out);
    deflateEnd(&stream);

    std::string result = fromHex("7801");
    for (std::uint32_t i = 0; i < mebibytes; ++i) {
        result += block;
    }
    const std::uint32_t adler = ByteArray::ConvertEndian((mebibytes << 20) % 65521 << 16 | 1);
    return result + fromHex("0300") + std::string(reinterpret_cast<const char*>(&adler), 4);
}

TEST(Zip, RefusesToInflatePastTheLimit) {
    EXPECT_EQ(inflated(streamOfZeros(3)).size(), 3u << 20);
    EXPECT_EQ(inflated(streamOfZeros(257)).size(), 0u);

    const std::string mebibyte = streamOfZeros(1);
    EXPECT_EQ(Zip::Uncompress(ByteArray::CopyOf(mebibyte).get(), 1u << 20)->getLength(), 1u << 20);
    EXPECT_EQ(Zip::Uncompress(ByteArray::CopyOf(mebibyte).get(), (1u << 20) - 1)->getLength(), 0u);
}

}  // namespace
}  // namespace zarvo::base::compression
