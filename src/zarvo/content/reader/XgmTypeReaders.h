#pragma once

#include <optional>

#include "zarvo/content/reader/EmptyTileMaker.h"
#include "zarvo/content/reader/TwoPhaseTypeReader.h"
#include "zarvo/content/reader/WrappingTypeReader.h"

namespace zarvo::content::reader {

/// Imports an xgm tile with the style sets that bear the request's queue name, and makes a shape of
/// it. Its null data is a shape without meshes.
class XgmTypeReaderToShape final : public TwoPhaseTypeReader {
public:
    /// A shorter body is how a server says that a tile holds nothing.
    static constexpr std::uint32_t kMinimumLength = 41;

    /// A shorter body is a tile without data.
    [[nodiscard]] std::uint32_t getMinimumContentLength() const override { return kMinimumLength; }

    XgmTypeReaderToShape(view::IRenderView& view, ContentType contentType);

    void read(const std::shared_ptr<base::container::ByteArray>& bytes,
              const std::shared_ptr<base::command::ICommand>& token,
              ReadCompletion completion) override;
    [[nodiscard]] std::shared_ptr<base::object::IObject> memberwiseClone() const override;

private:
    view::IRenderView& _view;
};

/// Reads the xgm tiles of one layer. In a layer of type "vector", a tile without usable data is
/// covered with the empty colour; the newest such tile is the null data, so that no cache keeps it.
class XgmTypeReaderToTileShape final : public WrappingTypeReader {
public:
    /// Without a `layer`, or with a transparent colour, there are no empty tiles.
    XgmTypeReaderToTileShape(view::IRenderView& view,
                             std::shared_ptr<scene::layer::IXgmLayer> layer,
                             const ContentType& contentType, std::string layerType,
                             image::Color emptyColor);

    void read(const std::shared_ptr<base::container::ByteArray>& bytes,
              const std::shared_ptr<base::command::ICommand>& token,
              ReadCompletion completion) override;
    [[nodiscard]] std::shared_ptr<base::object::IObject> getNullData() const override;
    [[nodiscard]] std::shared_ptr<base::object::IObject> memberwiseClone() const override;
    void release() override;

private:
    view::IRenderView& _view;
    std::shared_ptr<scene::layer::IXgmLayer> _layer;
    const std::string _layerType;
    const image::Color _emptyColor;
    std::optional<EmptyTileMaker> _emptyTiles;
    std::shared_ptr<scene::node::shape::IShape> _nullData;
};

}  // namespace zarvo::content::reader
