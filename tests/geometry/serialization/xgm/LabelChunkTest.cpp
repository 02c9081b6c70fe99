/*
 * Checks the label chunks of xgm tiles, from reading them to seeing them drawn. The fixture
 * registers a style set under the name that the importer is given; tiles are then encoded,
 * imported and searched for the labels of the layer "names". The tests cover positions, ids,
 * scores, rotation and styles, and what happens to bad text, cut or altered bytes, and styles
 * replaced during an import. Bad text costs single labels or a chunk, whereas a bad dimension
 * fails the whole tile.
 */
#include <algorithm>
#include <future>

#include "tests/support/LogCapture.h"
#include "tests/support/TestLabels.h"
#include "tests/support/TileViewTest.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/factory/LabelFactory.h"
#include "zarvo/geometry/factory/LabelStyleFactory.h"
#include "zarvo/geometry/factory/SerializationFactory.h"
#include "zarvo/geometry/label/IIcon.h"
#include "zarvo/geometry/label/ILabelLayer.h"
#include "zarvo/geometry/label/ILabelsContainer.h"
#include "zarvo/geometry/label/TransformData.h"
#include "zarvo/geometry/serialization/xgm/TileShapeData.h"
#include "zarvo/scene/mesh/IMesh.h"

namespace zarvo::geometry::serialization::xgm {
namespace {

using namespace std::chrono_literals;
using factory::LabelStyleFactory;
using sample::XgmEncoder;
using sample::XgmLabel;
using test::kBlue;
using test::kRed;

constexpr std::uint16_t kRedStyle = 1;
constexpr std::uint16_t kBlueStyle = 2;

XgmEncoder vectorTile(sample::CoordinateWidth width = sample::CoordinateWidth::Int16) {
    return XgmEncoder(sample::XgmKind::Vector, width);
}

// A red label of one line at the tile's centre. Without an id the importer has to make one up.
XgmLabel place(std::string text, std::string id = {}) {
    return {.style = kRedStyle, .lines = {{std::move(text)}}, .points = {{0, 0}}, .id = id};
}

// Sets up a 200 x 200 view with the styles in place before any tile is read. The name "names"
// links a label chunk to its styles, and "tiles" links the importer to the set, so both have to
// match the strings used in read().
class LabelChunks : public test::TileViewTest {
protected:
    LabelChunks() : TileViewTest(200, 200) {
        const auto textIn = [](image::Color color) {
            return style::LabelStyleData{.text = {.formats = {{.size = 24, .color = color}}},
                                         .upright = style::LabelStyleData::kUpright};
        };
        const auto styles = LabelStyleFactory::CreateStyles("names");
        styles->addStyle(kRedStyle, LabelStyleFactory::CreateStyle(textIn(kRed)));
        // The blue style is blue only from the tile's own level up to 20, and red on either side.
        // Choosing the wrong level therefore shows up as a wrong colour.
        styles->addStyle(kBlueStyle,
                         LabelStyleFactory::CreatePerLevelStyle(
                             {{0, textIn(kRed)}, {kKey.level, textIn(kBlue)}, {20, textIn(kRed)}}));

        const auto set = LabelStyleFactory::CreateStylesSet();
        set->setName("tiles");
        set->initialize();
        set->addStyles(styles);
        view().getGeometryManager()->getLabelStyleManager()->addStylesSet(set);
    }

    /// Null if the tile does not import.
    std::shared_ptr<label::Labels> read(std::span<const std::uint8_t> tile) {
        const auto importer =
            factory::SerializationFactory::CreateXgmImporter(view(), kKey, "tiles");
        importer->import(base::container::ByteArray::CopyOf(tile), nullptr);
        const auto data = std::dynamic_pointer_cast<TileShapeData>(importer->getShapeData());
        // The result is also null if the tile was imported but holds no labels named "names", so a
        // null alone does not tell which of the two happened.
        return data && data->labels.contains("names") ? data->labels.at("names") : nullptr;
    }

