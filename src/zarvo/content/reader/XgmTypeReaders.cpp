/*
 * Reads xgm tiles with one reader that imports a tile and makes its shape, and another that wraps
 * it to decide what stands in for a tile without data. The wrapper passes real shapes through
 * untouched. When the inner null data comes back, it answers with a coloured tile if it has a
 * maker for them, and with its plain shape otherwise.
 */
#include "zarvo/content/reader/XgmTypeReaders.h"

#include "zarvo/content/LoadingOption.h"
#include "zarvo/content/reader/ShapeImport.h"
#include "zarvo/geometry/factory/SerializationFactory.h"
#include "zarvo/scene/factory/ShapeFactory.h"

namespace zarvo::content::reader {

using base::command::ICommand;
using base::container::ByteArray;
using base::object::IObject;
using scene::factory::ShapeFactory;

XgmTypeReaderToShape::XgmTypeReaderToShape(view::IRenderView& view, ContentType contentType)
    : TwoPhaseTypeReader(std::move(contentType), ShapeFactory::CreateShape()), _view(view) {}

void XgmTypeReaderToShape::read(const std::shared_ptr<ByteArray>& bytes,
                                const std::shared_ptr<ICommand>& token, ReadCompletion completion) {
    if (bytes->getLength() < kMinimumLength) return completion(getNullData());

    const auto importer = geometry::factory::SerializationFactory::CreateXgmImporter(
        _view, _getOption()->tileKey, _getOption()->queueName);
    // Both steps share the importer: the first fills it, the second takes the shape data from it
    // and ignores the imported object. The second must therefore never run before the first.
    _process(
        token, std::move(completion), [importer, bytes] { return Import(*importer, bytes); },
        [&view = _view, importer](const Object&) {
            return ToShape(*importer->getShapeData(), view);
        });
}

std::shared_ptr<IObject> XgmTypeReaderToShape::memberwiseClone() const {
    return _link(std::make_shared<XgmTypeReaderToShape>(_view, _getCloneType()));
}

XgmTypeReaderToTileShape::XgmTypeReaderToTileShape(view::IRenderView& view,
                                                   std::shared_ptr<scene::layer::IXgmLayer> layer,
                                                   const ContentType& contentType,
                                                   std::string layerType, image::Color emptyColor)
    : WrappingTypeReader(contentType, std::make_shared<XgmTypeReaderToShape>(view, contentType)),
      _view(view),
      _layer(std::move(layer)),
      _layerType(std::move(layerType)),
      _emptyColor(emptyColor),
      _nullData(ShapeFactory::CreateShape()) {
    // Tests the members, since `layer` and `layerType` have been moved from by now. An alpha of 1
    // is enough to get empty tiles; 0 gives none.
    if (_layer && _layerType == "vector" && emptyColor.getAlpha() != 0) {
        _emptyTiles.emplace(view, _layer, emptyColor);
    }
}

void XgmTypeReaderToTileShape::read(const std::shared_ptr<ByteArray>& bytes,
                                    const std::shared_ptr<ICommand>& token,
                                    ReadCompletion completion) {
    using Shape = std::shared_ptr<scene::node::shape::IShape>;
    _readInner<scene::node::shape::IShape>(
        bytes, token, completion,
        std::function<void(const Shape&, bool)>(
            [this, key = _getOption()->tileKey, completion](const Shape& shape, bool isNullData) {
                if (!isNullData) return completion(shape);
                // The new tile replaces the null data before it is delivered, so a receiver that
                // compares its result with `getNullData` finds them equal.
                if (_emptyTiles) _nullData = _emptyTiles->makeTile(key);
                completion(_nullData);
            }));
}

std::shared_ptr<IObject> XgmTypeReaderToTileShape::getNullData() const {
    return _nullData;
}

// The clone shares the layer but builds its own inner reader, tile maker and null shape. Cloned
// after `release`, it has no layer and so makes no empty tiles.
std::shared_ptr<IObject> XgmTypeReaderToTileShape::memberwiseClone() const {
    return _link(std::make_shared<XgmTypeReaderToTileShape>(_view, _layer, _getCloneType(),
                                                            _layerType, _emptyColor));
}

void XgmTypeReaderToTileShape::release() {
    WrappingTypeReader::release();
    // Has to come before the reset, which destroys the maker.
    if (_emptyTiles) _emptyTiles->removeSubLayer();
    _emptyTiles.reset();
    _layer.reset();
    _nullData.reset();
}

}  // namespace zarvo::content::reader
