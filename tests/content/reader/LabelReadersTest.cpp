#include "tests/content/reader/ReaderTest.h"
#include "tests/support/LogCapture.h"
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

    static Bytes document(const std::string& labels) {
        return bytesOf(R"([{"category": "poi", "groups": [{"labelType": "point", "labels": [)" +
                       labels + "]}]}]");
    }

    std::shared_ptr<ILabel> readLabel(const std::string& json) {
        return read<ILabelsContainer>(reader, document(json))->getLabels()->labels.at(0);
    }

    Reader reader = add(ReaderFactory::CreatePoiTypeReaderToShape(view()));
};

TEST_F(LabelReaders, BuildThePointGroupsOfEachCategory) {
    const auto labels = read<ILabelsContainer>(reader, bytesOf(R"([
        {"category": "road", "groups": [{"labelType": "polyline", "labels": [{}]}]},
        {"category": "poi", "groups": [
            {"labelType": "point", "idType": "PLACE", "labels": [
                {"sid": "1st", "id": 17, "score": -3.7, "x": 1, "y": 0, "z": 5, "w": 6,
                 "dpNames": ["City", "", "Hall"], "dpNameStyleOffsets": [1, 0]}]},
            {"labelType": "point", "labels": [{"sid": 3, "dpNames": ["Unset"], "score": 0.9}]}]},
        {"category": "unknown", "groups": [{"labelType": "point", "labels": [{}]}]}])"))
                            ->getLabels();

    std::vector<std::tuple<std::string, int, int>> ranges;
    for (const auto& [category, first, count] : labels->ranges) {
        ranges.emplace_back(category, first, count);
    }
    EXPECT_EQ(ranges, (decltype(ranges){{"road", 0, 0}, {"poi", 0, 2}, {"unknown", 2, 1}}));

    const ILabel& hall = *labels->labels.at(0);
    const LabelData& data = hall.getData();
    EXPECT_EQ(std::tie(data.name, data.id, data.idType, data.score, data.dimmed),
              std::tuple("City  Hall", "17", "place", -3, true));
    EXPECT_NEAR(hall.getPosition().x, 111319.49, 0.01);
    EXPECT_EQ(std::pair(hall.getHeight(), hall.getTerrainHeight()), std::pair(5.0f, 6.0f));

    EXPECT_EQ(labels->labels.at(1)->getData().name, "");
    EXPECT_EQ(labels->labels.at(2)->getData().score, labels->labels.at(1)->getData().score + 1);
}

TEST_F(LabelReaders, MoveATurnedLabelInItsOwnFrame) {
    // The style's 8 pixels are 8 metres: the display scale halves them, and the level doubles them.
    const auto standing = readLabel(R"({"sid": 2, "dpNames": ["A"], "translate": [100, 0]})");
    EXPECT_NEAR(standing->getPosition().x, 8, 1e-4);
    EXPECT_FALSE(standing->getIcon().getDecal());

    const auto lying = readLabel(
        R"({"sid": 2, "dpNames": ["A"], "translate": [100, 0], "transform": {"rotation": 270}})");
    EXPECT_NEAR(lying->getPosition().x, 0, 1e-4);
    EXPECT_NEAR(lying->getPosition().y, -108, 1e-4);
    EXPECT_TRUE(lying->getIcon().getDecal());

    const TransformData& transform = lying->getIcon().getTransform().getData();
    EXPECT_EQ(transform.info.type, TransformType::R);
    EXPECT_EQ(transform.info.method, OrientationMethod::Upright);
    EXPECT_NEAR((transform.rotation * Vector2f(1, 0)).y, 1, 1e-6);
}

TEST_F(LabelReaders, AnswerABrokenDocumentAndACancelledLoadWithTheNullData) {
    const LogCapture log;
    const Bytes good = document(R"({"sid": 1, "dpNames": ["A"]})");
    for (const Bytes& bytes :
         {bytesOf("[" + std::string(47, ' ') + "]"), Bytes(good.begin(), good.end() - 1),
          document(R"({}, {"x": "east"})"), document("7"), document(R"({"y": 100})"),
          document(R"({"sid": 1, "dpNames": ["A", ""], "dpNameStyleOffsets": [0, 0]})"),
          document(R"({"sid": 1, "dpNames": ["A"], "dpNameStyleOffsets": [2]})")}) {
        EXPECT_EQ(read(reader, bytes), reader->getNullData()) << testing::PrintToString(bytes);
    }
    EXPECT_NE(read(reader, bytesOf("[" + std::string(48, ' ') + "]")), reader->getNullData());

    const auto reading = start(reader, good);
    reading->token->cancel();
    EXPECT_EQ(finish(reading), reader->getNullData());
}

TEST_F(LabelReaders, GridShowsTwoEdgesAndNamesTheTile) {
    const auto grid =
        add(MapReaderFactory::CreateFlatTileGridTypeReaderToShape(view(), "grid", "edges", "poi"));
    const auto tile = read<IShape>(grid, {}, {4, 8, 8});
    drawWith("vector");
    show(tile);

    const Picture picture = draw();
    EXPECT_TRUE(areaIs(picture, {63, 64, 2, 64}, kRed));
    EXPECT_TRUE(areaIs(picture, {64, 63, 64, 2}, kRed));
    EXPECT_TRUE(areaIs(picture, {68, 68, 60, 60}, kWhite));

    const auto& caption = *dynamic_cast<ILabelsContainer&>(*tile->getMeshes().at(1)).getLabels();
    EXPECT_EQ(caption.ranges.at(0).category, "poi");
    EXPECT_EQ(caption.labels.at(0)->getPosition(), Vector2d(32, -32));
    EXPECT_TRUE(caption.labels.at(0)->getIcon().getImage());
}

TEST_F(LabelReaders, GridWithoutALineStyleIsItsCaptionAlone) {
    const auto styles = view().getGeometryManager()->getStyleManager()->getStylesSet(kLayerId);
    styles->addStyles(geometry::factory::StyleFactory::CreatePalleteStyles("blank"));
    const auto grid =
        add(MapReaderFactory::CreateFlatTileGridTypeReaderToShape(view(), "grid", "blank", "none"));
    EXPECT_EQ(read<IShape>(grid, {})->getMeshes().size(), 1u);
}

}  // namespace
}  // namespace zarvo::test
