#pragma once

#include <memory>
#include <string>

#include "zarvo/image/ImageFormat.h"

namespace zarvo::base::container {
class ByteArray;
}

namespace zarvo::image {

class ImageData;

/// Writes an image as a PNG file or, if it is RGB, as a progressive JPEG file.
class ImageEncoder {
public:
    /// From 1 to 100; 75 unless set.
    void setJpegQuality(int quality) { _jpegQuality = quality; }

    /// Throws std::logic_error for a format or an image that cannot be written. `flip` turns a PNG
    /// upside down. The result stands at its end for PNG and at its start for JPEG.
    [[nodiscard]] std::shared_ptr<base::container::ByteArray> encode(const ImageData& image,
                                                                     ImageFormat format,
                                                                     bool flip) const;

    /// These throw like encode(), and std::runtime_error when the file cannot be written.
    /// The PNG is written upside down, which suits rows read back from the GPU.
    static void WritePngFile(const ImageData& image, const std::string& path);
    static void WriteJpegFile(const ImageData& image, unsigned int quality,
                              const std::string& path);

private:
    int _jpegQuality = 75;
};

}  // namespace zarvo::image
