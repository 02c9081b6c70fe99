#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "zarvo/base/toolkit/SizeT.h"

namespace zarvo::image {
class ImageData;
}

namespace zarvo::graphics::device {

class IGraphicsDevice;

/// The one check of the sizes that the engine computes at run time and hands to the device:
/// textures, atlases and render targets. The device refuses a side past its largest texture, and
/// what it refuses draws black; so a larger size is scaled down here to the same proportions, and
/// told in one warning naming what it is for. Frame thread only, like the device.
class DeviceSizeCheck {
public:
    using Size = base::toolkit::SizeT<unsigned int>;

    /// The size of the same proportions whose longer side is at most `maxSide`, each side at
    /// least one pixel unless it was 0; `width` by `height` when it fits.
    [[nodiscard]] static Size Fitted(std::uint32_t maxSide, std::uint64_t width,
                                     std::uint64_t height);

    /// `width` by `height`, or else the fitted size, with a warning that names `what`.
    [[nodiscard]] static Size Fit(const IGraphicsDevice& device, std::uint64_t width,
                                  std::uint64_t height, std::string_view what);

    /// What an upload of `image` to the origin of a texture of `width` by `height`, made for an
    /// image that the device could not take, takes: when the texture is the image's fitted size,
    /// the image scaled down to it; otherwise `image` as it is.
    [[nodiscard]] static std::shared_ptr<const image::ImageData> ScaledToTexture(
        const std::shared_ptr<const image::ImageData>& image, std::uint32_t width,
        std::uint32_t height);
};

}  // namespace zarvo::graphics::device
