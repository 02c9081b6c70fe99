/*
 * Feeds hand-written JSON label documents to the reader under test and checks the labels, the
 * category ranges, the log lines and whether the result may be cached. The fixture registers one
 * small style file and one reader, and helpers wrap label JSON in a document and turn a result
 * into a short text such as "poi:a,b;road:". A large share of the tests cut or damage a document
 * and set a request address first, because damage is logged once for an address. The last two
 * tests load the tile grid, which draws lines and a caption.
 */
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/content/reader/ReaderTest.h"
#include "tests/support/LogCapture.h"
#include "zarvo/content/reader/JsonTypeReaderToLabelsShape.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/factory/StyleFactory.h"
#include "zarvo/geometry/label/IIcon.h"
#include "zarvo/geometry/label/ILabel.h"
#include "zarvo/geometry/label/ILabelsContainer.h"
#include "zarvo/geometry/label/ITransform.h"
#include "zarvo/geometry/label/Labels.h"
#include "zarvo/geometry/label/TransformData.h"
#include "zarvo/geometry/style/IStyleManager.h"
#include "zarvo/geometry/style/IStylesSet.h"
#include "zarvo/scene/mesh/IMesh.h"

namespace zarvo::test {
namespace {

using namespace geometry::label;

// Style 1 has two text entries, so `dpNameStyleOffsets` can be 0 or 1 there. Style 3 has none, so
// its labels take no names. Only "poi" and "edges" are defined: the other categories in these
// tests, such as "road" and "unknown", have no styles here.
constexpr std::string_view kStyle = R"({"version": 2, "style_set": [
    {"category_id": "poi", "type": "LOD_set", "category_type": "label", "styles": {
        "1": [{"level": 0, "text": [{"size": 12}, {"size": 24}]}],
        "2": [{"level": 0, "size": 12}, {"level": 4, "size": 12, "offset": [8, 0], "upright": true}],
        "3": [{"level": 0, "text": []}]}},
    {"category_id": "edges", "type": "LOD_set", "styles": {
        "1": [{"level": 0, "size": 8, "color": "#FF0000FF"}]}}]})";

class LabelReaders : public ReaderTest {
protected:
    LabelReaders() : ReaderTest(/*displayScale=*/0.5f) { useStyle(kStyle); }

    // Wraps the given text in one point group of the category "poi". The text may hold several
    // labels separated by commas, or broken ones, as nothing in it is checked here.
    static Bytes document(const std::string& labels) {
        return bytesOf(R"([{"category": "poi", "groups": [{"labelType": "point", "labels": [)" +
                       labels + "]}]}]");
    }

    // For documents that must give a label: `at(0)` throws if the reader kept none.
    std::shared_ptr<ILabel> readLabel(const std::string& json) {
        return labelsOf(*read<ILabelsContainer>(reader, document(json)))->labels.at(0);
    }

    // Member initialisers run after the base constructor and before the body of this class's
    // constructor. The view therefore exists when the reader is made, but the style file is
    // registered only afterwards, by `useStyle`.
    Reader reader = add(ReaderFactory::CreatePoiTypeReaderToShape(view()));
};

