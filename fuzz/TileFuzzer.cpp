#include <cstdint>

#include "fuzz/FuzzedView.h"
#include "fuzz/ShapeDataChecks.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/factory/SerializationFactory.h"

/// Imports the input as an xgm tile of any kind, checks what it gave and makes its shape.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zarvo;
    using namespace zarvo::geometry::serialization;
    // Never destroyed: at exit, the library's own statics may have gone already.
    static auto& fuzzed = *new fuzz::FuzzedView;

    const auto importer = geometry::factory::SerializationFactory::CreateXgmImporter(
        fuzzed.view, fuzz::FuzzedView::kKey, fuzz::FuzzedView::kStyles);
    importer->import(base::container::ByteArray::CopyOf({data, size}), nullptr);
    const auto& shapeData = importer->getShapeData();
    if (!shapeData) return 0;

    if (const auto* tile = dynamic_cast<const xgm::VectorShapeData*>(shapeData.get())) {
        fuzz::check(*tile);
    } else if (const auto* town = dynamic_cast<const xgm::VectorMeshShapeData*>(shapeData.get())) {
        fuzz::check(*town);
    } else if (const auto* ground =
                   dynamic_cast<const xgm::RasterMeshShapeData*>(shapeData.get())) {
        fuzz::check(*ground);
    } else {
        fuzz::fail("an xgm import of an unknown kind");
    }
    fuzzed.makeShape(*shapeData);
    fuzzed.log.clear();
    return 0;
}
