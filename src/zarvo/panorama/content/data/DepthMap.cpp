/*
 * Decodes pictures whose 24-bit pixels hold a depth code in the low bits and three signed normal
 * components above it. initialize() reads the bit layout from the last row; each getDepthInfo()
 * turns a direction or a picture point into a column and row, and _sample() unpacks the pixel
 * there. An unusable header leaves the layout all zero, so the queries test isValid() before they
 * sample. MakeTexture() stands apart and copies the packed samples without reading the header.
 */
#include "zarvo/panorama/content/data/DepthMap.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "zarvo/graphics/texture/MakeTexture.h"
#include "zarvo/math/Scalar.h"
#include "zarvo/panorama/Angles.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphere.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTerrain.h"

namespace zarvo::content::data {
namespace {

using image::ImageData;
using std::numbers::pi;

// The header's values, by their column in the last row.
constexpr std::uint32_t kHeaderRowsColumn = 4;
constexpr std::uint32_t kDepthBitsColumn = 5;
constexpr std::uint32_t kNormalBitsColumn = 6;
constexpr std::uint32_t kMaxDistanceColumn = 8;
constexpr std::uint32_t kHeaderWidth = 10;

constexpr std::uint32_t kSampleBits = 24;
/// Below this share of the picture's height, an empty sample is the ground and not the sky.
constexpr float kUnderfoot = 0.7F;

// Red is the highest byte: the bytes 1, 2, 3 give 65536 + 512 + 3 = 66051.
std::uint32_t valueAt(const ImageData& image, std::uint32_t x, std::uint32_t y) {
    const std::uint8_t* pixel = image.getPixel(x, y);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

// The count must stay below 32 for the shift to be defined; _ReadHeader() keeps it within 24.
std::uint32_t lowBits(std::uint32_t value, std::uint32_t count) {
    return value & ((1U << count) - 1);
}

// Reads two's complement: of 5 bits, 15 stays 15 and 31 becomes -1. A count of zero gives 0.
double signedLowBits(std::uint32_t value, std::uint32_t count) {
    const double range = 1U << count;
    const double number = lowBits(value, count);
    return number >= range / 2 ? number - range : number;
}

// Rounds halves up, so 2.5 gives 3. Negative numbers and NaN fail the comparison and give 0.
std::uint32_t nearestIndex(double position) {
    return position > 0 ? math::saturatingCast<std::uint32_t>(position + 0.5) : 0;
}

}  // namespace

std::shared_ptr<graphics::texture::ITexture> DepthMap::MakeTexture(
    graphics::device::IGraphicsDevice& device, const ImageData& image) {
    if (image.getWidth() != kTextureWidth || image.getHeight() < kTextureHeight) return nullptr;

    // A texture whose sides are not powers of two draws, but is told as a fault of the image.
    const std::uint32_t rowLength = image.getLineByteLength();
    const auto samples = std::make_shared<ImageData>(kTextureWidth, std::bit_ceil(kTextureHeight),
                                                     image.getPixelFormat());
    std::copy_n(image.getBuffer(), rowLength * kTextureHeight, samples->getBuffer());
    // Fills row 255 from row 254. The image's own row there would be the header, which must not be
    // drawn as depth.
    for (std::uint32_t row = kTextureHeight; row < samples->getHeight(); ++row) {
        std::copy_n(image.getBuffer() + rowLength * (kTextureHeight - 1), rowLength,
                    samples->getBuffer() + rowLength * row);
    }
    // Packed values cannot be interpolated.
    constexpr auto kNearest = graphics::SamplerFilterType::Nearest;
    return graphics::texture::MakeTexture(device, samples,
                                          {.minFilter = kNearest, .magFilter = kNearest});
}

void DepthMap::initialize(std::shared_ptr<const ImageData> image, std::string panoramaId) {
    if (!image) return;
    // Read before the image is moved from. An image with an unusable header still replaces the
    // earlier one, and the map is then invalid.
    _header = _ReadHeader(*image);
    _image = std::move(image);
    _panoramaId = std::move(panoramaId);
}

DepthMap::Header DepthMap::_ReadHeader(const ImageData& image) {
    const std::uint32_t height = image.getHeight();
    if (image.getPixelFormat() != image::PixelFormat::RGB) return {};
    if (image.getWidth() < kHeaderWidth || height < 2) return {};

    const auto value = [&](std::uint32_t column) { return valueAt(image, column, height - 1); };
    const std::uint32_t headerRows = value(kHeaderRowsColumn);
    const std::uint32_t depthBits = value(kDepthBitsColumn);
    const std::uint32_t normalBits = value(kNormalBitsColumn);
    // The fields must fit into one pixel: 9 bits of depth and 3 * 5 of normal fill all 24, while 3
    // * 6 would need 27. Fewer header rows than the height also keep the logarithm below defined.
    if (headerRows >= height || depthBits == 0 || depthBits + 3 * normalBits > kSampleBits) {
        return {};
    }
    // At least one row is left out, since the header itself was read from the last. With a height
    // of 256 and one header row, 255 rows hold samples, and log2(255), about 7.99, rounds to 8 and
    // gives 256 depth rows.
    return {.sampleRows = height - std::max(headerRows, 1U),
            .depthRows = 1U << std::lround(std::log2(height - headerRows)),
            .depthBits = depthBits,
            .normalBits = normalBits,
            .maxDistance = value(kMaxDistanceColumn)};
}

bool DepthMap::getDepthInfo(const view::IRenderView& view, DepthInfo& info,
                            const Vector2d& panTilt) const {
    const auto terrain = scene::terrain::PanoramaSphereTerrain::Of(view);
    if (!isValid() || !terrain || !terrain->getPanoramaSphere()) return false;

    const double north = terrain->getPanoramaSphere()->getNorthAngle(_panoramaId);
    // Pan grows counter-clockwise and the azimuth clockwise, hence the subtraction. With a north
    // angle of 0, a pan of pi / 2 gives 3 * pi / 2, which is column 384 of 512.
    const double azimuth = panorama::AbsRadian(static_cast<float>(2 * pi - panTilt.x + north));
    const auto rows = static_cast<float>(_header.depthRows);
    const std::uint32_t x = nearestIndex(_image->getWidth() / (2 * pi) * azimuth);
    // Straight up is row 0. Of 256 rows, the horizon is row 128 and straight down is row 256,
    // which _sample() clamps to the last sample row.
    const std::uint32_t y = nearestIndex((pi / 2 - panTilt.y) * (rows / pi));
    info = _sample(x, y, static_cast<float>(y) > kUnderfoot * rows);
    return true;
}

bool DepthMap::getDepthInfo(DepthInfo& info, float u, float v) const {
    if (!isValid()) return false;

    const std::uint32_t width = _image->getWidth();
    // The right edge itself is the left edge again, but a point just short of it stays in the last
    // column: at a width of 512, 0.9995 rounds to 512 and is held at 511.
    const std::uint32_t x = u == 1 ? 0 : std::min(nearestIndex(double{u} * width), width - 1);
    info = _sample(x, nearestIndex(double{v} * _header.depthRows), v > kUnderfoot);
    return true;
}

DepthInfo DepthMap::_sample(std::uint32_t x, std::uint32_t y, bool isUnderfoot) const {
    const std::uint32_t sample =
        valueAt(*_image, x % _image->getWidth(), std::min(y, _header.sampleRows - 1));
    // The first component sits right above the depth: with 9 depth bits and 5 normal bits the
    // shifts are 9, 14 and 19.
    const auto component = [&](std::uint32_t axis) {
        const std::uint32_t bits = _header.normalBits;
        return signedLowBits(sample >> (_header.depthBits + axis * bits), bits);
    };
    const Vector3d normal(component(0), component(1), component(2));
    const double depth = _depthOf(lowBits(sample, _header.depthBits));

    // Either a normal or a depth is enough to count as measured, so a depth that truncates to 0 is
    // still kept if the pixel has a normal.
    if (normal != Vector3d() || depth != 0) return {normal.normalizedCopy(), depth};
    return {{0, 0, 1}, isUnderfoot ? 0.0 : _header.maxDistance};
}

// Computes (maxDistance + 1) ^ (code / largestCode) - 1, which gives near distances the finer
// steps. With a greatest distance of 99 and 9 bits, code 256 gives about 9.05 and so 9 metres. The
// added 1 makes code 0 come out as 0 and keeps the logarithm defined for a distance of 0.
double DepthMap::_depthOf(std::uint32_t code) const {
    const float scaled =
        std::log10(static_cast<float>(_header.maxDistance + 1)) * static_cast<float>(code);
    const double largestCode = (1U << _header.depthBits) - 1;
    return std::trunc(std::pow(10.0, scaled / largestCode) - 1);
}

}  // namespace zarvo::content::data
