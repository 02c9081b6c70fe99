// Content written from docs/content-guide.md alone, byte by byte, as a server's author would write
// it: if the guide and the readers part ways, this fails.

#include <cstring>
#include <string>

#include "tests/content/reader/ReaderTest.h"
#include "tests/support/PictureAssertions.h"
#include "zarvo/geometry/label/ILabel.h"
#include "zarvo/geometry/label/ILabelsContainer.h"
#include "zarvo/geometry/label/Labels.h"
#include "zarvo/scene/factory/LayerFactory.h"

namespace zarvo::test {
namespace {

/// "All binary fields are little-endian and unpadded. A text field is a 16-bit byte length
/// followed by UTF-8 bytes."
class Writer {
public:
    Writer& u8(int value) { return _put(static_cast<std::uint8_t>(value)); }
    Writer& u16(int value) { return _put(static_cast<std::uint16_t>(value)); }
    Writer& i16(int value) { return _put(static_cast<std::int16_t>(value)); }
    Writer& u32(std::size_t value) { return _put(static_cast<std::uint32_t>(value)); }
    Writer& text(const std::string& value) {
        u16(static_cast<int>(value.size()));
        bytes.insert(bytes.end(), value.begin(), value.end());
        return *this;
    }
    Writer& append(const std::vector<std::uint8_t>& more) {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }

    std::vector<std::uint8_t> bytes;

private:
    template <class T>
    Writer& _put(T value) {
        std::uint8_t raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));  // the machine is little-endian, as the format is
        bytes.insert(bytes.end(), raw, raw + sizeof(T));
        return *this;
    }
};

/// A vector tile (kind 10) of 16-bit width holding one polygon chunk (2040) in the category
/// "fields": one square of style 1 over the tile's north-eastern quarter, with no outline. This
/// test world's tiles are `root_size / root_scale` = 64 units wide, from -32 to 32.
std::vector<std::uint8_t> fieldTile() {
    Writer body;
    body.text("fields").u8(2).u8(0);  // name, dimension 2, a tag of no entries
    body.u16(1);                      // one feature
    body.u16(1).u8(1).u16(4).u8(0);   // style 1, one ring of four points, no outline runs
    for (const auto& [x, y] : {std::pair{0, 0}, {32, 0}, {32, 32}, {0, 32}})
        body.i16(x).i16(y);
    body.u8(0);  // the tag

    Writer tile;
    tile.u8('X').u8('G').u8(0).u8(10).u8(0).u8(2);  // "XG", spare, kind, spare, width
    tile.u16(1).u16(2040).u32(body.bytes.size()).append(body.bytes);
    return tile.bytes;
}

constexpr const char* kStyleFile = R"({
  "version": 1,
  "category_list": [
    {"id": "fields", "name": "fields", "type": "vector", "z_order": 120},
    {"id": "places", "name": "places", "type": "label", "z_order": 310, "competition": "all"}
  ],
  "style_set": [
    {"category_id": "fields", "type": "LOD_set", "category_type": "vector",
     "styles": {"1": [{"level": 0, "color": "#FF0000FF"}]}},
    {"category_id": "places", "type": "LOD_set", "category_type": "label",
     "styles": {"3": [{"level": 0, "text": [{"size": 23, "color": "#5A4632FF"}]}]}}
  ]
})";

constexpr const char* kLabelDocument = R"([
  {"category": "places", "groups": [
    {"labelType": "point", "idType": "Place", "labels": [
      {"id": "17", "sid": "3", "score": 1900000, "x": 0.001, "y": 0.002, "z": 30,
       "dpNames": ["City Hall"]}
    ]}
  ]}
])";

class GuideContent : public ReaderTest {
protected:
    GuideContent() { useStyle(kStyleFile); }
};

TEST_F(GuideContent, TileDrawsItsSquareWithTheStyleFilesColour) {
    const auto reader = add(MapReaderFactory::CreateXgmTypeReaderToShape(
        view(), scene::factory::LayerFactory::CreateXgmLayer(kLayerId), kLayerId, "vector",
        image::Color::Transparent()));
    const auto tile = read<IShape>(reader, fieldTile());
    ASSERT_TRUE(tile);
    drawWith("vector");
    show(tile);
    // The tile fills the view's upper right quarter, and y points north, up the screen.
    EXPECT_TRUE(onlyAreaIs(draw(), {96, 0, 32, 32}, image::Color(0xFF0000FF)));
}

TEST_F(GuideContent, LabelDocumentGivesItsLabelWithTheNamesAndPlaceItSays) {
    const auto reader = add(ReaderFactory::CreatePoiTypeReaderToShape(view()));
    const auto labels = geometry::label::labelsOf(
        *read<geometry::label::ILabelsContainer>(reader, bytesOf(kLabelDocument)));
    ASSERT_EQ(labels->labels.size(), 1u);
    ASSERT_EQ(labels->ranges.size(), 1u);
    EXPECT_EQ(labels->ranges[0].category, "places");

    const geometry::label::ILabel& label = *labels->labels[0];
    const auto& data = label.getData();
    EXPECT_EQ(std::tie(data.id, data.idType, data.name, data.score),
              std::tuple("17", "place", "City Hall", 1900000));
    // Degrees of longitude and latitude become EPSG:3857 metres.
    EXPECT_NEAR(label.getPosition().x, 111.319, 0.001);
    EXPECT_NEAR(label.getPosition().y, 222.639, 0.001);
    EXPECT_EQ(label.getHeight(), 30.0f);
}

}  // namespace
}  // namespace zarvo::test
