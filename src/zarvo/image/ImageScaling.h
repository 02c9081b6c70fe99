#pragma once

#include <memory>

#include "zarvo/image/ImageData.h"

namespace zarvo::image {

/// A copy of `source` shrunk to `size`, which is no larger on either side and at least one pixel
/// on each. Formats of whole bytes a channel average the pixels that each new one covers, RGBA
/// weighted by alpha so that clear pixels lend no colour; the packed 16-bit formats take the
/// nearest pixel.
[[nodiscard]] std::shared_ptr<ImageData> ScaleDown(const ImageData& source,
                                                   const ImageData::Size& size);

}  // namespace zarvo::image
