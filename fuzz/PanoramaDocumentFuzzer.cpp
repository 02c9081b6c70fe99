#include <cstdlib>
#include <memory>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/panorama/content/data/PanoramaResult.h"
#include "zarvo/panorama/content/reader/VialookDocumentReaders.h"

/// Reads the input as a panorama document by id and as a search document. Each read must end in
/// one record whose error code tells how it went; a document that does not parse delivers the null
/// record, as a failed download does.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zarvo::content;
    static reader::VialookDocumentTypeReader byId;
    static reader::VialookRangeSearchDocumentTypeReader search;

    const auto bytes = zarvo::base::container::ByteArray::CopyOf({data, size});
    for (reader::VialookReaderBase* read : {static_cast<reader::VialookReaderBase*>(&byId),
                                            static_cast<reader::VialookReaderBase*>(&search)}) {
        int calls = 0;
        read->read(bytes, nullptr, [&](const auto& record) {
            ++calls;
            const auto result = std::dynamic_pointer_cast<data::IPanoramaResult>(record);
            // The null record, delivered for bytes that are no document, says only that.
            const auto code = record == read->getNullData() ? data::PanoramaResultCode::NoData
                                                            : read->getResultCode();
            if (!result || result->getErrorCode() != code) std::abort();
        });
        if (calls != 1) std::abort();
    }
    return 0;
}
