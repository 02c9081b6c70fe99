#pragma once

#include "zarvo/content/reader/TwoPhaseTypeReader.h"

namespace zarvo::content::reader {

/// Decodes a PNG, JPEG or WebP file into an `image::ImageData`, without touching the device. Its
/// null data is an image of one transparent pixel.
class ImageTypeReaderToImageData final : public TwoPhaseTypeReader {
public:
    static constexpr const char* kContentType = "image";

    /// With `packing`, colour images are reduced to 16 bits a pixel.
    explicit ImageTypeReaderToImageData(bool packing, ContentType contentType = kContentType);

    void read(const std::shared_ptr<base::container::ByteArray>& bytes,
              const std::shared_ptr<base::command::ICommand>& token,
              ReadCompletion completion) override;

private:
    const bool _packing;
};

}  // namespace zarvo::content::reader
