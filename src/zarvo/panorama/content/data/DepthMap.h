#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::image {
class ImageData;
}
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::content::data {

/// The nearest surface in one direction of a panorama.
struct DepthInfo {
    /// Of unit length; straight up where nothing was measured.
    Vector3d normal{};
    /// Whole metres. Where nothing was measured: 0 underfoot, and otherwise the greatest distance.
    double depth = 0;
};

/// The distances that go with a panorama's picture. Each pixel of an RGB image packs a logarithmic
/// depth and a normal; the last row says how. Engine thread only.
class DepthMap {
public:
    /// The size of the image's samples, which leave out the header row.
    static constexpr std::uint32_t kTextureWidth = 512;
    static constexpr std::uint32_t kTextureHeight = 255;
    /// The height of a depth image: the samples and the header row.
    static constexpr std::uint32_t kImageHeight = kTextureHeight + 1;

    /// The image's samples as a texture of 512 x 256, whose last row repeats the last sample row,
    /// so that both its sides are powers of two; null unless the image is 512 wide and holds at
    /// least 255 rows.
    [[nodiscard]] static std::shared_ptr<graphics::texture::ITexture> MakeTexture(
        graphics::device::IGraphicsDevice& device, const image::ImageData& image);

    /// Does nothing without an image.
    void initialize(std::shared_ptr<const image::ImageData> image, std::string panoramaId);

    /// Whether it has an image with a usable header. Every query fails otherwise.
    [[nodiscard]] bool isValid() const { return _header.depthBits > 0; }
    [[nodiscard]] std::uint32_t getMaxDistance() const { return _header.maxDistance; }

    /// For a direction in radians: pan counter-clockwise from north, tilt up from the horizon.
    /// Fails, leaving `info` as it is, unless the view shows panoramas.
    bool getDepthInfo(const view::IRenderView& view, DepthInfo& info,
                      const Vector2d& panTilt) const;
    /// For a point of the picture, from 0 to 1 across and down.
    bool getDepthInfo(DepthInfo& info, float u, float v) const;

    [[nodiscard]] const std::shared_ptr<graphics::texture::ITexture>& getDepthTexture() const {
        return _texture;
    }
    void setDepthTexture(std::shared_ptr<graphics::texture::ITexture> texture) {
        _texture = std::move(texture);
    }

private:
    struct Header {
        std::uint32_t sampleRows = 0;
        /// The rows from zenith to nadir: the power of two nearest to the number of sample rows.
        std::uint32_t depthRows = 0;
        std::uint32_t depthBits = 0;
        std::uint32_t normalBits = 0;
        std::uint32_t maxDistance = 0;
    };

    /// All zero for an image that is no depth map.
    [[nodiscard]] static Header _ReadHeader(const image::ImageData& image);
    [[nodiscard]] DepthInfo _sample(std::uint32_t x, std::uint32_t y, bool isUnderfoot) const;
    [[nodiscard]] double _depthOf(std::uint32_t code) const;

    std::shared_ptr<const image::ImageData> _image;
    Header _header;
    std::string _panoramaId;
    std::shared_ptr<graphics::texture::ITexture> _texture;
};

}  // namespace zarvo::content::data
