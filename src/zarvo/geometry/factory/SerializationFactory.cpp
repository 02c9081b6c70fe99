/*
 * Pairs each of the two content formats, xgm and wgm, with an importer and a shape data class, and
 * returns them behind the common interfaces. The concrete classes are named only in this source
 * file, so users of the header do not depend on them.
 */
#include "zarvo/geometry/factory/SerializationFactory.h"

#include "zarvo/geometry/serialization/wgm/WgmImporter.h"
#include "zarvo/geometry/serialization/wgm/WgmShapeData.h"
#include "zarvo/geometry/serialization/xgm/VectorShapeData.h"
#include "zarvo/geometry/serialization/xgm/XgmImporter.h"

namespace zarvo::geometry::factory {

std::shared_ptr<serialization::IImporter> SerializationFactory::CreateXgmImporter(
    const view::IRenderView& view, const scene::TileKey& key, const std::string& name) {
    // This importer is tied to one view and one tile, whereas the wgm importer needs neither.
    return std::make_shared<serialization::xgm::XgmImporter>(view, key, name);
}

std::shared_ptr<serialization::IShapeData> SerializationFactory::CreateVectorShapeData() {
    return std::make_shared<serialization::xgm::VectorShapeData>();
}

std::shared_ptr<serialization::IImporter> SerializationFactory::CreateWgmImporter(
    bool retainTextureBytes) {
    return std::make_shared<serialization::wgm::WgmImporter>(retainTextureBytes);
}

std::shared_ptr<serialization::IShapeData> SerializationFactory::CreateWgmShapeData() {
    return std::make_shared<serialization::wgm::WgmShapeData>();
}

}  // namespace zarvo::geometry::factory
