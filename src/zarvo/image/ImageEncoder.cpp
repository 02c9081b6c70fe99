/*
 * Encodes an image in memory through the codec functions and, for the two static writers, puts the
 * result into a file. Both writers pass through encode() and then writeFile(), which reports a
 * failure as an exception.
 */
#include "zarvo/image/ImageEncoder.h"

#include <stdexcept>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/base/io/file/File.h"
#include "zarvo/image/codec/Codecs.h"

namespace zarvo::image {
namespace {

using base::container::ByteArray;

void writeFile(const ByteArray& bytes, const std::string& path) {
    base::io::file::File file;
    file.open(path, base::io::file::FileMode::Binary, /*read=*/false, /*truncate=*/true);
    file.write(bytes);
    file.close();
    if (!file.isOK()) throw std::runtime_error("Can't write a file: " + path);
}

}  // namespace

std::shared_ptr<ByteArray> ImageEncoder::encode(const ImageData& image, ImageFormat format,
                                                bool flip) const {
    switch (format) {
        // `flip` has no effect here; JPEG rows are written in the order the image holds them.
        case ImageFormat::JPEG: return ByteArray::CopyOf(codec::EncodeJpeg(image, _jpegQuality));
        case ImageFormat::PNG: {
            auto bytes = ByteArray::CopyOf(codec::EncodePng(image, flip));
            bytes->setPosition(bytes->getLength());
            return bytes;
        }
        default: throw std::logic_error("Doesn't support image format");
    }
}

void ImageEncoder::WritePngFile(const ImageData& image, const std::string& path) {
    // The image is encoded before writeFile() opens and truncates the path, so one that cannot be
    // encoded leaves an existing file as it was.
    writeFile(*ImageEncoder().encode(image, ImageFormat::PNG, /*flip=*/true), path);
}

void ImageEncoder::WriteJpegFile(const ImageData& image, unsigned int quality,
                                 const std::string& path) {
    ImageEncoder encoder;
    encoder.setJpegQuality(static_cast<int>(quality));
    writeFile(*encoder.encode(image, ImageFormat::JPEG, /*flip=*/false), path);
}

}  // namespace zarvo::image
