#pragma once

#include <unordered_map>
#include <utility>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/device/ResourceImageReader.h"

namespace zarvo::graphics::device {

/// What the devices of all back ends have in common: the description, the view size, the texture
/// cache and the default texture.
class GraphicsDeviceBase : public base::object::ObjectBase<IGraphicsDevice> {
public:
    [[nodiscard]] const GraphicsDeviceInfo& getInfo() const final { return _info; }

    [[nodiscard]] const base::toolkit::SizeT<unsigned int>& getViewSize() const final {
        return _viewSize;
    }
    void setViewSize(const base::toolkit::SizeT<unsigned int>& size) final { _viewSize = size; }

    const std::shared_ptr<texture::ITexture>& getCachedTexture(
        const std::shared_ptr<image::ImageData>& image, const SamplerType& sampler) final;
    void removeCachedTexture(const std::shared_ptr<image::ImageData>& image) final;

    [[nodiscard]] const std::shared_ptr<texture::ITexture>& getDefaultTexture() const final {
        return _defaultTexture;
    }

    [[nodiscard]] std::uint32_t getMaxTextureSize() const final { return _maxTextureSize; }

    /// A buffer of its own, unless the back end says otherwise.
    [[nodiscard]] std::shared_ptr<buffer::IVertexBuffer> createSharedVertexBuffer(
        const std::shared_ptr<const buffer::VertexComponent>& layout,
        std::uint32_t vertexCount) override {
        return createVertexBuffer(layout, BufferUsageType::Static, vertexCount);
    }
    [[nodiscard]] std::shared_ptr<buffer::IIndexBuffer> createSharedIndexBuffer(
        std::uint32_t indexCount) override {
        return createIndexBuffer(DataType::Uint16, BufferUsageType::Static, indexCount);
    }
    [[nodiscard]] MeshBuffers createSharedMeshBuffers(
        const std::shared_ptr<const buffer::VertexComponent>& layout, std::uint32_t vertexCount,
        std::uint32_t indexCount) override {
        return {createSharedVertexBuffer(layout, vertexCount), createSharedIndexBuffer(indexCount)};
    }

protected:
    GraphicsDeviceBase(const GraphicsDeviceInfo& info, ResourceImageReader readImage)
        : _info(info), _readImage(std::move(readImage)) {}

    [[nodiscard]] const ResourceImageReader& _getResourceImageReader() const { return _readImage; }

    /// What the least device of a back end takes, until it tells its own.
    static constexpr std::uint32_t kLeastMaxTextureSize = 4096;

    /// Makes the default texture, unless there is one: the bundle's grid, or else plain white. A
    /// device without a reader finds no grid.
    void _initializeDefaultGraphicsResources();
    /// Drops the default texture and the cached ones.
    void _releaseTextures();

    /// The bytes that `count` elements take. Throws `std::length_error` beyond 32 bits.
    [[nodiscard]] static std::uint32_t _BufferLength(std::uint32_t elementSize,
                                                     std::uint32_t count);
    /// Bytes of one index. Throws `std::logic_error` unless `type` is 8 or 16 unsigned bits.
    [[nodiscard]] static std::uint32_t _IndexSize(DataType type);

private:
    [[nodiscard]] std::shared_ptr<texture::ITexture> _createTextureOf(
        const std::shared_ptr<image::ImageData>& image, const SamplerType& sampler);

    const GraphicsDeviceInfo& _info;
    const ResourceImageReader _readImage;

protected:
    std::uint32_t _maxTextureSize = kLeastMaxTextureSize;

private:
    base::toolkit::SizeT<unsigned int> _viewSize;
    std::shared_ptr<texture::ITexture> _defaultTexture;
    std::unordered_map<std::shared_ptr<image::ImageData>, std::shared_ptr<texture::ITexture>>
        _cachedTextures;
};

}  // namespace zarvo::graphics::device
