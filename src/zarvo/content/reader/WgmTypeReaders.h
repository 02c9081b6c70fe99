#pragma once

#include "zarvo/content/reader/TwoPhaseTypeReader.h"
#include "zarvo/content/reader/WrappingTypeReader.h"
#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::image {
class ImageData;
}
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::content::reader {

/// Imports a wgm model into a `WgmShapeData`, without touching the device. A file that is damaged
/// or holds no geometry gives the null data, an empty model.
class WgmTypeReaderToShapeData final : public TwoPhaseTypeReader {
public:
    WgmTypeReaderToShapeData(bool retainTextureBytes, ContentType contentType);

    void read(const std::shared_ptr<base::container::ByteArray>& bytes,
              const std::shared_ptr<base::command::ICommand>& token,
              ReadCompletion completion) override;

private:
    const bool _retainTextureBytes;
};

/// Makes a shape of a model file, placed where the file says. Its null data is a shape without
/// meshes.
class ModelTypeReaderBase : public WrappingTypeReader {
public:
    void read(const std::shared_ptr<base::container::ByteArray>& bytes,
              const std::shared_ptr<base::command::ICommand>& token,
              ReadCompletion completion) final;
    [[nodiscard]] std::shared_ptr<base::object::IObject> getNullData() const final;

protected:
    ModelTypeReaderBase(view::IRenderView& view, const ContentType& contentType,
                        std::uint32_t minimumLength);

    /// The last touch to a shape before it is delivered.
    virtual void _finish(scene::node::shape::IShape&) const {}

    view::IRenderView& _view;

private:
    const std::uint32_t _minimumLength;
    const std::shared_ptr<scene::node::shape::IShape> _nullData;
};

/// Reads wgm models, which bring their own textures.
class WgmTypeReaderToShape final : public ModelTypeReaderBase {
public:
    WgmTypeReaderToShape(view::IRenderView& view, const ContentType& contentType);

    [[nodiscard]] std::shared_ptr<base::object::IObject> memberwiseClone() const override;
};

/// Reads wbn buildings: wgm models whose meshes start with two ranges that share one image.
class WbnTypeReaderToShape final : public ModelTypeReaderBase {
public:
    /// Without a `buildingImage` the models stay as their files describe them.
    WbnTypeReaderToShape(view::IRenderView& view,
                         const std::shared_ptr<const image::ImageData>& buildingImage,
                         const ContentType& contentType);

    void release() override;

private:
    void _finish(scene::node::shape::IShape& shape) const override;

    std::shared_ptr<graphics::texture::ITexture> _buildingTexture;
};

}  // namespace zarvo::content::reader
