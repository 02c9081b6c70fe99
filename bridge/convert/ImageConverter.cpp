/*
 * Turns encoded picture bytes or a host image into the engine's pixel data, and names pictures by
 * their content. A host image is first written out as PNG bytes and then takes the same path as
 * file bytes: decode, filter by pixel format, and pack if asked. Names follow a second path, from
 * PNG bytes through chunk checksums and MD5 to a prefixed string. The functions keep no state
 * between calls.
 */
#include "bridge/convert/ImageConverter.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include <openssl/evp.h>
#include <openssl/md5.h>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/common/Log.h"
#include "zarvo/content/asset/AssetManager.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/ImageDecoder.h"
#include "zarvo/image/PixelFormatConverter.h"

namespace zarvo::bridge {
namespace {

using image::ImageData;
using image::PixelFormat;
using image::PixelFormatConverter;

std::shared_ptr<ImageData> converted(const ImageData& source, PixelFormat format,
                                     void (*convert)(ImageData*, const ImageData&)) {
    auto result = std::make_shared<ImageData>(source.getSize(), format);
    convert(result.get(), source);
    return result;
}

/// Each chunk's CRC with its bytes reversed, as far as whole chunks go.
std::vector<std::uint8_t> chunkChecksums(std::span<const std::uint8_t> png) {
    constexpr std::size_t kSignatureSize = 8;
    constexpr std::size_t kFieldSize = 4;
    constexpr std::size_t kChunkOverhead = 3 * kFieldSize;  // length, type and CRC

    std::vector<std::uint8_t> checksums;
    // The minimum keeps the cut in range: input shorter than the signature leaves nothing to walk,
    // and the list stays empty.
    auto rest = png.subspan(std::min(kSignatureSize, png.size()));
    while (rest.size() >= kChunkOverhead) {
        std::uint64_t length = 0;
        for (const std::uint8_t byte : rest.first(kFieldSize)) {
            // The length is big-endian: bytes 0, 0, 0, 13 give 13, so that chunk spans 25 bytes
            // with its overhead.
            length = length << 8 | byte;
        }
        // The loop condition keeps this subtraction from wrapping. A chunk cut short ends the
        // walk, and the checksums gathered before it still count.
        if (length > rest.size() - kChunkOverhead) break;

        const auto crc = rest.first(kChunkOverhead + length).last(kFieldSize);
        checksums.insert(checksums.end(), crc.rbegin(), crc.rend());
        rest = rest.subspan(kChunkOverhead + length);
    }
    return checksums;
}

}  // namespace

std::shared_ptr<ImageData> convertNSDataToImageData(std::span<const std::uint8_t> file, bool pack) {
    if (file.empty()) {
        common::log2Error(common::kApiTag, "Data is nil");
        return nullptr;
    }
    auto image = image::ImageDecoder::decodeFile(*base::container::ByteArray::CopyOf(file));
    if (!image) return nullptr;

    switch (image->getPixelFormat()) {
        case PixelFormat::RGB565:
        case PixelFormat::RGBA4444:
        case PixelFormat::Gray16: return nullptr;
        case PixelFormat::GrayAlpha:
            // Widened even when packing is off; with packing on, the RGBA result goes on to
            // RGBA4444.
            image = converted(*image, PixelFormat::RGBA, PixelFormatConverter::GrayAlphaToRGBA);
            break;
        default: break;
    }
    return pack ? convertImageFormat(std::move(image)) : image;
}

std::shared_ptr<ImageData> convertBitmapObjectToImageData(
    const std::optional<platform::UIImage>& image, bool pack) {
    if (!image) return nullptr;
    const auto png = image->pngRepresentation();
    if (png.empty()) {
        common::log2Error(common::kApiTag, "Getting data from UIImage reference failed");
        return nullptr;
    }
    return convertNSDataToImageData(png, pack);
}

// The image must not be null, as its format is read at once. A format without a packed form comes
// back as the same object, not a copy.
std::shared_ptr<ImageData> convertImageFormat(std::shared_ptr<ImageData> image) {
    switch (image->getPixelFormat()) {
        case PixelFormat::RGB:
            return converted(*image, PixelFormat::RGB565, PixelFormatConverter::RGBtoRGB565);
        case PixelFormat::RGBA:
            return converted(*image, PixelFormat::RGBA4444, PixelFormatConverter::RGBAtoRGBA4444);
        default: return image;
    }
}

std::string insertAPIPrefix(const std::string& name) {
    return content::asset::AssetManager::API_RESOURCE_PREFIX + name;
}

std::string getPNGDataAssetId(std::span<const std::uint8_t> png) {
    return insertAPIPrefix(createMD5(chunkChecksums(png)));
}

std::string getAssetId(const platform::UIImage& image) {
    return getPNGDataAssetId(image.pngRepresentation());
}

std::string createMD5(std::span<const std::uint8_t> bytes) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    // EVP_Digest returns 0 on failure, and the digest must not be read then.
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("the crypto library offers no MD5");
    }
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : digest) {
        // The high half comes first, so byte 0xA7 becomes "a7" and 16 bytes make 32 digits.
        text += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    }
    return text;
}

}  // namespace zarvo::bridge
