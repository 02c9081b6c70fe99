#pragma once

#include <memory>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/graphics/texture/ITexture.h"

namespace zarvo::platform {
class MTLTexture;
class MTLSamplerState;
}  // namespace zarvo::platform

namespace zarvo::graphics::metal {

class MetalGraphicsDevice;

/// A texture on the Metal device, or a wrapper round one that the rendering manager made. The
/// first upload fixes its size and format. An upload takes its place in the upload queue and a
/// copy of the image's bytes on the frame thread; a background queue encodes the blit, and the
/// first frame drawn after the upload waits for it on the GPU.
class MetalTexture2D final : public base::object::ObjectBase<texture::ITexture> {
public:
    /// A texture of no size takes the size of its first upload. An RGB one holds RGBA.
    MetalTexture2D(MetalGraphicsDevice* device, std::uint32_t width = 0, std::uint32_t height = 0,
                   image::PixelFormat format = image::PixelFormat::None);
    MetalTexture2D(MetalGraphicsDevice* device, std::shared_ptr<platform::MTLTexture> texture,
                   std::shared_ptr<platform::MTLSamplerState> sampler);

    /// An image larger than the texture, or of another format, is logged and skipped.
    void upload(const std::shared_ptr<const image::ImageData>& image) override;
    void uploadPartially(const std::shared_ptr<const image::ImageData>& image, std::uint32_t x,
                         std::uint32_t y) override;

    [[nodiscard]] std::uint32_t getHandle() const override { return 0; }
    [[nodiscard]] std::uint32_t getWidth() const override { return _width; }
    [[nodiscard]] std::uint32_t getHeight() const override { return _height; }
    [[nodiscard]] image::PixelFormat getPixelFormat() const override { return _format; }

    void setUseMipmap(bool useMipmap) override { _useMipmap = useMipmap; }
    [[nodiscard]] bool getUseMipmap() const override { return _useMipmap; }

    /// Made smaller than asked, since the device takes no larger: an upload of an image of the
    /// size asked for is scaled down to the texture.
    void setFitted() { _fitted = true; }

    void setSamplerState(std::shared_ptr<platform::MTLSamplerState> sampler) {
        _sampler = std::move(sampler);
    }
    [[nodiscard]] const std::shared_ptr<platform::MTLSamplerState>& getSamplerState() const {
        return _sampler;
    }
    /// None until the first upload.
    [[nodiscard]] const std::shared_ptr<platform::MTLTexture>& getMTLTexture() const {
        return _texture;
    }

private:
    /// Makes the Metal texture at the size asked for, or else at the image's.
    bool _makeTexture(const image::ImageData& source);
    void _encodeUpload(std::shared_ptr<const image::ImageData> source, std::uint32_t x,
                       std::uint32_t y);

    MetalGraphicsDevice* _device;
    bool _useMipmap = false;
    bool _fitted = false;
    image::PixelFormat _format = image::PixelFormat::None;
    std::uint32_t _width = 0;
    std::uint32_t _height = 0;
    std::shared_ptr<platform::MTLTexture> _texture;
    std::shared_ptr<platform::MTLSamplerState> _sampler;
};

}  // namespace zarvo::graphics::metal
