#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tests/support/LogCapture.h"
#include "zarvo/base/compression/Zip.h"
#include "zarvo/base/container/ByteArray.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

/// Inflates the input as a response body would be, and deflates and inflates it again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using zarvo::base::compression::Zip;
    using zarvo::base::container::ByteArray;
    // Refusals are logged; a fuzzer has no use for the lines.
    static auto& log = *new zarvo::test::LogCapture;

    const auto body = ByteArray::CopyOf({data, size});
    const auto inflated = Zip::CheckAndUncompress(body);
    if (!inflated) fail("inflating gave no buffer");
    if (inflated->getLength() > Zip::kMaxInflatedLength) fail("inflating went past its limit");

    const auto input = ByteArray::CopyOf({data, size});
    const auto deflated = Zip::Compress(input.get(), 6);
    deflated->setPosition(0);
    const auto restored = Zip::Uncompress(deflated.get());
    if (restored->getLength() != size ||
        (size > 0 && std::memcmp(restored->getBegin(), data, size) != 0)) {
        fail("a deflated buffer did not inflate to itself");
    }
    log.clear();
    return 0;
}
