#pragma once

#include <memory>

#include "zarvo/geometry/serialization/IImporter.h"
#include "zarvo/geometry/serialization/IShapeData.h"
#include "zarvo/view/IRenderView.h"

// The two phases of reading a geometry format.
namespace zarvo::content::reader {

/// Any thread. Null when the bytes are damaged.
[[nodiscard]] inline std::shared_ptr<geometry::serialization::IShapeData> Import(
    geometry::serialization::IImporter& importer,
    const std::shared_ptr<base::container::ByteArray>& bytes) {
    importer.import(bytes, /*uri=*/nullptr);
    return importer.getShapeData();
}

/// Engine thread only.
[[nodiscard]] inline std::shared_ptr<scene::node::shape::IShape> ToShape(
    const geometry::serialization::IShapeData& data, const view::IRenderView& view) {
    return data.toShape(view.getSceneManager().get(), view.getGraphicsDevice(),
                        view.getGeometryManager().get());
}

}  // namespace zarvo::content::reader
