#include <cstdlib>

#include "fuzz/FuzzedView.h"
#include "zarvo/app/config/builder/StyleResultMakers.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/content/factory/MapReaderFactory.h"

/// Reads the input as a style document, as a map configuration's style reader does, with its
/// style sets, icons and label styles.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zarvo;
    // Never destroyed: at exit, the library's own statics may have gone already.
    static auto& fuzzed = *new fuzz::FuzzedView;
    static const auto reader =
        content::factory::MapReaderFactory::CreateJsonTypeReaderToStyleResult(
            fuzzed.view, "style", app::config::builder::GetStyleResultMakers());

    int calls = 0;
    reader->read(base::container::ByteArray::CopyOf({data, size}), nullptr, [&](const auto& read) {
        ++calls;
        if (!read) std::abort();
    });
    if (calls != 1) std::abort();
    fuzzed.log.clear();
    return 0;
}
