/*
 * Feeds JSON text to the reader that builds a PanoramaViewResult and checks both the values it
 * takes over and the documents it refuses. The tests go through the fixture's read(), which runs a
 * reader once and turns its null data into a null pointer. The free function document() builds a
 * usable text whose terrain, technique and trailing members can be swapped, so a test can spoil
 * one part and leave the rest valid.
 */
#include <string>

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"
#include "zarvo/base/command/Command.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/content/reader/ITypeReader.h"
#include "zarvo/panorama/app/config/builder/PanoramaViewResult.h"
#include "zarvo/panorama/content/factory/PanoramaReaderFactory.h"

namespace zarvo::test {
namespace {

using app::config::builder::PanoramaViewResult;

class PanoramaViewReader : public EngineTest {
protected:
    /// What the reader makes of the document: null when it delivers its null data.
    std::shared_ptr<PanoramaViewResult> read(const std::string& document) {
        const auto reader =
            content::factory::PanoramaReaderFactory::CreateJsonTypeReaderToPanoramaViewResult(
                view(), "vialook");
        std::shared_ptr<base::object::IObject> delivered;
        int calls = 0;
        // The callback fills locals that are checked right after the call, so the reader has to
        // deliver before read() returns.
        reader->read(base::container::ByteArray::CopyOf(std::string_view(document)),
                     std::make_shared<base::command::Command>(), [&](const auto& result) {
                         delivered = result;
                         ++calls;
                     });
        EXPECT_EQ(calls, 1) << document;
        EXPECT_NE(delivered, nullptr);
        // Null data is recognised by identity, not by content: the reader must deliver the very
        // object that getNullData() returns.
        return delivered == reader->getNullData() ? nullptr
                                                  : PanoramaViewResult::ToViewResult(delivered);
    }
};

/// A usable document, with `extra` members added at its end.
std::string document(const std::string& terrain = "panorama_sphere",
                     const std::string& technique = "panorama", const std::string& extra = "") {
    // `extra` is pasted straight after the closing bracket of the request list, so it has to begin
    // with a comma.
    return R"({"terrain": {"system": ")" + terrain + R"("}, "technique": ")" + technique +
           R"(", "panorama": {"basepanorama": {"name": "vialook", "layers": [{"name": "tile",
           "layer": "panorama_tile", "effect": "panorama", "tile": "http://example.org/[z]"}]}},
           "request_uris": [{"type": "depthmap", "uri": "http://example.org/depth/"},
                            {"type": "depthmap", "uri": "https://example.org/second/"}])" +
           extra + "}";
}

TEST_F(PanoramaViewReader, ReadsTheTerrainTechniqueLayersAndAddresses) {
    const auto result = read(document());
    ASSERT_NE(result, nullptr);
    EXPECT_NE(result->terrain, nullptr);
    EXPECT_NE(result->technique, nullptr);
    ASSERT_EQ(result->panorama.layers.size(), 1U);
    EXPECT_EQ(result->panorama.layers.front().id, "tile");
    // The document names neither range, so these are the reader's defaults.
    EXPECT_EQ(result->defaultSearchRange, 100);
    EXPECT_EQ(result->extendedSearchRange, 400);
    // Both entries have the type "depthmap"; the later one in the document wins.
    EXPECT_EQ(result->requestUris.at("depthmap").uri, "https://example.org/second/");

    const auto ranges =
        read(document("panorama_sphere", "panorama",
                      R"(, "default_search_range": 0, "extended_search_range": 7)"));
    ASSERT_NE(ranges, nullptr);
    // An explicit 0 is kept and not taken for a missing value, which would give 100.
    EXPECT_EQ(ranges->defaultSearchRange, 0);
    EXPECT_EQ(ranges->extendedSearchRange, 7);
}

TEST_F(PanoramaViewReader, UnusableDocumentsGiveTheNullData) {
    // The two names with "../" are refused as well as the names that match nothing, and a range
    // given as text spoils the whole document instead of falling back to its default.
    const std::string unusable[] = {
        "{\"a\": 1}",
        "not a document at all",
        document("../terrains/panorama_sphere"),
        document("panorama_sphere", "../techniques/panorama"),
        document("no_such_terrain"),
        document("panorama_sphere", "no_such_technique"),
        document("panorama_sphere", "panorama", R"(, "default_search_range": "far")"),
        R"({"terrain": {"system": "panorama_sphere"}, "technique": "panorama",
            "maps": {"basemap": {"name": "vialook", "layers": [{"name": "tile"}]}}})",
        R"({"terrain": {"system": "panorama_sphere"}, "technique": "panorama",
            "panorama": {"basepanorama": {"name": "vialook", "layers": []}}})",
    };
    for (const auto& text : unusable) {
        EXPECT_EQ(read(text), nullptr) << text;
    }
}

}  // namespace
}  // namespace zarvo::test
