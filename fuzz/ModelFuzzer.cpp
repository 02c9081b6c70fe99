#include <cstdint>

#include "fuzz/FuzzedView.h"
#include "fuzz/ShapeDataChecks.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/factory/SerializationFactory.h"

/// Imports the input as a wgm model, checks what it gave and makes its shape.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zarvo;
    // Never destroyed: at exit, the library's own statics may have gone already.
    static auto& fuzzed = *new fuzz::FuzzedView;

    // Both ways of decoding textures: from a copy of the file and straight from the model.
    const bool retainTextureBytes = size % 2 == 0;
    const auto importer =
        geometry::factory::SerializationFactory::CreateWgmImporter(retainTextureBytes);
    importer->import(base::container::ByteArray::CopyOf({data, size}), nullptr);
    const auto& shapeData = importer->getShapeData();
    if (!shapeData) return 0;

    const auto* model =
        dynamic_cast<const geometry::serialization::wgm::WgmShapeData*>(shapeData.get());
    if (!model) fuzz::fail("a wgm import that is no model");
    fuzz::check(*model);
    fuzzed.makeShape(*shapeData);
    fuzzed.log.clear();
    return 0;
}
