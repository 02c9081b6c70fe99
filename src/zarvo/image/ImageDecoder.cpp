/*
 * Recognises an image file by its signature, reads its header and decodes its pixels through the
 * codec functions. decodeFile() chains the steps: decodeHeader() sniffs the bytes and asks the
 * matching probe, IsWithin() checks the size, and decode() fills an image made from that header.
 * decode() does no sniffing but goes by the format it is given, so a caller who uses it alone
 * should pass on the imageFormat that the header reported.
 */
#include "zarvo/image/ImageDecoder.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/common/Log.h"
#include "zarvo/image/codec/Codecs.h"

namespace zarvo::image {
namespace {

using base::container::ByteArray;
using common::kCoreTag;
using common::log2Error;

ImageFormat sniff(std::string_view file) {
    constexpr std::size_t kShortestFile = 5;
    constexpr std::size_t kRiffHeaderLength = 12;

    if (file.size() < kShortestFile) return ImageFormat::None;
    // Both ends must match, so a JPEG cut off before its end marker, or followed by other bytes,
    // counts as unrecognised here.
    if (file.starts_with("\xFF\xD8") && file.ends_with("\xFF\xD9")) return ImageFormat::JPEG;
    if (file.starts_with("\x89PNG")) return ImageFormat::PNG;
    // RIFF also wraps other kinds of media, so the tag at offset 8 decides. The length test comes
    // first because substr() throws when it starts past the end.
    if (file.size() > kRiffHeaderLength && file.starts_with("RIFF") &&
        file.substr(8, 4) == "WEBP") {
        return ImageFormat::WEBP;
    }
    return ImageFormat::None;
}

// A negative length becomes an empty file; cast directly, -1 would turn into the largest
// std::size_t.
codec::Bytes bytesOf(const char* data, int length) {
    return {reinterpret_cast<const std::uint8_t*>(data),
            static_cast<std::size_t>(std::max(length, 0))};
}

bool decodeAs(ImageFormat format, ImageData& image, codec::Bytes file) {
    switch (format) {
        case ImageFormat::JPEG: return codec::DecodeJpeg(image, file);
        case ImageFormat::PNG: return codec::DecodePng(image, file);
        case ImageFormat::WEBP: return codec::DecodeWebp(image, file);
        case ImageFormat::None: break;
    }
    log2Error(kCoreTag, "unsupport image format: %d", static_cast<int>(format));
    return false;
}

}  // namespace

ImageHeader ImageDecoder::decodeHeader(const ByteArray& bytes, std::uint32_t length) {
    // A length beyond the available bytes gives an empty span, which sniff() takes as None, so the
    // caller gets the default header instead of a read past the end.
    const codec::Bytes file(bytes.getConstBuffer(), length <= bytes.getAvailLength() ? length : 0);

    ImageHeader header;
    switch (sniff({reinterpret_cast<const char*>(file.data()), file.size()})) {
        case ImageFormat::JPEG: codec::ProbeJpeg(header, file); break;
        case ImageFormat::PNG: codec::ProbePng(header, file); break;
        case ImageFormat::WEBP: codec::ProbeWebp(header, file); break;
        case ImageFormat::None: log2Error(kCoreTag, "unsupported image format."); break;
    }
    return header;
}

bool ImageDecoder::decode(ImageData* image, const ByteArray& bytes, ImageFormat format,
                          std::uint32_t length) {
    if (!image) return false;

    if (length > bytes.getAvailLength()) {
        log2Error(kCoreTag, "image of %u bytes is cut short at %u", length, bytes.getAvailLength());
    } else if (decodeAs(format, *image, {bytes.getConstBuffer(), length})) {
        return true;
    }
    // Some callers upload the image regardless, and must not show stale heap bytes.
    image->clear();
    return false;
}

bool ImageDecoder::IsWithin(const ImageHeader& header, const ImageLimits& limits) {
    // With the default limits 16384 x 1024 just passes, at 16,777,216 pixels, while 16384 x 1025
    // is refused for its total although each side fits.
    if (limits.admits(header)) return true;
    log2Error(kCoreTag, "image of %u x %u pixels passes the limit of %u a side and %llu in all",
              header.width, header.height, limits.maxSide,
              static_cast<unsigned long long>(limits.maxPixels));
    return false;
}

std::shared_ptr<ImageData> ImageDecoder::decodeFile(const ByteArray& bytes,
                                                    const ImageLimits& limits) {
    const std::uint32_t length = bytes.getAvailLength();
    const ImageHeader header = decodeHeader(bytes, length);
    // The format test comes first because the limits cannot catch an unreadable file: its default
    // header of 0 x 0 is within any of them.
    if (header.pixelFormat == PixelFormat::None || !IsWithin(header, limits)) return nullptr;
    try {
        auto image = std::make_shared<ImageData>(header);
        return decode(image.get(), bytes, header.imageFormat, length) ? image : nullptr;
    } catch (const std::length_error& error) {
        log2Error(kCoreTag, "%s", error.what());
        return nullptr;
    }
}

void ImageDecoder::GetPngImageInfo(ImageHeader* header, const char* data, int length) {
    codec::ProbePng(*header, bytesOf(data, length));
}

void ImageDecoder::GetJpegImageInfo(ImageHeader* header, const char* data, int length) {
    codec::ProbeJpeg(*header, bytesOf(data, length));
}

void ImageDecoder::GetWebpImageInfo(ImageHeader* header, const char* data, int length) {
    codec::ProbeWebp(*header, bytesOf(data, length));
}

}  // namespace zarvo::image