TEST_F(LabelReaders, BuildThePointGroupsOfEachCategory) {
    const auto labels = labelsOf(*read<ILabelsContainer>(reader, bytesOf(R"([
        {"category": "road", "groups": [{"labelType": "polyline", "labels": [{}]}]},
        {"category": "poi", "groups": [
            {"labelType": "point", "idType": "PLACE", "labels": [
                {"sid": "1st", "id": 17, "score": -3.7, "x": 1, "y": 0, "z": 5, "w": 6,
                 "dpNames": ["City", "", "Hall"], "dpNameStyleOffsets": [1, 0]}]},
            {"labelType": "point", "labels": [{"sid": 3, "dpNames": ["Unset"], "score": 0.9}]}]},
        {"category": "unknown", "groups": [{"labelType": "point", "labels": [{}]}]}])")));

    std::vector<std::tuple<std::string, int, int>> ranges;
    for (const auto& [category, first, count] : labels->ranges) {
        ranges.emplace_back(category, first, count);
    }
    // Each range is a category, its first index and its count. The polyline group gives no label,
    // yet "road" keeps an empty range. "poi" then takes indices 0 and 1 from its two groups, and
    // "unknown" gets its label at index 2 although it has no style.
    EXPECT_EQ(ranges, (decltype(ranges){{"road", 0, 0}, {"poi", 0, 2}, {"unknown", 2, 1}}));

    const ILabel& hall = *labels->labels.at(0);
    const LabelData& data = hall.getData();
    // The empty middle name keeps its place, hence two spaces between "City" and "Hall". The
    // number 17 becomes text, "PLACE" becomes lower case, and -3.7 loses its fraction towards
    // zero, giving -3 and not -4.
    EXPECT_EQ(std::tie(data.name, data.id, data.idType, data.score, data.dimmed),
              std::tuple("City  Hall", "17", "place", -3, true));
    // One degree of longitude is 20037508.34 / 180 = 111319.49 metres in EPSG:3857.
    EXPECT_NEAR(hall.getPosition().x, 111319.49, 0.01);
    EXPECT_EQ(std::pair(hall.getHeight(), hall.getTerrainHeight()), std::pair(5.0f, 6.0f));

    // Its style, 3, has an empty text list, so the name "Unset" is not taken.
    EXPECT_EQ(labels->labels.at(1)->getData().name, "");
    // Only the difference is checked. With its fraction dropped, as for -3.7 above, 0.9 counts as
    // 0, so a label without a score has 1.
    EXPECT_EQ(labels->labels.at(2)->getData().score, labels->labels.at(1)->getData().score + 1);
}

TEST_F(LabelReaders, MoveATurnedLabelInItsOwnFrame) {
    // The style's 8 pixels are 8 metres: the display scale halves them, and the level doubles them.
    const auto standing = readLabel(R"({"sid": 2, "dpNames": ["A"], "translate": [100, 0]})");
    // The 8 comes from the style's entry for level 4, as the one for level 0 has no offset. The
    // document's `translate` of 100 has no effect on a label without a transform, or x would be
    // 108.
    EXPECT_NEAR(standing->getPosition().x, 8, 1e-4);
    EXPECT_FALSE(standing->getIcon().getDecal());

    const auto lying = readLabel(
        R"({"sid": 2, "dpNames": ["A"], "translate": [100, 0], "transform": {"rotation": 270}})");
    EXPECT_NEAR(lying->getPosition().x, 0, 1e-4);
    // The style's 8 and the document's 100 add up along the label's own x axis. A rotation of 270
    // degrees points that axis down the world's y axis, so the label lands at -(8 + 100) = -108.
    EXPECT_NEAR(lying->getPosition().y, -108, 1e-4);
    EXPECT_TRUE(lying->getIcon().getDecal());

    const TransformData& transform = lying->getIcon().getTransform().getData();
    EXPECT_EQ(transform.info.type, TransformType::R);
    EXPECT_EQ(transform.info.method, OrientationMethod::Upright);
    // The icon's x axis points to +y, as after 90 degrees, although the document says 270. The
    // upright style turns the icon by half a turn, but the position above still follows the 270
    // degrees.
    EXPECT_NEAR((transform.rotation * Vector2f(1, 0)).y, 1, 1e-6);

    // A transform without a rotation still lays the label flat, unturned.
    const auto flat = readLabel(R"({"sid": 2, "dpNames": ["A"], "transform": {}})");
    EXPECT_TRUE(flat->getIcon().getDecal());
    const TransformData& still = flat->getIcon().getTransform().getData();
    EXPECT_EQ(still.info.type, TransformType::R);
    EXPECT_NEAR((still.rotation * Vector2f(1, 0)).x, 1, 1e-6);
}

/// The ids of the labels, by range: "poi:a,b;road:".
std::string summary(const Labels& labels) {
    std::string text;
    for (const auto& [category, first, count] : labels.ranges) {
        text += (text.empty() ? "" : ";") + category + ':';
        for (int index = first; index < first + count; ++index) {
            // `at` throws if a range reaches past the list of labels, so a wrong first index or
            // count cannot go unnoticed.
            text += (index > first ? "," : "") + labels.labels.at(index)->getData().id;
        }
    }
    return text;
}

TEST_F(LabelReaders, KeepEveryLabelBeforeTheByteWhereADocumentBreaksOff) {
    const LogCapture log;
    address = "https://labels.example/cut";
    const std::string text = R"([{"category": "poi", "groups": [{"labelType": "point", "labels": [
        {"id": "a", "sid": 1, "x": 1.5, "y": 2, "dpNames": ["A"]},
        {"id": "b", "sid": 1, "x": 1.25, "y": 2, "dpNames": ["B", "C"], "dpNameStyleOffsets": [0, 1]}]}]},
      {"category": "road", "groups": [{"labelType": "point", "labels": [
        {"id": "c", "sid": 2, "transform": {"rotation": 90}, "translate": [10, 20]}]}]}])";
    // A label counts from its closing bracket on, a range from the byte after its category's name.
    const auto expected = [&](std::size_t cut) -> std::string {
        // True once the whole of `what` lies within the first `cut` bytes. The search finds the
        // first occurrence, so each marker has to be unique in the text or come first there.
        const auto before = [&](std::string_view what) {
            const auto at = text.find(what);
            return at != std::string::npos && at + what.size() <= cut;
        };
        std::string poi = "poi:";
        if (before(R"("dpNames": ["A"]})")) poi += "a";
        if (before(R"([0, 1]})")) poi += ",b";
        // Until the second category's name is complete, the answer is the "poi" part alone, or
        // nothing if even that name is cut. A cut right after `"road",` expects "poi:a,b;road:", a
        // range that has no label yet.
        if (!before(R"("road",)")) return before(R"("poi",)") ? poi : "";
        return poi + ";road:" + (before(R"([10, 20]})") ? "c" : "");
    };

    // Tries each length from the shortest the reader parses up to the whole text. Shorter bodies
    // get the null data, which another test covers.
    for (std::size_t cut = content::reader::JsonTypeReaderToLabelsShape::kMinimumLength;
         cut <= text.size(); ++cut) {
        const auto shape = read(reader, bytesOf(text.substr(0, cut)));
        const auto labels = std::dynamic_pointer_cast<ILabelsContainer>(shape);
        ASSERT_TRUE(labels);
        EXPECT_EQ(summary(*labelsOf(*labels)), expected(cut)) << text.substr(0, cut);
        // Even a document that lacks just its last bracket, with its three labels kept, must stay
        // out of the caches.
        EXPECT_EQ(reader->isCacheable(shape), cut == text.size()) << "no cache keeps it as good";
    }
    const auto whole = labelsOf(*read<ILabelsContainer>(reader, bytesOf(text)));
    EXPECT_EQ(whole->labels.at(1)->getData().name, "B C");
    // Cut before its first label it gave nothing; cut later, what came before the break is drawn.
    EXPECT_EQ(log.count("[E][XfwCore] cannot load https://labels.example/cut: "), 1);
    // Hundreds of cuts share this address, yet it gets one error and one warning. The two kinds
    // are limited separately: an error logged for the early cuts does not hold back the warning
    // for a later one.
    EXPECT_EQ(log.count("[W][XfwCore] loaded only part of https://labels.example/cut: the label "
                        "document breaks off at byte "),
              1);
}

