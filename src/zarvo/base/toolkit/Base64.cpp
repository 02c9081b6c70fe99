#include "zarvo/base/toolkit/Base64.h"

#include <algorithm>
#include <array>

namespace zarvo::base::toolkit {
namespace {

using container::ByteArray;

constexpr char kPadding = '=';
constexpr std::size_t kBytesPerGroup = 3;
constexpr std::size_t kDigitsPerGroup = 4;
constexpr std::uint8_t kDigitMask = 63;

constexpr std::string_view MimeBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr auto DecodeMimeBase64 = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(kDigitMask);
    for (std::size_t value = 0; value < MimeBase64.size(); ++value) {
        values[static_cast<unsigned char>(MimeBase64[value])] = static_cast<std::uint8_t>(value);
    }
    return values;
}();

void encodeGroup(std::string_view bytes, ByteArray& out) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < kBytesPerGroup; ++i) {
        bits = bits << 8 | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0);
    }
    for (std::size_t i = 0; i < kDigitsPerGroup; ++i) {
        out.write(i <= bytes.size() ? MimeBase64[bits >> (18 - 6 * i) & kDigitMask] : kPadding);
    }
}

/// Writes three bytes and returns how many of the digits were padding.
std::uint32_t decodeGroup(std::string_view digits, ByteArray& out) {
    std::uint32_t bits = 0;
    std::uint32_t padding = 0;
    for (std::size_t i = 0; i < kDigitsPerGroup; ++i) {
        const bool isPadding = i >= digits.size() || (i >= 2 && digits[i] == kPadding);
        bits =
            bits << 6 | (isPadding ? 0 : DecodeMimeBase64[static_cast<unsigned char>(digits[i])]);
        padding += isPadding;
    }
    for (const int shift : {16, 8, 0}) {
        out.writeUint8(static_cast<std::uint8_t>(bits >> shift));
    }
    return padding;
}

constexpr std::size_t groupsOf(std::size_t length, std::size_t groupSize) {
    return (length + groupSize - 1) / groupSize;
}

}  // namespace

std::shared_ptr<ByteArray> Base64::Encode(std::string_view data) {
    auto text = std::make_shared<ByteArray>();
    text->invalidateBufferSize(groupsOf(data.size(), kBytesPerGroup) * kDigitsPerGroup + 1);
    for (std::size_t i = 0; i < data.size(); i += kBytesPerGroup) {
        encodeGroup(data.substr(i, kBytesPerGroup), *text);
    }
    text->writeUint8(0);
    text->setPosition(0);
    return text;
}

std::shared_ptr<ByteArray> Base64::Encode(const char* data, int length) {
    return Encode({data, static_cast<std::size_t>(std::max(length, 0))});
}

std::shared_ptr<ByteArray> Base64::Decode(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    auto data = std::make_shared<ByteArray>();
    data->invalidateBufferSize(groupsOf(text.size(), kDigitsPerGroup) * kBytesPerGroup);
    std::uint32_t padding = 0;
    for (std::size_t i = 0; i < text.size(); i += kDigitsPerGroup) {
        padding += decodeGroup(text.substr(i, kDigitsPerGroup), *data);
    }
    data->setPosition(0);
    data->setLength(data->getLength() - padding);
    return data;
}

std::shared_ptr<ByteArray> Base64::Decode(const ByteArray& text) {
    return Decode(text.text().substr(text.getLength() - text.getAvailLength()));
}

}  // namespace zarvo::base::toolkit
