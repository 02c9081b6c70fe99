#include <cstdint>
#include <span>

#include "fuzz/FuzzedView.h"
#include "fuzz/ShapeDataChecks.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/factory/SerializationFactory.h"

namespace {

using namespace zarvo;

/// Imports the input as an xgm tile of any kind, checks what it gave and makes its shape.
void importTile(fuzz::FuzzedView& fuzzed, std::span<const std::uint8_t> input) {
    using namespace zarvo::geometry::serialization;
    const auto importer = geometry::factory::SerializationFactory::CreateXgmImporter(
        fuzzed.view, fuzz::FuzzedView::kKey, fuzz::FuzzedView::kStyles);
    importer->import(base::container::ByteArray::CopyOf(input), nullptr);
    const auto& shapeData = importer->getShapeData();
    if (!shapeData) return;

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
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: at exit, the library's own statics may have gone already.
    static auto& fuzzed = *new fuzz::FuzzedView;
    importTile(fuzzed, {data, size});
    // Whatever the input did, what it logged goes with it, so that an input keeps nothing it
    // allocated and the leak check has nothing to look into.
    fuzzed.log.clear();
    return 0;
}
