/*
 * Runs the two street view readers, one for a single panorama and one for a range search, and
 * checks the record and the result code that come out. readWith() is the common path: it reads one
 * text, insists on a single answer and compares the code in the record with the reader's own. The
 * first test puts the same texts through both readers, and the later ones check the fields, the
 * positions and the order of the lists.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/math/coords/GeoCoords2.h"
#include "zarvo/panorama/content/data/VialookResult.h"
#include "zarvo/panorama/content/reader/VialookDocumentReaders.h"

namespace zarvo::test {
namespace {

using content::data::IPanoramaResult;
using content::data::PanoramaResultCode;
using content::data::VialookRangeSearchResult;
using content::data::VialookResult;
using content::reader::VialookDocumentTypeReader;
using content::reader::VialookRangeSearchDocumentTypeReader;
using content::reader::VialookReaderBase;

/// Reads `text`, and checks that the reader answered once, with a record that carries its code.
std::shared_ptr<base::object::IObject> readWith(VialookReaderBase& reader,
                                                const std::string& text) {
    std::shared_ptr<base::object::IObject> delivered;
    int calls = 0;
    // The reader gets no command here and has to do without one. The callback writes to locals, so
    // the answer must come before read() returns.
    reader.read(base::container::ByteArray::CopyOf(std::string_view(text)), nullptr,
                [&](const auto& record) {
                    ++calls;
                    delivered = record;
                });
    EXPECT_EQ(calls, 1) << text;
    // The null record says only that nothing was read.
    const auto result = std::dynamic_pointer_cast<IPanoramaResult>(delivered);
    // The null record always carries NoData, while the reader may know more: for "not json" the
    // reader says NotJson but the record still says NoData.
    const auto code =
        delivered == reader.getNullData() ? PanoramaResultCode::NoData : reader.getResultCode();
    // Testing `result` first makes a record of the wrong class fail the check instead of being
    // dereferenced.
    EXPECT_TRUE(result && result->getErrorCode() == code) << text;
    return delivered;
}

// Which object a read delivered, told by address: the reader's null record, its empty record, or
// one made for this document.
enum class Delivered { Null, Empty, New };

TEST(VialookDocuments, EachReadEndsInOneRecordThatSaysHowItWent) {
    // One row holds a document and what either reader makes of it. The two differ in a single row:
    // a count of 1 without a street is Empty for the lookup by id, but a successful search with no
    // results.
    struct Case {
        const char* document;
        PanoramaResultCode byId;
        Delivered byIdRecord;
        PanoramaResultCode search;
        Delivered searchRecord;
    };
    using enum PanoramaResultCode;
    // The count decides first: 0 as a number or as the text "0" means nothing found, even with a
    // street beside it. The text "00" does not count as zero, so that document is read on and
    // succeeds. Broken members inside a street do not fail the read, and neither does a comment
    // before the document.
    const Case cases[] = {
        {"", NoData, Delivered::Null, NoData, Delivered::Null},
        {"{", NoData, Delivered::Null, NoData, Delivered::Null},
        // Not "no panorama here", which would be remembered.
        {"not json", NotJson, Delivered::Null, NotJson, Delivered::Null},
        {"{}", Empty, Delivered::Empty, Empty, Delivered::Empty},
        {R"({"street_view": {}})", Empty, Delivered::Empty, Empty, Delivered::Empty},
        {R"({"street_view": {"cnt": 0, "street": {"id": "5"}}})", Empty, Delivered::Empty, Empty,
         Delivered::Empty},
        {R"({"street_view": {"cnt": "0"}})", Empty, Delivered::Empty, Empty, Delivered::Empty},
        {R"({"street_view": {"cnt": "00", "street": {"id": "5"}}})", Success, Delivered::New,
         Success, Delivered::New},
        {R"({"street_view": {"cnt": 1}})", Empty, Delivered::Empty, Success, Delivered::New},
        // Members of the wrong kind count as missing.
        {R"({"street_view": {"cnt": [1], "street": {}}})", Empty, Delivered::Empty, Empty,
         Delivered::Empty},
        {R"({"street_view": [1]})", Empty, Delivered::Empty, Empty, Delivered::Empty},
        {R"({"street_view": {"cnt": 1, "street": {"id": {"a": 1}, "wtmx": [2], "spot": 3,
            "past": {"id": 1}}, "streetList": {"id": 1}}})",
         Success, Delivered::New, Success, Delivered::New},
        {"// a comment\n{\"street_view\": {\"cnt\": 1, \"street\": {}}}", Success, Delivered::New,
         Success, Delivered::New},
    };
    // The same two readers serve the whole table, so a code left over from one document would show
    // up in the next row.
    VialookDocumentTypeReader byId;
    VialookRangeSearchDocumentTypeReader search;
    EXPECT_EQ(byId.getResultCode(), NotRead);
    const auto recordKind = [](const VialookReaderBase& reader, const auto& record) {
        if (record == reader.getNullData()) return Delivered::Null;
        if (record == reader.getEmptyData()) return Delivered::Empty;
        return Delivered::New;
    };
    for (const auto& test : cases) {
        const auto one = readWith(byId, test.document);
        EXPECT_EQ(byId.getResultCode(), test.byId) << test.document;
        EXPECT_EQ(recordKind(byId, one), test.byIdRecord) << test.document;
        // The null and empty records are of the reader's own result class too, so a receiver can
        // cast whatever it is given.
        EXPECT_TRUE(std::dynamic_pointer_cast<VialookResult>(one)) << test.document;

        const auto many = readWith(search, test.document);
        EXPECT_EQ(search.getResultCode(), test.search) << test.document;
        EXPECT_EQ(recordKind(search, many), test.searchRecord) << test.document;
        const auto found = std::dynamic_pointer_cast<VialookRangeSearchResult>(many);
        ASSERT_TRUE(found) << test.document;
        // The successful documents have no usable "streetList", so the number of results comes
        // from the list and not from "cnt".
        if (test.search == Success) {
            EXPECT_EQ(found->getCount(), 0) << test.document;
        }
    }
}

// Turns coordinates as the documents give them into a scene position in EPSG:3857 with z at 0, to
// compare with the positions in the records.
Vector3d from5181(double x, double y) {
    math::coords::GeoCoords2 place;
    place.from5181({x, y});
    return {place.to3857(), 0};
}

TEST(VialookDocuments, ResultHoldsItsPlaceSpotsAndPastsNewestFirst) {
    VialookDocumentTypeReader reader;
    const auto record = std::dynamic_pointer_cast<VialookResult>(readWith(reader, R"({
        "street_view": {"cnt": 1, "street": {
            "id": 1234, "wtmx": "200100.5 m", "wtmy": 450200.25, "angle": "x12",
            "img_path": "/street/1234", "addr": "Main 1", "st_name": "Main", "area_type": "2",
            "shot_tool": "202", "shot_date": "2019-07-21 10:11:12",
            "spot": [{"id": "9", "st_name": "Side", "wtmx": 1, "wtmy": 2, "pan": 45, "angle": 99},
                     {"id": "8", "pan": "-30.5"}],
            "past": [{"id": "p1", "shot_date": "2015-03-02 09:00:00", "img_path": "/p/1"},
                     {"id": "p2", "shot_date": "2017.11.30", "img_path": "/p/2", "angle": 7},
                     {"id": "p3", "shot_date": "2016-05-05 10:00:00", "img_path": ""}]
        }}})"));
    ASSERT_TRUE(record);
    // The id is a number in the document and comes out as text.
    EXPECT_EQ(record->getPanoId(), "1234");
    // The number at the start of the text is taken and the " m" after it dropped. The angle "x12"
    // does not start with a number and so becomes 0.
    EXPECT_EQ(record->getPhotoX(), 200100.5);
    EXPECT_EQ(record->getPhotoY(), 450200.25);
    EXPECT_NEAR((record->getPosition() - from5181(200100.5, 450200.25)).length(), 0, 1e-6);
    EXPECT_EQ(record->getAngle(), 0);
    EXPECT_EQ(record->getImagePath(), "/street/1234");
    EXPECT_EQ(record->getAddress(), "Main 1");
    EXPECT_EQ(record->getStreetName(), "Main");
    EXPECT_EQ(record->getAreaType(), "2");
    EXPECT_EQ(record->getShotTool(), "202");
    // The date is cut to year and month, joined by a dot.
    EXPECT_EQ(record->getDate(), "2019.07");

    ASSERT_EQ(record->getSpots().size(), 2U);
    EXPECT_EQ(record->getSpots()[0]->getPanoId(), "9");
    EXPECT_EQ(record->getSpots()[0]->getStreetName(), "Side");
    // A spot takes its angle from "pan"; the 99 under "angle" is ignored.
    EXPECT_EQ(record->getSpots()[0]->getAngle(), 45);
    EXPECT_NEAR((record->getSpots()[0]->getPosition() - from5181(1, 2)).length(), 0, 1e-6);
    EXPECT_EQ(record->getSpots()[1]->getAngle(), -30.5);
    // Without a place, the spot stands where the projection's origin does.
    EXPECT_NEAR((record->getSpots()[1]->getPosition() - from5181(0, 0)).length(), 0, 1e-6);

    const auto& pasts = record->getPastStreets();
    ASSERT_EQ(pasts.size(), 3U);
    // The document lists p1, p2, p3, but the dates put them in the order 2017, 2016, 2015. Dates
    // with dots and with dashes sort together.
    EXPECT_EQ(pasts[0]->getPanoId(), "p2");
    EXPECT_EQ(pasts[0]->getDate(), "2017.11");
    // Unlike a spot, a past street takes its angle from "angle".
    EXPECT_EQ(pasts[0]->getAngle(), 7);
    EXPECT_EQ(pasts[1]->getPanoId(), "p3");
    EXPECT_EQ(pasts[1]->getDate(), "2016.05");
    // An empty image path is kept.
    EXPECT_EQ(pasts[1]->getImagePath(), "");
    EXPECT_EQ(pasts[2]->getPanoId(), "p1");
    EXPECT_EQ(pasts[2]->getDate(), "2015.03");
}

TEST(VialookDocuments, SearchListsItsResultsInDocumentOrder) {
    VialookRangeSearchDocumentTypeReader reader;
    // The count comes as text here, and the ids are out of numeric order, so sorting the results
    // by id would show.
    const auto found = std::dynamic_pointer_cast<VialookRangeSearchResult>(readWith(reader, R"({
        "street_view": {"cnt": "2", "streetList": [
            {"id": "3", "wtmx": 10, "wtmy": 20, "past": [{"id": "30"}]}, {"id": "1"}]}})"));
    ASSERT_TRUE(found);
    ASSERT_EQ(found->getCount(), 2);
    EXPECT_EQ(found->getResult(0)->getPanoId(), "3");
    // A result in the list keeps its own past streets, just as a panorama read by its id does.
    EXPECT_EQ(found->getResult(0)->getPastStreets().size(), 1U);
    EXPECT_NEAR((found->getResult(0)->getPosition() - from5181(10, 20)).length(), 0, 1e-6);
    EXPECT_EQ(found->getResult(1)->getPanoId(), "1");
}

}  // namespace
}  // namespace zarvo::test
