#pragma once

#include <memory>
#include <string>

#include "zarvo/geometry/serialization/IImporter.h"
#include "zarvo/geometry/serialization/IShapeData.h"
#include "zarvo/scene/TileKey.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::geometry::factory {

/// Makes importers and shape data for the content readers; a new object on every call.
class SerializationFactory {
public:
    /// An importer for the tile `key`, drawn with the view's style set `name`. Call it on the
    /// engine thread; the importer may then run on any.
    [[nodiscard]] static std::shared_ptr<serialization::IImporter> CreateXgmImporter(
        const view::IRenderView& view, const scene::TileKey& key, const std::string& name);

    /// Shape data that holds nothing.
    [[nodiscard]] static std::shared_ptr<serialization::IShapeData> CreateVectorShapeData();

    /// With `retainTextureBytes` each texture keeps its image file beside the decoded image.
    [[nodiscard]] static std::shared_ptr<serialization::IImporter> CreateWgmImporter(
        bool retainTextureBytes);

    /// A model that holds nothing.
    [[nodiscard]] static std::shared_ptr<serialization::IShapeData> CreateWgmShapeData();
};

}  // namespace zarvo::geometry::factory
