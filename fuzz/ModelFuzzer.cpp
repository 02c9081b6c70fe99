#include <cstdint>
#include <span>

#include "fuzz/FuzzedView.h"
#include "fuzz/ShapeDataChecks.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/factory/SerializationFactory.h"

namespace {

using namespace zarvo;

/// Imports the input as a wgm model, checks what it gave and makes its shape.
void importModel(fuzz::FuzzedView& fuzzed, std::span<const std::uint8_t> input) {
    // Both ways of decoding textures: from a copy of the file and straight from the model.
    const bool retainTextureBytes = input.size() % 2 == 0;
    const auto importer =
        geometry::factory::SerializationFactory::CreateWgmImporter(retainTextureBytes);
    importer->import(base::container::ByteArray::CopyOf(input), nullptr);
    const auto& shapeData = importer->getShapeData();
    if (!shapeData) return;

    const auto* model =
        dynamic_cast<const geometry::serialization::wgm::WgmShapeData*>(shapeData.get());
    if (!model) fuzz::fail("a wgm import that is no model");
    fuzz::check(*model);
    fuzzed.makeShape(*shapeData);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: at exit, the library's own statics may have gone already.
    static auto& fuzzed = *new fuzz::FuzzedView;
    importModel(fuzzed, {data, size});
    // Whatever the input did, what it logged goes with it, so that an input keeps nothing it
    // allocated and the leak check has nothing to look into.
    fuzzed.log.clear();
    return 0;
}
