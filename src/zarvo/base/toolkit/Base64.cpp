/*
 * Turns bytes into Base64 text and back, one group at a time: three bytes form a 24-bit number
 * that is cut into four six-bit digits, and the reverse. encodeGroup and decodeGroup treat one
 * group, _base64enc and _base64dec walk the input with them on plain memory, and the Base64
 * methods put the result into a ByteArray. A short last group is filled up with zero bits, and the
 * padding count then tells how many bytes are real.
 */
#include "zarvo/base/toolkit/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zarvo::base::toolkit {
namespace {

using container::ByteArray;

constexpr char kPadding = '=';
constexpr std::size_t kBytesPerGroup = 3;
constexpr std::size_t kDigitsPerGroup = 4;
constexpr std::uint8_t kDigitMask = 63;

constexpr std::string_view MimeBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// A character outside the alphabet counts as 63, all six bits set.
constexpr auto DecodeMimeBase64 = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(kDigitMask);
    for (std::size_t value = 0; value < MimeBase64.size(); ++value) {
        values[static_cast<unsigned char>(MimeBase64[value])] = static_cast<std::uint8_t>(value);
    }
    return values;
}();

/// Writes the four characters of up to three bytes and returns where it stopped.
char* encodeGroup(std::string_view bytes, char* out) {
    // The single byte 0x4D gives bits 0x4D0000 and the digits 19 and 16, so "TQ", then two padding
    // characters: n bytes need n + 1 digits.
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < kBytesPerGroup; ++i) {
        bits = bits << 8 | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0);
    }
    for (std::size_t i = 0; i < kDigitsPerGroup; ++i) {
        *out++ = i <= bytes.size() ? MimeBase64[bits >> (18 - 6 * i) & kDigitMask] : kPadding;
    }
    return out;
}

/// Writes three bytes and returns how many of the digits were padding.
std::size_t decodeGroup(std::string_view digits, char* out) {
    std::uint32_t bits = 0;
    std::size_t padding = 0;
    for (std::size_t i = 0; i < kDigitsPerGroup; ++i) {
        // A padding character counts as such from the third place on; in the first two it is
        // decoded like a character outside the alphabet. A lone digit makes three paddings and
        // therefore no byte.
        const bool isPadding = i >= digits.size() || (i >= 2 && digits[i] == kPadding);
        bits =
            bits << 6 | (isPadding ? 0 : DecodeMimeBase64[static_cast<unsigned char>(digits[i])]);
        padding += isPadding;
    }
    for (const int shift : {16, 8, 0}) {
        *out++ = static_cast<char>(bits >> shift);
    }
    return padding;
}

constexpr std::size_t groupsOf(std::size_t length, std::size_t groupSize) {
    // Rounds up: 4 bytes in groups of 3 make 2 groups, and a length of 0 makes none.
    return (length + groupSize - 1) / groupSize;
}

}  // namespace

std::size_t _base64enc(std::string_view data, std::unique_ptr<char[]>* out) {
    const std::size_t size = groupsOf(data.size(), kBytesPerGroup) * kDigitsPerGroup + 1;
    *out = std::make_unique_for_overwrite<char[]>(size);
    char* end = out->get();
    for (std::size_t i = 0; i < data.size(); i += kBytesPerGroup) {
        end = encodeGroup(data.substr(i, kBytesPerGroup), end);
    }
    *end = '\0';
    return size;
}

std::size_t _base64dec(std::string_view text, char* out) {
    // Without a zero byte, find gives npos and the whole text stays.
    text = text.substr(0, text.find('\0'));
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); i += kDigitsPerGroup) {
        padding += decodeGroup(text.substr(i, kDigitsPerGroup), out + i / kDigitsPerGroup * 3);
    }
    // Eight characters that end in one padding character give 2 * 3 - 1 = 5 bytes.
    return groupsOf(text.size(), kDigitsPerGroup) * kBytesPerGroup - padding;
}

std::shared_ptr<ByteArray> Base64::Encode(std::string_view data) {
    std::unique_ptr<char[]> text;
    const std::size_t size = _base64enc(data, &text);
    // The buffer frees the text as the array of char that it was made as.
    ByteArray::Storage storage(
        reinterpret_cast<std::uint8_t*>(text.release()),
        [](std::uint8_t* bytes) { delete[] reinterpret_cast<char*>(bytes); });
    return std::make_shared<ByteArray>(std::move(storage), static_cast<std::uint32_t>(size));
}

std::shared_ptr<ByteArray> Base64::Encode(const char* data, int length) {
    return Encode({data, static_cast<std::size_t>(std::max(length, 0))});
}

std::shared_ptr<ByteArray> Base64::Decode(std::string_view text) {
    auto data = std::make_shared<ByteArray>();
    // decodeGroup stores three bytes even for a padded group, so n characters need room for 3 *
    // ceil(n / 4) bytes, which this capacity covers.
    data->invalidateBufferSize(kBytesPerGroup * text.size());
    const std::size_t length = _base64dec(text, reinterpret_cast<char*>(data->getBegin()));
    data->setLength(static_cast<std::uint32_t>(length));
    return data;
}

std::shared_ptr<ByteArray> Base64::Decode(const ByteArray& text) {
    auto data = std::make_shared<ByteArray>();
    data->invalidateBufferSize(kBytesPerGroup * text.getLength());
    // With a length of 10 and 6 still available, decoding starts at character 4.
    const std::string_view digits = text.text().substr(text.getLength() - text.getAvailLength());
    data->setLength(
        static_cast<std::uint32_t>(_base64dec(digits, reinterpret_cast<char*>(data->getBegin()))));
    return data;
}

}  // namespace zarvo::base::toolkit