TEST_F(LabelReaders, TakeNoNamesFromASingleValueAndAnObjectsNamesInTheOrderOfItsKeys) {
    // The argument holds four labels, as `document` puts its text into the list unchanged. The
    // first three give a number, a plain string and an empty object where an array of names is
    // usual.
    const auto shape = read(reader, document(R"({"id": "a", "sid": 1, "dpNames": 817249},
        {"id": "b", "sid": 1, "dpNames": "B"}, {"id": "c", "sid": 1, "dpNames": {}},
        {"id": "d", "sid": 1, "dpNames": {"2": "Hall", "1": "City"}})"));
    const auto& labels = labelsOf(*std::dynamic_pointer_cast<ILabelsContainer>(shape))->labels;
    ASSERT_EQ(labels.size(), 4U);
    for (int index : {0, 1, 2}) {
        EXPECT_EQ(labels[index]->getData().name, "") << index;
    }
    // Sorted by key, "1" comes before "2". The order of the document would give "Hall City".
    EXPECT_EQ(labels[3]->getData().name, "City Hall");
    EXPECT_TRUE(reader->isCacheable(shape)) << "nothing in it is damaged";
}

TEST_F(LabelReaders, KeepEveryLabelBeforeAValueThatCannotBeRead) {
    const LogCapture log;
    address = "https://labels.example/damaged";
    const std::string good = R"({"id": "a", "sid": 1, "dpNames": ["A"]})";
    // An intact category that follows the damage. Its label "z" and its name are in none of the
    // expected summaries, which shows that reading stops at the damage and does not resume after
    // it.
    const std::string blocks =
        R"(, {"category": "road", "groups": [{"labelType": "point", "labels": [{"id": "z"}]}]}])";
    // Each pair is the text put after the good label, and the summary expected. The damage
    // includes text for a coordinate, a label that is a bare number and a latitude of 100 degrees.
    // In the last pair the label "b" is intact and only the one after it is damaged, so both "a"
    // and "b" stay.
    for (const auto& [damaged, kept] : std::vector<std::pair<std::string, std::string>>{
             {R"({"id": "b", "x": "east"})", "poi:a"},
             {"7", "poi:a"},
             {R"({"id": "b", "y": 100})", "poi:a"},
             {R"({"id": "b", "sid": 1, "dpNames": ["B", ""], "dpNameStyleOffsets": [0, 0]})",
              "poi:a"},
             {R"({"id": "b", "sid": 1, "dpNames": [["B"]]})", "poi:a"},
             {R"({"id": "b", "sid": 1, "dpNames": ["B"]}, {"id": ["c"]})", "poi:a,b"}}) {
        const std::string text =
            R"([{"category": "poi", "groups": [{"labelType": "point", "labels": [)" + good + ", " +
            damaged + "]}]}" + blocks;
        const auto shape = read<ILabelsContainer>(reader, bytesOf(text));
        EXPECT_EQ(summary(*labelsOf(*shape)), kept) << damaged;
        // `read` returned the labels interface, while `isCacheable` takes an `IObject`, so the
        // pointer is cast across.
        EXPECT_FALSE(reader->isCacheable(std::dynamic_pointer_cast<base::object::IObject>(shape)));
    }
    // What came before the damage is drawn, so this is no failed load.
    EXPECT_EQ(log.count("cannot load"), 0);
    // Six damaged documents share the address, and the first one writes the line. That is why it
    // speaks of 1 label, although the last document keeps two.
    EXPECT_EQ(
        log.count("[W][XfwCore] loaded only part of https://labels.example/damaged: the label "
                  "document holds a value that cannot be read after its first 1 labels: "),
        1)
        << "once for the one address of the test";
    EXPECT_TRUE(log.contains("; kept 1 label in 1 category"));
}

TEST_F(LabelReaders, ADocumentCutShortIsAFailedLoadOnlyWhenItKeptNoLabel) {
    const LogCapture log;
    const std::string text =
        R"([{"category": "poi", "groups": [{"labelType": "point", "labels": [)"
        R"({"id": "a", "sid": 1, "dpNames": ["A"]}, {"id": "b", "sid": 1, "dpNames": ["B"]}]}]},)"
        R"( {"category": "road", "groups": [{"labelType": "point", "labels": [)"
        R"({"id": "c", "sid": 1, "dpNames": ["C"]}]}]}])";
    // Keeps the text up to and including the first character of `what`, here an opening quote. The
    // label whose id is cut is thus unfinished and does not count.
    const auto cutBefore = [&](std::string_view what) {
        return text.substr(0, text.find(what) + 1);
    };
    // The first cut drops the last two brackets, after the third label has closed. The second ends
    // inside "road", whose name is already read, yet one category is expected: a category without
    // labels is not counted in the message.
    const struct {
        std::string cut;
        std::string kept;  ///< Empty for a failed load.
    } cases[] = {
        {text.substr(0, text.size() - 2), "3 labels in 2 categories"},
        {cutBefore(R"("c")"), "2 labels in 1 category"},
        {cutBefore(R"("b")"), "1 label in 1 category"},
        {cutBefore(R"("a")"), ""},
    };
    int index = 0;
    for (const auto& [cut, kept] : cases) {
        // Each case needs its own address, as a second damaged load from the same one would log
        // nothing.
        address = "https://labels.example/cut/" + std::to_string(index++);
        read<ILabelsContainer>(reader, bytesOf(cut));
        const std::string shown = address.getText() + ": the label document breaks off at byte ";
        EXPECT_EQ(log.count("[E][XfwCore] cannot load " + shown), kept.empty() ? 1 : 0) << cut;
        EXPECT_EQ(log.count("[W][XfwCore] loaded only part of " + shown), kept.empty() ? 0 : 1)
            << cut;
        if (!kept.empty()) {
            EXPECT_TRUE(log.contains("; kept " + kept)) << cut;
        }
    }
    // One line for each case, so no load logs both an error and a warning.
    EXPECT_EQ(log.lines().size(), std::size(cases));
}

TEST_F(LabelReaders, LogEachDamagedAddressOnce) {
    const LogCapture log;
    const std::string text = std::string(R"([{"category": "poi", "groups": [{"labelType":)") +
                             R"( "point", "labels": [{"id": "a", "dpNames": ["A")";
    const Bytes cut = bytesOf(text);
    // The first address comes twice, so three loads give two lines. The label is never closed,
    // which makes each a failed load.
    for (const char* path : {"/labels/1", "/labels/2", "/labels/1"}) {
        address = std::string("https://labels.example") + path + "?app_info=secret";
        EXPECT_TRUE(labelsOf(*read<ILabelsContainer>(reader, cut))->labels.empty());
    }
    EXPECT_EQ(log.count("cannot load https://labels.example/labels/"), 2);
    // The reported byte is the length of the body, since the text is sound up to its end. The
    // query is not part of the logged address.
    EXPECT_EQ(log.count("https://labels.example/labels/2: the label document breaks off at byte " +
                        std::to_string(text.size())),
              1);
    EXPECT_FALSE(log.contains("secret"));
}

// Random bytes that began like a number once parsed as a document of one value and were cached.
TEST_F(LabelReaders, KeepNoBodyInTheCachesThatIsNoLabelDocumentAndLogEachAddressOnce) {
    const LogCapture log;
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(39);
    std::vector<Bytes> bodies;
    for (int count = 0; count < 200; ++count) {
        Bytes junk(4096);
        for (std::uint8_t& byte : junk)
            byte = static_cast<std::uint8_t>(random());
        bodies.push_back(junk);
    }
    // Makes the short texts long enough to be parsed. Without it they would be answered with the
    // null data before their content mattered.
    const std::string padding(60, ' ');
    // Four single values, which are valid JSON but no array, and a sound document with a stray
    // bracket after the blanks.
    for (const std::string& text :
         {"7" + padding, "\"tile\"" + padding, "true" + padding, "null" + padding,
          R"([{"category": "poi", "groups": []}] )" + padding + "]"}) {
        bodies.push_back(bytesOf(text));
    }

    int index = 0;
    for (const Bytes& body : bodies) {
        address = "https://labels.example/junk/" + std::to_string(index++);
        const auto shape = read(reader, body);
        ASSERT_TRUE(std::dynamic_pointer_cast<ILabelsContainer>(shape));
        EXPECT_FALSE(reader->isCacheable(shape)) << address.getText();
        EXPECT_EQ(log.count("cannot load " + address.getText() + ": "), 1) << address.getText();
    }
    EXPECT_TRUE(reader->isCacheable(
        read(reader, bytesOf(R"([{"category": "poi", "groups": []}])" + padding))))
        << "blanks after a document are no damage";
    // Only the four single values get this message. The random bodies and the stray bracket fail
    // in another way.
    EXPECT_EQ(log.count("the label document is no JSON array"), 4);
}

TEST_F(LabelReaders, AnswerAShortDocumentAndACancelledLoadWithTheNullData) {
    // One bracket, 47 blanks and one bracket make 49 bytes, which is too short. One more blank
    // makes 50, and the document is read.
    EXPECT_EQ(read(reader, bytesOf("[" + std::string(47, ' ') + "]")), reader->getNullData());
    EXPECT_NE(read(reader, bytesOf("[" + std::string(48, ' ') + "]")), reader->getNullData());

    const auto reading = start(reader, document(R"({"sid": 1, "dpNames": ["A"]})"));
    // Cancelled before any frame has run for it. The reader must still answer, as `finish` waits
    // for exactly one result.
    reading->token->cancel();
    EXPECT_EQ(finish(reading), reader->getNullData());
}

TEST_F(LabelReaders, GridShowsTwoEdgesAndNamesTheTile) {
    const auto grid =
        add(MapReaderFactory::CreateFlatTileGridTypeReaderToShape(view(), "grid", "edges", "poi"));
    // The grid needs no body, so the bytes are empty. The key is the tile below and to the right
    // of the view's middle, which is at pixel 64, 64.
    const auto tile = read<IShape>(grid, {}, {4, 8, 8});
    drawWith("vector");
    show(tile);

    const Picture picture = draw();
    EXPECT_TRUE(areaIs(picture, {63, 64, 2, 64}, kRed));
    EXPECT_TRUE(areaIs(picture, {64, 63, 64, 2}, kRed));
    // White reaches 68 + 60 = 128 on both axes, the tile's far corner, so the right and lower
    // edges have no line. Neighbouring tiles draw those as their own left and upper edges.
    EXPECT_TRUE(areaIs(picture, {68, 68, 60, 60}, kWhite));

    // The second mesh is itself the labels container. A cast to a reference throws if it is
    // anything else.
    const auto& caption = *labelsOf(dynamic_cast<ILabelsContainer&>(*tile->getMeshes().at(1)));
    EXPECT_EQ(caption.ranges.at(0).category, "poi");
    EXPECT_EQ(caption.labels.at(0)->getPosition(), Vector2d(32, -32));
    EXPECT_TRUE(caption.labels.at(0)->getIcon().getImage());
}

TEST_F(LabelReaders, GridWithoutALineStyleIsItsCaptionAlone) {
    const auto styles = view().getGeometryManager()->getStyleManager()->getStylesSet(kLayerId);
    // Adds to the set that the fixture's `useStyle` registered under this name, so that "blank" is
    // a known category without a line style.
    styles->addStyles(geometry::factory::StyleFactory::CreatePalleteStyles("blank"));
    const auto grid =
        add(MapReaderFactory::CreateFlatTileGridTypeReaderToShape(view(), "grid", "blank", "none"));
    EXPECT_EQ(read<IShape>(grid, {})->getMeshes().size(), 1u);
}

}  // namespace
}  // namespace zarvo::test
