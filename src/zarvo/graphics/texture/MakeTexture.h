#pragma once

#include <memory>

#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/texture/ITexture.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::graphics::texture {

/// A texture that shows `image` and belongs to the caller alone, unlike the device's cached ones.
[[nodiscard]] inline std::shared_ptr<ITexture> MakeTexture(
    device::IGraphicsDevice& device, const std::shared_ptr<const image::ImageData>& image,
    const SamplerType& sampler = {}) {
    auto texture = device.createTexture2D(static_cast<int>(image->getWidth()),
                                          static_cast<int>(image->getHeight()),
                                          image->getPixelFormat(), sampler);
    texture->upload(image);
    return texture;
}

}  // namespace zarvo::graphics::texture
