/*
 * Builds a flat picture of an arrow for one heading and keeps it a fixed distance from the camera.
 * The constructor rounds the heading, chooses a normal and a pressed image for its sector, and has
 * `_createVertices` build a single quad, already turned to the heading, for both drawing and
 * picking. After that the geometry stays as it is: `setPressed` swaps the texture, and each
 * `extractScene` of a visible arrow moves the shape to follow the camera. Without a view or either
 * image there is no mesh, and these two methods return early.
 */
#include "zarvo/panorama/scene/node/shape/VialookArrowShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/content/asset/AssetManager.h"
#include "zarvo/graphics/GraphicsTypes.h"
#include "zarvo/graphics/buffer/IIndexBuffer.h"
#include "zarvo/graphics/buffer/IVertexBuffer.h"
#include "zarvo/graphics/buffer/VertexComponentPreset.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/graphics/texture/ITexture.h"
#include "zarvo/graphics/texture/TextureLayer.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/panorama/Angles.h"
#include "zarvo/panorama/app/api/controller/CommonSphereNodeControlFunc.h"
#include "zarvo/physics/IPhysicsModel.h"
#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/physics/factory/PhysicsFactory.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/ShapeFactory.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/traverser/IShapeCollector.h"
#include "zarvo/view/IRenderView.h"
#include "zarvo/view/IViewport.h"

