#pragma once

#include <memory>

#include "zarvo/content/reader/WrappingTypeReader.h"
#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::content::reader {

/// Turns a panorama's preview or tile image into a textured shape, to which its layer then gives a
/// piece of the sphere. An image that cannot be read gives a shape with the default texture.
class ImageTypeReaderToPanoramaTileShape final : public WrappingTypeReader {
public:
    /// With `packing`, the images are kept at 16 bits a pixel.
    ImageTypeReaderToPanoramaTileShape(view::IRenderView& view, const ContentType& contentType,
                                       bool packing);

    void read(const std::shared_ptr<base::container::ByteArray>& bytes,
              const std::shared_ptr<base::command::ICommand>& token,
              ReadCompletion completion) override;
    /// A new placeholder each time, because every tile is given a place of its own.
    [[nodiscard]] std::shared_ptr<IObject> getNullData() const override;
    /// No placeholder is, so that a failed tile is asked for again.
    [[nodiscard]] bool isCacheable(const std::shared_ptr<IObject>& result) const override;

private:
    [[nodiscard]] std::shared_ptr<scene::node::shape::IShape> _makeTile(
        const std::shared_ptr<graphics::texture::ITexture>& texture) const;

    view::IRenderView& _view;
};

}  // namespace zarvo::content::reader
