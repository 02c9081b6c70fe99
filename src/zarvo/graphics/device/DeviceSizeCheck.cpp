/*
 * Scales sizes, and the images meant for them, down to the largest side that a texture may have.
 * `Fitted` does the arithmetic alone, `Fit` feeds it the device's limit and warns when the size
 * changed, and `ScaledToTexture` repeats it to recognise a texture that was made at a fitted size.
 */
#include "zarvo/graphics/device/DeviceSizeCheck.h"

#include <algorithm>
#include <string>

#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/ImageScaling.h"

namespace zarvo::graphics::device {
namespace {

std::uint32_t scaledSide(std::uint64_t side, std::uint64_t longer, std::uint32_t maxSide) {
    if (side == 0) return 0;
    // Multiplying first keeps the precision: 4096 x 1024 under a limit of 2048 gives 2048 x 512. A
    // thin side may round to 0, as 2 * 2048 / 8192 does, and the clamp lifts it to 1.
    const std::uint64_t scaled = side * maxSide / longer;
    return static_cast<std::uint32_t>(std::clamp<std::uint64_t>(scaled, 1, maxSide));
}

void warnScaled(std::string_view what, std::uint64_t width, std::uint64_t height,
                std::uint32_t maxSide, const DeviceSizeCheck::Size& fitted) {
    common::log2Warn(common::kCoreTag,
                     "%s of %llu x %llu pixels passes the device's largest texture of %u pixels "
                     "a side, and is drawn scaled down to %u x %u",
                     common::LogText(what).c_str(), static_cast<unsigned long long>(width),
                     static_cast<unsigned long long>(height), maxSide, fitted.width, fitted.height);
}

}  // namespace

DeviceSizeCheck::Size DeviceSizeCheck::Fitted(std::uint32_t maxSide, std::uint64_t width,
                                              std::uint64_t height) {
    // A limit of 0 would put the bounds of the clamp in `scaledSide` in the wrong order.
    maxSide = std::max<std::uint32_t>(maxSide, 1);
    const std::uint64_t longer = std::max(width, height);
    // An empty size returns here too, so `scaledSide` never divides by 0.
    if (longer <= maxSide) {
        return {static_cast<unsigned int>(width), static_cast<unsigned int>(height)};
    }
    return {scaledSide(width, longer, maxSide), scaledSide(height, longer, maxSide)};
}

DeviceSizeCheck::Size DeviceSizeCheck::Fit(const IGraphicsDevice& device, std::uint64_t width,
                                           std::uint64_t height, std::string_view what) {
    const std::uint32_t maxSide = device.getMaxTextureSize();
    const Size fitted = Fitted(maxSide, width, height);
    if (fitted.width != width || fitted.height != height) {
        warnScaled(what, width, height, maxSide, fitted);
    }
    return fitted;
}

std::shared_ptr<const image::ImageData> DeviceSizeCheck::ScaledToTexture(
    const std::shared_ptr<const image::ImageData>& image, std::uint32_t width,
    std::uint32_t height) {
    if (!image || width == 0 || height == 0) return image;
    if (image->getWidth() <= width && image->getHeight() <= height) return image;
    // The longer side of the texture stands in for the limit: an image of 4096 x 1024 matches a
    // texture of 2048 x 512, but not one of 1024 x 1024.
    const Size fitted = Fitted(std::max(width, height), image->getWidth(), image->getHeight());
    if (fitted.width != width || fitted.height != height) return image;
    return image::ScaleDown(*image, fitted);
}

}  // namespace zarvo::graphics::device