namespace zarvo::scene::node::shape {
namespace {

using graphics::texture::TextureLayer;
using physics::BoundType;
using physics::factory::PhysicsFactory;

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180.0;
// With eight sectors, each is 45 degrees wide.
constexpr double kSectorDegrees = 360.0 / VialookArrowShape::kSectorCount;

constexpr std::uint32_t kVertexCount = 4;
constexpr std::uint32_t kIndexCount = 6;
// Two triangles that share the diagonal from corner 0 to corner 2. They rely on the order of
// `_corners`: near left, near right, far right, far left.
constexpr std::uint16_t kIndices[kIndexCount] = {0, 1, 2, 0, 2, 3};
// The quad in dp: half its width across the heading, and where it starts and ends along it.
constexpr double kHalfWidth = 8;
// The gap before the near edge keeps the arrows of different headings clear of their common
// centre.
constexpr double kNear = 9;
constexpr double kFar = 19;

/// How far down the image the drawing reaches, from 0 to 1. The drawing has the quad's shape and
/// starts at the image's top; the bundle's images are square, so that their sides are powers of
/// two, and leave the rows below it transparent.
float drawingBottom(const image::ImageData& image) {
    // The quad is 16 wide and 10 long, so a 256 by 256 image has 160 drawn rows, which gives
    // 0.625. An image shorter than its drawing would give more than 1 and is capped, and a height
    // of zero doesn't divide.
    const double drawnRows = image.getWidth() * (kFar - kNear) / (2 * kHalfWidth);
    return static_cast<float>(std::min(1.0, drawnRows / std::max(image.getHeight(), 1U)));
}

/// How far ahead of the camera the arrows gather, in metres of the scene.
constexpr double kAhead = 100;
/// The quad of the heading that the camera looks along sinks by up to this much.
constexpr double kMaxSink = 4;

// Clockwise from north, because the constructor uses the heading divided by the sector's width as
// the index.
constexpr const char* kSectorNames[VialookArrowShape::kSectorCount] = {"n", "ne", "e", "se",
                                                                       "s", "sw", "w", "nw"};

std::shared_ptr<image::ImageData> bundleImage(const char* sector, bool pressed) {
    auto& assets = content::asset::AssetManager::GetInstance();
    const std::string name = std::string("svc/vialook/vialook_direction_") + sector +
                             (pressed ? "_pressed" : "") + ".png";
    auto image = assets.getImageDataResource(name, false);
    // Turns the asset manager's null data into a null pointer, which is what the constructor tests
    // for.
    return assets.isNullData(image) ? nullptr : image;
}

std::shared_ptr<image::ImageData> directionImage(bool empty, int sector, bool pressed) {
    if (empty) return bundleImage("empty", pressed);
    // The cast turns a negative sector into a huge number, so one comparison rejects both ends of
    // the range.
    if (static_cast<unsigned>(sector) >= VialookArrowShape::kSectorCount) return nullptr;
    return bundleImage(kSectorNames[sector], pressed);
}

/// The whole degree at or above the heading, brought into 0 to 360 first: a server's heading can
/// be negative, huge or not a number at all.
double wholeHeading(float degrees) {
    // 12.1 becomes 13, and 359.2 becomes 360 rather than 0, so callers must cope with a full turn.
    return std::ceil(static_cast<double>(panorama::AbsDegree(degrees)));
}

// Headings run clockwise from the y axis: 0 gives (0, 1) and a quarter turn gives (1, 0).
Vector2d headingVector(double radians) {
    return {std::sin(radians), std::cos(radians)};
}

std::shared_ptr<graphics::texture::ITexture> makeTexture(
    graphics::device::IGraphicsDevice& device, const std::shared_ptr<image::ImageData>& image) {
    auto texture = device.createTexture2D(static_cast<int>(image->getWidth()),
                                          static_cast<int>(image->getHeight()),
                                          image->getPixelFormat(), graphics::SamplerType{});
    texture->upload(image);
    return texture;
}

}  // namespace

VialookArrowShape::VialookArrowShape(view::IRenderView* view, float degrees, std::uint32_t index)
    : _index(index), _renderView(view) {
    const double heading = wholeHeading(degrees);
    // Adding half a sector centres each one on its direction: 22 gives 44.5 / 45, sector 0, while
    // 23 gives 45.5 / 45, sector 1. The remainder brings the last half sector back to north: 350
    // gives 372.5 / 45, which is 8 and so 0.
    _direction = static_cast<int>((heading + kSectorDegrees / 2) / kSectorDegrees) % kSectorCount;
    // Taken from the whole degree, not from the sector, so the quad turns in finer steps than its
    // picture changes.
    _angle = static_cast<float>(heading * kDegree);
    _normalImage = _getDirectionOnImageWithAngle(false, _direction);
    _pressedImage = _getDirectionPressedImageWithAngle(false, _direction);
    // Without its pictures the arrow has nothing to draw, and so no mesh.
    if (_renderView && _normalImage && _pressedImage) {
        // The mesh comes first, since `_createVertices` fills the one at the front of the list.
        addMesh(factory::ShapeFactory::CreateMesh());
        _createVertices();
    }
    setZOrder(kZOrder);
}

VialookArrowShape::~VialookArrowShape() = default;

std::shared_ptr<image::ImageData> VialookArrowShape::_getDirectionOnImageWithAngle(bool empty,
                                                                                   int sector) {
    return directionImage(empty, sector, false);
}

std::shared_ptr<image::ImageData> VialookArrowShape::_getDirectionPressedImageWithAngle(
    bool empty, int sector) {
    return directionImage(empty, sector, true);
}

// Only records the values. The quad's place comes from the camera, not from this position.
void VialookArrowShape::setSpotData(const std::string& panoramaId, const Vector3d& position) {
    _spotPanoId = panoramaId;
    _spotCoord = position;
}

void VialookArrowShape::setPressed(bool pressed) {
    // Kept even if there is no mesh whose texture could change.
    _pressed = pressed;
    if (getMeshes().empty() || getMeshes().front()->getRenderables().empty()) return;
    const auto& material = getMeshes().front()->getRenderables().front()->getMaterial();
    material->removeTexture(TextureLayer::Diffuse);
    material->addTexture(TextureLayer::Diffuse, pressed ? _pressedTexture : _normalTexture);
    // A moved camera is what makes the view draw again.
    if (_renderView) _renderView->getSceneManager()->getCamera()->updateTransform();
}

// Needs a view, both images, a mesh and the final `_angle`; the constructor sees to all of them.
void VialookArrowShape::_createVertices() {
    scene::mesh::IMesh& mesh = *getMeshes().front();
    graphics::device::IGraphicsDevice& device = *_renderView->getGraphicsDevice();
    // Turns dp into the units of the quad: at a scale of 2, the near edge lies 18 from the centre
    // instead of 9.
    const double s = device.getInfo().displayScale;
    const double a = _angle;
    const Vector2d d = headingVector(a);
    const Vector2d l = headingVector(a - kPi / 2);
    const Vector2d r = headingVector(a + kPi / 2);

    auto chunk = factory::ShapeFactory::CreateChunk(BoundType::AxisAlignedBox);
    chunk->setTagInfo(0, _index);

    // Both are made up front, so that a press only has to swap them.
    _normalTexture = makeTexture(device, _normalImage);
    _pressedTexture = makeTexture(device, _pressedImage);

    auto renderable = factory::ShapeFactory::CreateRenderable();
    renderable->setPrimitiveType(graphics::PrimitiveType::Triangles);
    renderable->getMaterial()->addTexture(TextureLayer::Diffuse, _normalTexture);
    renderable->setIndexOffset(0);
    renderable->setIndexLength(kIndexCount);
    mesh.addRenderable(renderable);

    auto model = PhysicsFactory::CreatePhysicsModel(physics::PhysicsModelType::Triangles,
                                                    BoundType::AxisAlignedBox);
    model->setRoot(PhysicsFactory::CreateBVH(physics::BVHType::Default, BoundType::AxisAlignedBox));

    auto indices = device.createIndexBuffer(graphics::DataType::Uint16,
                                            graphics::BufferUsageType::Static, kIndexCount);
    auto vertices = device.createVertexBuffer(graphics::buffer::VertexComponentPreset::GetPT(),
                                              graphics::BufferUsageType::Static, kVertexCount);
    mesh.setIndices(indices);
    mesh.setVertices(vertices);

    // At heading 0 and scale 1 these are (-8, 9), (8, 9), (8, 19) and (-8, 19). The heading is
    // built into the corners, so the shape itself needs no orientation.
    _corners = {l * (kHalfWidth * s) + d * (kNear * s), r * (kHalfWidth * s) + d * (kNear * s),
                r * (kHalfWidth * s) + d * (kFar * s), l * (kHalfWidth * s) + d * (kFar * s)};
    // Starts from a corner, not from zero, which would stretch the box to the centre. At heading 0
    // and scale 1 it spans -8 to 8 by 9 to 19, and it has no thickness.
    _boundMin = {_corners[0].x, _corners[0].y, _height};
    _boundMax = _boundMin;
    for (const Vector2d& corner : _corners) {
        _boundMin = {std::min(_boundMin.x, corner.x), std::min(_boundMin.y, corner.y), _height};
        _boundMax = {std::max(_boundMax.x, corner.x), std::max(_boundMax.y, corner.y), _height};
    }

    // Each corner samples the image with its top at the far end.
    const float bottom = drawingBottom(*_normalImage);
    // In the order of `_corners`. The pressed picture is drawn with the same coordinates, so its
    // drawing must fill the same part of its image.
    const float textureCoords[kVertexCount][2] = {{0, bottom}, {1, bottom}, {1, 0}, {0, 0}};
    // Each vertex takes 20 bytes, three floats of position and then two of texture coordinates.
    // This order must match the layout that the vertex buffer was created with.
    const auto vertexBytes =
        std::make_shared<base::container::ByteArray>(vertices->getByteLength());
    physics::chunk::IChunk::Vertices pickCorners;
    for (std::uint32_t i = 0; i < kVertexCount; ++i) {
        const Vector3f corner(static_cast<float>(_corners[i].x), static_cast<float>(_corners[i].y),
                              _height);
        vertexBytes->write(corner);
        vertexBytes->writeFloat32(textureCoords[i][0]);
        vertexBytes->writeFloat32(textureCoords[i][1]);
        pickCorners.emplace_back(corner.x, corner.y, corner.z, 0.0F);
    }
    const auto indexBytes = std::make_shared<base::container::ByteArray>(indices->getByteLength());
    for (const std::uint16_t index : kIndices)
        indexBytes->writeUint16(index);

    // The chunk gets its own copy of the geometry for picking. It must be complete before the
    // physics model is set.
    chunk->setVertices(std::move(pickCorners));
    chunk->getBound()->fromExtremes(_boundMin, _boundMax);
    chunk->setIndices({std::begin(kIndices), std::end(kIndices)});
    chunk->setIndexOffset(0);
    chunk->setIndexLength(kIndexCount);
    mesh.addChunk(chunk);
    // Last, because the model builds its hierarchy over the chunks.
    mesh.setPhysicsModel(model);
    // The buffers have been attached to the mesh since before the corners were known; their
    // contents arrive here. The sizes are counts of elements, not of bytes.
    vertices->upload(vertexBytes, 0, kVertexCount);
    indices->upload(indexBytes, 0, kIndexCount);
}

// True only if the arrow was handed to the collector. A hidden arrow doesn't follow the camera,
// and catches up the next time it is extracted.
bool VialookArrowShape::extractScene(traverser::IShapeCollector& collector) {
    if (!getVisible()) return false;
    if (getMeshes().empty() || getMeshes().front()->getRenderables().empty()) return false;
    collector.addRenderable(getMeshes().front()->getRenderables().front());
    _calculatePosition();
    return true;
}

// Uses the view without a check, which holds because `extractScene` gets here only with a mesh,
// and a mesh exists only with a view.
void VialookArrowShape::_calculatePosition() {
    const auto& viewport = _renderView->getViewport().getRectangle();
    // Without an area to draw in, the arrow keeps its last position.
    if (viewport.width < 1 || viewport.height < 1) return;

    const double p =
        app::api::controller::CommonSphereNodeControlFunc::GetCameraPanTiltAngle(*_renderView).yaw;
    const Vector3d offset(1.5 * _height * std::sin(p), -_height * std::cos(p),
                          std::abs(std::abs(p - _angle) - kPi) / (kPi / kMaxSink));
    const Vector3d& camera = _renderView->getSceneManager()->getCamera()->getPosition();
    // Since the offset is subtracted, its negative y part moves the arrow farther out: at `p` = 0
    // the shape lies 100 + `_height` from the camera along y.
    setPosition(camera + Vector3d(-std::sin(p), std::cos(p), 0) * kAhead - offset);
    updateTransform();
}

}  // namespace zarvo::scene::node::shape
