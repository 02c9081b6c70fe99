#pragma once

#include <vector>

#include "zarvo/geometry/serialization/MeshFields.h"
#include "zarvo/geometry/serialization/ShapeDataBase.h"
#include "zarvo/geometry/serialization/xgm/BufferSet.h"
#include "zarvo/graphics/GraphicsTypes.h"

namespace zarvo::geometry::serialization::wgm {

/// The position of a chunk among those of its kind, counted from 1.
using Reference = std::uint16_t;

/// A part of a geometry with a box of its own, by which the model is culled.
struct EntityData {
    IndexRange range{};
    Corners bounds{};
};

/// A part of a geometry that is drawn in one call.
struct RenderableData {
    static constexpr Reference kNoMaterial = 0;

    IndexRange range{};
    Reference material = kNoMaterial;
    graphics::PrimitiveType primitiveType = graphics::PrimitiveType::Triangles;
};

/// One geometry of a model, which becomes one mesh.
struct VectorData {
    xgm::BufferSet buffers;
    std::vector<EntityData> entities{};
    std::vector<RenderableData> renderables{};
};

struct MaterialData {
    /// The first is the diffuse texture; no shader takes the others.
    std::vector<Reference> textures{};
};

struct TextureData {
    std::shared_ptr<image::ImageData> image{};
    /// The image file, if the importer was asked to keep it.
    std::shared_ptr<base::container::ByteArray> encodedBytes{};
    /// What the file calls it; references go by position instead.
    std::int16_t id = 0;
};

/// An imported model. Every reference names a record, and every range and index fits its geometry.
class WgmShapeData final : public ShapeDataBase {
public:
    [[nodiscard]] std::shared_ptr<scene::node::shape::IShape> toShape(
        scene::ISceneManager* sceneManager, graphics::device::IGraphicsDevice* device,
        IGeometryManager* geometryManager) const override;

    std::vector<VectorData> geometries;
    std::vector<MaterialData> materials;
    std::vector<TextureData> textures;
};

}  // namespace zarvo::geometry::serialization::wgm
