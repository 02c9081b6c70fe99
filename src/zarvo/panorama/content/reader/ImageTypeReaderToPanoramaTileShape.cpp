/*
 * Wraps the reader of plain images: the decoded image becomes a texture, and _makeTile hangs that
 * on a new shape with one mesh and one renderable. An image that fails takes the same path with
 * the device's default texture. That texture is also the mark by which isCacheable knows a
 * placeholder, so the two methods have to agree on it. The view is asked for its device and
 * terrain at each use.
 */
#include "zarvo/panorama/content/reader/ImageTypeReaderToPanoramaTileShape.h"

#include "zarvo/content/reader/ImageTypeReaderToImageData.h"
#include "zarvo/graphics/effect/EffectParameterType.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/texture/MakeTexture.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphere.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTerrain.h"
#include "zarvo/scene/factory/ShapeFactory.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::content::reader {
namespace {

using base::object::IObject;
using graphics::texture::TextureLayer;
using scene::factory::ShapeFactory;
using scene::node::shape::IShape;

constexpr float kMaxDistance = 300;

}  // namespace

// The texture limits are read from the view's device here, so the view must have its device before
// the reader is made.
ImageTypeReaderToPanoramaTileShape::ImageTypeReaderToPanoramaTileShape(
    view::IRenderView& view, const ContentType& contentType, bool packing)
    : WrappingTypeReader(contentType,
                         std::make_shared<ImageTypeReaderToImageData>(
                             packing, ImageTypeReaderToImageData::kContentType,
                             ImageTypeReaderToImageData::TextureLimits(*view.getGraphicsDevice()))),
      _view(view) {}

void ImageTypeReaderToPanoramaTileShape::read(
    const std::shared_ptr<base::container::ByteArray>& bytes,
    const std::shared_ptr<base::command::ICommand>& token, ReadCompletion completion) {
    // The callback uses this reader and its view, so both must still exist when the inner read
    // delivers.
    _readInner<image::ImageData>(bytes, token, completion, [this, completion](const auto& image) {
        // Once the view is being released, the completion is not called at all, and no texture is
        // made. Nobody may wait for it as the sign that a read has ended.
        if (_view.isReleasing()) return;
        if (!image) return completion(getNullData());
        completion(_makeTile(graphics::texture::MakeTexture(*_view.getGraphicsDevice(), image)));
    });
}

std::shared_ptr<IObject> ImageTypeReaderToPanoramaTileShape::getNullData() const {
    return _makeTile(_view.getGraphicsDevice()->getDefaultTexture());
}

bool ImageTypeReaderToPanoramaTileShape::isCacheable(const std::shared_ptr<IObject>& result) const {
    const auto tile = std::dynamic_pointer_cast<IShape>(result);
    if (!tile) return false;
    // Relies on the structure that _makeTile builds: a shape without a mesh, or a mesh without a
    // renderable, would make front() undefined.
    const auto& material = tile->getMeshes().front()->getRenderables().front()->getMaterial();
    // Compares the texture objects, not their pixels, so an image that merely looks like the
    // default texture is still cached.
    return material->getTexture(TextureLayer::Diffuse) !=
           _view.getGraphicsDevice()->getDefaultTexture();
}

std::shared_ptr<IShape> ImageTypeReaderToPanoramaTileShape::_makeTile(
    const std::shared_ptr<graphics::texture::ITexture>& texture) const {
    auto shape = ShapeFactory::CreateShape();
    const auto mesh = ShapeFactory::CreateMesh();
    const auto renderable = ShapeFactory::CreateRenderable();
    shape->addMesh(mesh);
    mesh->addRenderable(renderable);

    renderable->setPrimitiveType(graphics::PrimitiveType::Triangles);
    renderable->setParameter(graphics::effect::EffectParameterType::DistanceMax,
                             {kMaxDistance, 0, 0, 0});
    const auto& material = renderable->getMaterial();
    material->addTexture(TextureLayer::Diffuse, texture);
    const auto terrain = scene::terrain::PanoramaSphereTerrain::Of(_view);
    // Without a terrain or a sphere the tile is still made, and only its depth texture stays
    // unset.
    if (const auto sphere = terrain ? terrain->getPanoramaSphere() : nullptr) {
        material->addTexture(TextureLayer::DepthTexture, sphere->getDefaultDepthMapTexture());
    }
    return shape;
}

}  // namespace zarvo::content::reader
