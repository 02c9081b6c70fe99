#pragma once

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/graphics/GraphicsTypes.h"
#include "zarvo/graphics/texture/ITexture.h"

namespace zarvo::graphics::texture {

/// An OpenGL ES texture of a fixed size and format. Uploading an image of another format throws
/// `std::logic_error`.
class Texture2D final : public base::object::ObjectBase<ITexture> {
public:
    Texture2D(std::shared_ptr<device::IRenderingContext> context, std::uint32_t width,
              std::uint32_t height, image::PixelFormat format, const SamplerType& sampler = {});
    ~Texture2D() override;

    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    void upload(const std::shared_ptr<const image::ImageData>& image) override;
    void uploadPartially(const std::shared_ptr<const image::ImageData>& image, std::uint32_t x,
                         std::uint32_t y) override;

    [[nodiscard]] std::uint32_t getHandle() const override { return _handle; }
    [[nodiscard]] std::uint32_t getWidth() const override { return _width; }
    [[nodiscard]] std::uint32_t getHeight() const override { return _height; }
    [[nodiscard]] image::PixelFormat getPixelFormat() const override { return _format; }

    void setUseMipmap(bool useMipmap) override { _useMipmap = useMipmap; }
    [[nodiscard]] bool getUseMipmap() const override { return _useMipmap; }

    /// Made smaller than asked, since the device takes no larger: an upload of an image of the
    /// size asked for is scaled down to the texture.
    void setFitted() { _fitted = true; }

private:
    void _update(const image::ImageData& image, std::uint32_t x, std::uint32_t y);

    std::shared_ptr<device::IRenderingContext> _context;
    std::uint32_t _handle;
    std::uint32_t _width;
    std::uint32_t _height;
    image::PixelFormat _format;
    bool _useMipmap;
    bool _fitted = false;
};

}  // namespace zarvo::graphics::texture