    // Throws instead of returning null, because its callers index into the result straight away.
    std::vector<std::shared_ptr<label::ILabel>> labelsOf(const XgmEncoder& tile) {
        const auto labels = read(tile.finish());
        if (!labels) throw std::runtime_error("the tile did not import");
        return labels->labels;
    }

    // Captures the log for the whole life of the fixture, so a test can count the lines that its
    // imports wrote.
    test::LogCapture _log;
};

TEST_F(LabelChunks, AreDrawnWhereTheTileSaysInTheStyleOfItsLevel) {
    // Passes the label manager's request on to the first mesh of the shape. That mesh has to be a
    // labels container; otherwise the cast to a reference throws.
    struct Layer final : label::ILabelLayer {
        void extractVisibleLables(const label::PolicyTable& policies) override {
            dynamic_cast<label::ILabelsContainer&>(*shape->getMeshes().at(0))
                .extractVisibleLables(policies);
        }
        void updateTerrainHeight(const scene::TileKey&) override {}
        std::shared_ptr<scene::node::shape::IShape> shape;
    };
    const auto layer = std::make_shared<Layer>();
    layer->shape = makeShape(vectorTile().addLabels(
        "names", {{.style = kRedStyle, .lines = {{"시청"}}, .points = {{-40, 50}}},
                  {.style = kBlueStyle,
                   .lines = {{"세종대로"}, {"not shown"}},
                   .points = {{-60, -40}, {100, -40}}}}));

    auto& manager = *view().getGeometryManager()->getLabelManager();
    manager.addPolicy(factory::LabelFactory::CreatePolicy(view(), {.id = "names"}));
    manager.addLabelLayer("tiles", layer);
    useEffect(view(), "label");
    test::bindLayer(view(), "label", "label_manager");
    runFor(500ms);

    const auto picture = draw();
    test::savePicture(picture);
    const auto point = picture.boundsOf(kRed, 90).value().getCenterPoint();
    const auto road = picture.boundsOf(kBlue, 90).value().getCenterPoint();
    // The view's centre is (100, 100) and y points down in the picture, so (-40, 50) appears at
    // (60, 50). The road runs from x -60 to 100, its middle is (20, -40), and its text is centred
    // at (120, 140).
    EXPECT_NEAR(point.x, 60, 2);
    EXPECT_NEAR(point.y, 50, 2);
    EXPECT_NEAR(road.x, 120, 2);
    EXPECT_NEAR(road.y, 140, 4);
}

TEST_F(LabelChunks, ReadEveryCoordinateWidthAndDimension) {
    using enum sample::CoordinateWidth;
    for (const auto width : {Int8, Int16, Float32}) {
        for (const bool compact : {true, false}) {
            for (const std::uint8_t dimension : {1, 2, 3, 4}) {
                auto label = place("a", "id");
                label.points = {{-100, 20, 7}};
                // Two equal labels are written and the second is checked: if the first were read
                // with a wrong size, the second would start at the wrong byte.
                const auto read = labelsOf(vectorTile(width).addLabels(
                    "names", {label, label}, {.dimension = dimension, .compact = compact}));
                ASSERT_EQ(read.size(), 2U);
                // The x of -100 lands 200 units from the tile's centre, so coordinates are
                // doubled. The height of 7 is not scaled. Coordinates beyond the stored dimension
                // read as 0.
                EXPECT_EQ(read[1]->getPosition() - kTileCenter.xy(),
                          Vector2d(-200, dimension > 1 ? 40 : 0));
                EXPECT_EQ(read[1]->getHeight(), dimension > 2 ? 7 : 0);
            }
        }
    }
}

TEST_F(LabelChunks, CompleteIdsTypesAndScoresAndKnowTheirTile) {
    auto full = place("City", "poi-1");
    full.lines.push_back({"Hall"});
    full.idType = "own";
    full.score = 65535;
    // A label without a point gives no label, which is why four records leave three.
    auto pointless = place("b");
    pointless.points.clear();
    // The id "0" counts as no id at all, so "d" gets a generated one. The chunk's id type serves
    // labels that bring none of their own.
    const auto labels = labelsOf(vectorTile().addLabels(
        "names", {place("c"), full, pointless, place("d", "0")}, {.idType = "shared"}));
    ASSERT_EQ(labels.size(), 3U);

    // Binds references to the data inside the labels, so the vector has to outlive them.
    const auto& [first, kept, last] =
        std::tie(labels[0]->getData(), labels[1]->getData(), labels[2]->getData());
    EXPECT_EQ(std::tie(kept.id, kept.idType, kept.score), std::tuple("poi-1", "own", 65535));
    // They know the tile that they came with, and keep the empty name that taps tell.
    EXPECT_EQ(std::tie(first.name, kept.name), std::tuple("", ""));
    EXPECT_EQ(kept.tile, kKey);
    EXPECT_EQ(first.idType, "shared");
    EXPECT_TRUE(first.dimmed && first.clickable);
    // The record without a point has used up an id and a score too.
    EXPECT_EQ(std::stoi(last.id), std::stoi(first.id) + 2);
    EXPECT_EQ(last.score, first.score + 2);
}

TEST_F(LabelChunks, ARotatedPointLabelLiesOnTheGround) {
    auto turned = place("a");
    turned.rotation = 270;
    const auto labels = labelsOf(vectorTile().addLabels("names", {turned, place("b")}));

    const auto& transform = labels.at(0)->getIcon().getTransformData();
    EXPECT_EQ(transform.info.type, label::TransformType::R);
    EXPECT_EQ(transform.info.method, label::OrientationMethod::Upright);
    // A rotation of 270 turns (1, 0) to (0, 1), a quarter turn counterclockwise, so the angle in
    // the tile runs clockwise.
    EXPECT_NEAR((transform.rotation * Vector2f(1, 0)).y, 1, 1e-5);
    EXPECT_TRUE(labels[0]->getIcon().getDecal());
    EXPECT_FALSE(labels.at(1)->getIcon().getDecal());
}

TEST_F(LabelChunks, ABadLabelCostsOnlyItselfAndChunksOfOneNameShareARange) {
    // A line beyond its style's formats is no fault: it takes the last.
    auto beyondFormats = place("a", "beyond");
    beyondFormats.lines[0].styleOffset = 9;
    // The first two bytes of a three-byte UTF-8 sequence, cut before its end.
    auto brokenRoad = place("\xE2\x82");
    brokenRoad.points.push_back({50, 0});
    auto unknownStyle = place("b", "second");
    // No style has the number 999, yet the label is expected among the results.
    unknownStyle.style = 999;

    auto badId = place("d", "\x80");
    // Four texts are not UTF-8: the first label's, the second chunk's name, the road's and the
    // last id. The chunk with the bad name counts once, and its label "e" goes with it.
    const auto labels =
        read(vectorTile()
                 .addLabels("names", {place("\xFF"), place("c", "first"), beyondFormats})
                 .addLabels("names\xC3", {place("e", "other")})
                 .addLabels("names", {brokenRoad, unknownStyle, badId})
                 .finish());
    ASSERT_TRUE(labels);
    ASSERT_EQ(labels->labels.size(), 3U);
    EXPECT_EQ(labels->labels[0]->getData().id, "first");
    EXPECT_EQ(labels->labels[1]->getData().id, "beyond");
    EXPECT_EQ(labels->labels[2]->getData().id, "second");
    // The first and third chunk have the same name, so their surviving labels, two and one, form a
    // single range of three.
    ASSERT_EQ(labels->ranges.size(), 1U);
    EXPECT_EQ(labels->ranges[0].count, 3);
    // Texts that are not UTF-8 leave out their labels, and the chunk whose name is not, with one
    // line for the tile.
    EXPECT_EQ(_log.count("label skipped"), 0);
    EXPECT_EQ(
        _log.count("xgm tile tiles L:15, R:100, C:200: a label's text stops being UTF-8 at byte "
                   "0; 4 texts are left out"),
        1)
        << testing::PrintToString(_log.lines());
}

TEST_F(LabelChunks, StandInBuildingTilesToo) {
    const auto tile = XgmEncoder(sample::XgmKind::Building, sample::CoordinateWidth::Int16)
                          .addLabels("names", {place("a")});
    EXPECT_EQ(labelsOf(tile).size(), 1U);
}

TEST_F(LabelChunks, ADimensionOutsideOneToFourFailsTheImport) {
    auto tile = vectorTile().addLabels("names", {place("a")}).finish();
    const std::string_view layerName = "names";
    // The byte directly behind the layer's name holds the dimension. It is found by searching for
    // the name, so the name must not occur earlier in the tile.
    const auto dimension =
        std::search(tile.begin(), tile.end(), layerName.begin(), layerName.end()) +
        static_cast<std::ptrdiff_t>(layerName.size());
    // The nearest values outside the range, and the largest that a byte can hold.
    for (const std::uint8_t value : {0, 5, 255}) {
        *dimension = value;
        EXPECT_FALSE(read(tile));
    }
}

TEST_F(LabelChunks, AreReadOnAWorkerWhileTheirStylesAreReplaced) {
    const auto shown = test::TestLabels::Install(*this, view());
    shown->addPolicy({.id = "names"});
    auto& styleManager = *view().getGeometryManager()->getLabelStyleManager();
    // Holding on to the styles here keeps them alive after their set is released below, so each
    // new set can be given the same ones.
    const auto styles = styleManager.getStylesSet("tiles")->getStyles("names");
    const auto tile = vectorTile().addLabels("names", std::vector(20, place("시청"))).finish();

    for (int round = 0; round < 20; ++round) {
        const auto importer =
            factory::SerializationFactory::CreateXgmImporter(view(), kKey, "tiles");
        // The worker uses the importer and the tile by reference. The future is declared after
        // both and waits when it is destroyed, so the worker cannot outlast them even if this
        // round ends early.
        auto import = std::async(std::launch::async, [&] {
            importer->import(base::container::ByteArray::CopyOf(tile), nullptr);
        });

        // With a frame first, the worker is usually well under way.
        if (round % 2 == 0) frame();
        styleManager.getStylesSet("tiles")->release();
        styleManager.removeStylesSet("tiles");
        const auto replacement = LabelStyleFactory::CreateStylesSet();
        replacement->setName("tiles");
        replacement->initialize();
        replacement->addStyles(styles);
        styleManager.addStylesSet(replacement);
        import.get();

        const auto data = std::dynamic_pointer_cast<TileShapeData>(importer->getShapeData());
        ASSERT_TRUE(data);
        const auto& labels = data->labels.at("names")->labels;
        ASSERT_EQ(labels.size(), 20U);
        // Shows a label read during the swap, to check below that it can still be drawn once its
        // original set is gone.
        shown->clear();
        shown->add("names", labels.back());
    }
    runFor(500ms);
    // Fewer white pixels than the view has means that something was drawn.
    EXPECT_LT(draw().count(test::kWhite), 200 * 200);
}

TEST_F(LabelChunks, SurviveDamageToAnyByte) {
    auto road = place("길", "7");
    road.points.push_back({50, 0});
    const auto tile = vectorTile().addLabels("names", {place("a", "x"), road}).finish();
    for (std::size_t i = 0; i < tile.size(); ++i) {
        // A tile cut short may fail or may keep what came before the cut, but it cannot yield both
        // labels, as the second one is incomplete.
        if (const auto cut = read(std::span(tile).first(i))) {
            EXPECT_LT(cut->labels.size(), 2U);
        }
        auto damaged = tile;
        // Flips all bits of one byte. The result may be null or contain odd labels; the one demand
        // is that nothing is thrown.
        damaged[i] ^= 0xFF;
        EXPECT_NO_THROW(read(damaged));
    }
}

}  // namespace
}  // namespace zarvo::geometry::serialization::xgm
