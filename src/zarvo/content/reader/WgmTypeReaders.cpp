/*
 * Turns wgm and wbn model bytes into shapes with two layers of readers. The inner one imports the
 * bytes into a `WgmShapeData`; the outer one builds a shape of that model with its render view,
 * lets `_finish` adjust it and only then delivers it. Each layer checks the body's length for
 * itself and has null data of its own, so a failed import reaches the caller as the outer reader's
 * empty shape. The wgm and wbn readers differ in their minimum length and in the building texture
 * that the wbn one lays over the model.
 */
#include "zarvo/content/reader/WgmTypeReaders.h"

#include <algorithm>

#include "zarvo/content/reader/ShapeImport.h"
#include "zarvo/geometry/factory/SerializationFactory.h"
#include "zarvo/geometry/serialization/wgm/WgmShapeData.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/texture/MakeTexture.h"
#include "zarvo/scene/factory/ShapeFactory.h"

namespace zarvo::content::reader {
namespace {

using base::command::ICommand;
using base::container::ByteArray;
using base::object::IObject;
using geometry::factory::SerializationFactory;
using geometry::serialization::wgm::WgmShapeData;

constexpr std::uint32_t kMinimumImportLength = 100;
// One more than the importing reader asks for: a body of exactly 100 bytes would pass there, but a
// wgm shape read answers it with the null shape first.
constexpr std::uint32_t kMinimumWgmLength = 101;
// A wbn body of 50 bytes passes this check but not the inner reader's 100, so it still ends as the
// null shape, by way of the inner null data.
constexpr std::uint32_t kMinimumWbnLength = 11;

/// How many ranges of a building mesh show the building image.
constexpr int kTexturedRangeCount = 2;

}  // namespace

WgmTypeReaderToShapeData::WgmTypeReaderToShapeData(bool retainTextureBytes, ContentType contentType)
    : TwoPhaseTypeReader(std::move(contentType), SerializationFactory::CreateWgmShapeData()),
      _retainTextureBytes(retainTextureBytes) {}

void WgmTypeReaderToShapeData::read(const std::shared_ptr<ByteArray>& bytes,
                                    const std::shared_ptr<ICommand>& token,
                                    ReadCompletion completion) {
    if (bytes->getLength() < kMinimumImportLength) return completion(getNullData());

    const auto importer = SerializationFactory::CreateWgmImporter(_retainTextureBytes);
    importer->setContentManager(getContentManager());
    // The lambda shares ownership of the importer and the bytes, so both last until the import has
    // run, even if `read` has returned by then.
    _process(token, std::move(completion), [importer, bytes] {
        // An error page imports as an empty model, which no cache should keep.
        const auto model = std::dynamic_pointer_cast<WgmShapeData>(Import(*importer, bytes));
        return model && !model->geometries.empty() ? model : nullptr;
    });
}

ModelTypeReaderBase::ModelTypeReaderBase(view::IRenderView& view, const ContentType& contentType,
                                         std::uint32_t minimumLength)
    : WrappingTypeReader(contentType, std::make_shared<WgmTypeReaderToShapeData>(
                                          /*retainTextureBytes=*/false, contentType)),
      _view(view),
      _minimumLength(minimumLength),
      _nullData(scene::factory::ShapeFactory::CreateShape()) {}

void ModelTypeReaderBase::read(const std::shared_ptr<ByteArray>& bytes,
                               const std::shared_ptr<ICommand>& token, ReadCompletion completion) {
    if (bytes->getLength() < _minimumLength) return completion(_nullData);

    _readInner<WgmShapeData>(bytes, token, completion, [this, completion](const auto& model) {
        if (!model) return completion(_nullData);
        const auto shape = ToShape(*model, _view);
        _finish(*shape);
        completion(shape);
    });
}

std::shared_ptr<IObject> ModelTypeReaderBase::getNullData() const {
    return _nullData;
}

WgmTypeReaderToShape::WgmTypeReaderToShape(view::IRenderView& view, const ContentType& contentType)
    : ModelTypeReaderBase(view, contentType, kMinimumWgmLength) {}

std::shared_ptr<IObject> WgmTypeReaderToShape::memberwiseClone() const {
    return _link(std::make_shared<WgmTypeReaderToShape>(_view, _getCloneType()));
}

WbnTypeReaderToShape::WbnTypeReaderToShape(
    view::IRenderView& view, const std::shared_ptr<const image::ImageData>& buildingImage,
    const ContentType& contentType)
    : ModelTypeReaderBase(view, contentType, kMinimumWbnLength) {
    // Made once, so that the shapes this reader delivers share one texture.
    if (buildingImage) {
        _buildingTexture = graphics::texture::MakeTexture(*view.getGraphicsDevice(), buildingImage);
    }
}

void WbnTypeReaderToShape::release() {
    ModelTypeReaderBase::release();
    _buildingTexture.reset();
}

void WbnTypeReaderToShape::_finish(scene::node::shape::IShape& shape) const {
    if (!_buildingTexture) return;

    for (const auto& mesh : shape.getMeshes()) {
        // A mesh with one range has just that one changed; a mesh with five has ranges 0 and 1
        // changed and keeps the other three as imported.
        for (int i = 0; i < std::min(mesh->getRenderableCount(), kTexturedRangeCount); ++i) {
            const auto& material = mesh->getRenderables()[i]->getMaterial();
            // The building image takes the place of a texture of the model's own, which a
            // material would otherwise refuse as a second one.
            material->removeTexture(graphics::texture::TextureLayer::Diffuse);
            material->addTexture(graphics::texture::TextureLayer::Diffuse, _buildingTexture);
        }
    }
}

}  // namespace zarvo::content::reader
