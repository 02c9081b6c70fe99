/*
 * Keeps images as PNG bytes together with their size, whatever they came from. Files, encoded data
 * and raw pixels all end in the same constructor; PNG data goes there unchanged, while other
 * formats are decoded and encoded again. Input that fails a check gives an empty optional.
 */
#include "zarvo/platform/UIImage.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/ImageDecoder.h"
#include "zarvo/image/ImageEncoder.h"

namespace zarvo::platform {
namespace {

using image::ImageData;
using image::ImageDecoder;
using image::ImageFormat;

std::vector<std::uint8_t> encodePng(const ImageData& pixels) {
    const auto png = image::ImageEncoder().encode(pixels, ImageFormat::PNG, /*flip=*/false);
    return {png->bytes().begin(), png->bytes().end()};
}

CGSize sizeOf(std::uint32_t width, std::uint32_t height) {
    return {static_cast<double>(width), static_cast<double>(height)};
}

}  // namespace

// The bytes are shared and const, so copies of an image need not copy them.
UIImage::UIImage(CGSize size, std::vector<std::uint8_t> png)
    : _size(size), _png(std::make_shared<const std::vector<std::uint8_t>>(std::move(png))) {}

std::optional<UIImage> UIImage::fromFile(const std::filesystem::path& path) {
    std::error_code error;
    // The overload with an error code makes a missing path a plain false instead of an exception.
    if (!std::filesystem::is_regular_file(path, error)) return {};
    std::ifstream file(path, std::ios::binary);
    return fromData(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {}));
}

std::optional<UIImage> UIImage::fromData(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > ImageData::kMaxLength) return {};
    const auto file = base::container::ByteArray::CopyOf(bytes);
    const image::ImageHeader header = ImageDecoder::decodeHeader(*file, file->getLength());
    const CGSize size = sizeOf(header.width, header.height);
    if (header.imageFormat == ImageFormat::PNG) return UIImage(size, {bytes.begin(), bytes.end()});

    const auto pixels = ImageDecoder::decodeFile(*file);
    if (!pixels) return {};
    return UIImage(size, encodePng(*pixels));
}

std::optional<UIImage> UIImage::fromRGBA(int width, int height,
                                         std::span<const std::uint8_t> pixels) {
    if (width <= 0 || height <= 0 || pixels.size() > ImageData::kMaxLength) return {};
    const std::size_t pixelSize = BytesPerPixel(image::PixelFormat::RGBA);
    // The product is computed as std::size_t from the left, so large sizes do not overflow int. At
    // 4 bytes per pixel, 2 by 3 pixels need exactly 24 bytes, without padding.
    if (pixels.size() != pixelSize * width * height) return {};
    const ImageData image(width, height, image::PixelFormat::RGBA, pixels);
    return UIImage(sizeOf(width, height), encodePng(image));
}

bool UIImage::writeToFile(const std::filesystem::path& path) const {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(_png->data()), std::ssize(*_png));
    // Closing flushes the stream, so a failed last write still shows in the result, as does a file
    // that could not be opened.
    file.close();
    return file.good();
}

}  // namespace zarvo::platform
