/*
 * Feeds small style files, written as JSON, through StyleBuilder and reads the resulting styles,
 * icons and palette images back. The fixture gathers a file in `root` through setAtlas() and
 * add(); build() then turns it into `sets`, which icon() and label() look into, so build() has to
 * come before either. A log capture runs alongside, because what is reported about bad input is
 * tested as closely as what is kept of it. The last test skips the file and calls
 * BuildPerLevelStyle with its entries directly.
 */
#include <sstream>

#include <gtest/gtest.h>
#include <json/reader.h>

#include "tests/support/LogCapture.h"
#include "tests/support/Pixels.h"
#include "zarvo/base/toolkit/Base64.h"
#include "zarvo/geometry/builder/StyleBuilder.h"
#include "zarvo/image/ImageEncoder.h"

namespace zarvo::geometry::builder {
namespace {

using image::Color;
using image::ImageData;
using image::ImageFormat;
using style::LayoutType;
using test::rgbaAt;
using Layouts = std::vector<LayoutType>;

// White with alpha 0: the colour of icon frames and of levels where a line has nothing to show.
constexpr std::uint32_t kBlank = 0xFFFFFF00;

// Reading malformed JSON from a stream throws in JsonCpp, so a typing error in a test's own text
// ends that test instead of passing for an empty file.
Json::Value parse(const std::string& text) {
    Json::Value root;
    std::istringstream(text) >> root;
    return root;
}

/// A 32 x 16 atlas that is grey but for a white first column.
std::string atlasFile(ImageFormat format) {
    const auto atlas = test::solidImage(32, 16, 0x808080FF, image::PixelFormat::RGB);
    atlas->fillColor(Color(), {0, 0, 1, 16});
    return std::string(image::ImageEncoder().encode(*atlas, format, false)->text());
}

class StyleFile : public testing::Test {
protected:
    void setAtlas(const std::string& file) {
        const auto text = base::toolkit::Base64::Encode(file);
        // The string is taken up to the first zero byte, which base64 text itself does not
        // contain.
        root["icon_set"]["image"] = std::string(text->text().data());
        // The atlas is 32 x 16. "pin" just fits, as 12 + 20 = 32 and 6 + 10 = 16; "wide" ends one
        // column too far, at 33. "huge" has a right edge that overflows a 32-bit int when its x
        // and width are added, and "negative" starts left of the atlas.
        root["icon_set"]["selector"] = parse(R"({
            "pin": {"x": 12, "y": 6, "width": 20, "height": 10},
            "wide": {"x": 13, "y": 6, "width": 20, "height": 10},
            "huge": {"x": 1, "y": 0, "width": 2147483647, "height": 1},
            "negative": {"x": -1, "y": 0, "width": 4, "height": 4}})");
    }

    // Entries keep the order in which they are added, which matters where one of them is
    // malformed.
    void add(const std::string& entry) { root["style_set"].append(parse(entry)); }

    void build() {
        // The scales differ from 1 and from each other so that a test can tell which of them
        // reached a value. Levels run from 0 to 20, which gives 21 records to a style.
        sets = StyleBuilder::BuildStylesSet(root,
                                            {.scale = 1.5f, .displayScale = 0.5f, .maxLevel = 20});
    }

    std::shared_ptr<ImageData> icon(const std::string& name) const {
        return sets.labelStylesSet->getIconManager()->getImage(name);
    }

    const style::LabelStyleData& label(std::uint32_t id, std::uint32_t level = 0) const {
        // The reference points into `sets`, so do not hold it across another build().
        return sets.labelStylesSet->getStyles("poi")->getStyle(id)->getData(level);
    }

    test::LogCapture log;
    // Font 3 is the one font the file knows; an id outside this set has no name to give.
    Json::Value root = parse(R"({"version": 2, "font_set": {"3": "Serif"}})");
    StylesSets sets;
};

TEST_F(StyleFile, CutsFramedRgbaIconsThatLieInsideTheAtlas) {
    for (const ImageFormat format : {ImageFormat::PNG, ImageFormat::JPEG}) {
        setAtlas(atlasFile(format));
        build();

        const ImageData& pin = *icon("pin");
        // The 20 x 10 icon gains a blank frame one pixel wide on each side. Its atlas pixels
        // therefore run from (1, 1) to (20, 10), and both ends are checked together with the frame
        // beyond them.
        ASSERT_EQ(pin.getSize(), ImageData::Size(22, 12));
        EXPECT_EQ(rgbaAt(pin, 0, 0), kBlank);
        EXPECT_EQ(rgbaAt(pin, 1, 1), 0x808080FFu);
        EXPECT_EQ(rgbaAt(pin, 20, 10), 0x808080FFu);
        EXPECT_EQ(rgbaAt(pin, 21, 11), kBlank);
        for (const char* name : {"wide", "huge", "negative"}) {
            // An icon that does not lie wholly inside the atlas is treated like a name that was
            // not in the file at all.
            EXPECT_EQ(icon(name), icon("missing")) << name;
        }
    }
    // Icons left out for their place are left out without a word in the log.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(StyleFile, GoesOnWithoutIconsWhenTheAtlasIsUnreadable) {
    std::string giant = atlasFile(ImageFormat::JPEG);
    // Marker FF C2 opens the frame header of a progressive JPEG. Two bytes of marker, two of
    // length and one of precision come before the height and width, so offset 5 is where both
    // sizes start. Filled with F0, they claim 61680 x 61680 pixels.
    giant.replace(giant.find("\xFF\xC2") + 5, 4, 4, '\xF0');
    add(R"({"category_id": "poi", "type": "label", "styles": {"1": {"size": 9}}})");

    // Three ways to be unreadable: no image at all, a PNG that breaks off after 50 bytes, and a
    // JPEG whose header claims far more than its data holds.
    for (const std::string& file :
         {std::string("no image"), atlasFile(ImageFormat::PNG).substr(0, 50), giant}) {
        setAtlas(file);
        build();
        EXPECT_EQ(icon("pin"), icon("missing"));
        // The styles do not depend on the atlas, so they must still be there.
        EXPECT_EQ(label(1).text.formats.at(0).size, 9u);
    }
}

TEST_F(StyleFile, ReadsSingleLevelLabelsAtTheDisplayScale) {
    setAtlas(atlasFile(ImageFormat::PNG));
    add(R"({"category_id": "poi", "type": "label", "styles": {
        "0": {"size": 30},
        "1": {"anchor": "left", "icon_image": "pin", "upright": true, "size": 13.7, "font_id": 3,
              "color": "#112233FF", "stroke_size": 2, "stroke_color": "445566FF"},
        "2": {"anchor": "center", "size": 30,
              "text": [{"size": 10, "font_id": 4, "stroke_color": "445566FF"}, {"size": 8}]}}})");
    build();

    // Style 0 stays empty even though the file gives it a size.
    EXPECT_TRUE(label(0).text.formats.empty());

    // In this form the size is cut to a whole number, 13.7 to 13, and the text scale of 1.5 is not
    // applied. A colour may be written with or without the leading #.
    const font::TextFormat outlined{"Serif", 13, Color(0x112233FF), 2, Color(0x445566FF)};
    EXPECT_EQ(label(1).text.formats, std::vector{outlined});
    // "left" gives all four sides here, in this order, while in the per-level form below it gives
    // the left side alone.
    EXPECT_EQ(label(1).text.layouts,
              (Layouts{LayoutType::Bottom, LayoutType::Right, LayoutType::Left, LayoutType::Top}));
    EXPECT_EQ(label(1).icon, icon("pin"));
    EXPECT_EQ(label(1).upright, 2u);
    EXPECT_EQ(label(1).scale, 0.5f);

    // The formats in "text" replace the style's own size of 30. Font 4 is not in the font set, so
    // its name is empty, and a stroke colour without a stroke size adds no outline.
    EXPECT_EQ(label(2).text.formats,
              (std::vector<font::TextFormat>{{"", 10, Color(0u)}, {"", 8, Color(0u)}}));
    EXPECT_EQ(label(2).text.layouts, Layouts{LayoutType::Center});
    EXPECT_EQ(label(2).icon, nullptr);
}

TEST_F(StyleFile, ReadsPerLevelLabelsAtTheTextScale) {
    add(R"({"category_id": "poi", "type": "LOD_set", "category_type": "label", "styles": {
        "1": [{"level": 5, "anchor": "left", "size": 10, "stroke_size": 2, "offset": [3, -4.5]},
              {"level": 12, "anchor": "up", "offset": [1, 2, 3]},
              {"level": 15, "anchor": "all"}],
        "2": [],
        "3": [{"level": 3000000000, "size": 7}]}})");
    build();

    EXPECT_TRUE(sets.whole);
    // 3000000000 is above the largest signed 32-bit number, so the level has to be kept unsigned
    // all the way.
    EXPECT_EQ(sets.labelStylesSet->getStyles("poi")->getStyle(3)->getDatas().at(0).level,
              3000000000u);
    // Level 11 lies between the entries for 5 and 12, so the earlier one still holds. Its size and
    // stroke are multiplied by the text scale, 10 * 1.5 = 15 and 2 * 1.5 = 3, but its offset is
    // not.
    EXPECT_EQ(label(1, 11).text.formats.at(0).size, 15u);
    EXPECT_EQ(label(1, 11).text.formats.at(0).stroke, 3u);
    EXPECT_EQ(label(1, 11).text.layouts, Layouts{LayoutType::Left});
    EXPECT_EQ(label(1, 11).offset, Vector2f(3, -4.5));
    EXPECT_EQ(label(1, 11).scale, 1.0f);
    EXPECT_EQ(label(1, 12).text.layouts, Layouts{LayoutType::Bottom});
    // An offset of three numbers is not a pair and is passed over, which leaves zero.
    EXPECT_EQ(label(1, 12).offset, Vector2f(0, 0));
    // Past the last entry, that entry goes on holding.
    EXPECT_EQ(label(1, 24).text.layouts.size(), 4u);
    EXPECT_TRUE(label(2, 24).text.formats.empty());
}

TEST_F(StyleFile, ReadsPalettesWhoseStylesStartOneLevelEarly) {
    add(R"({"category_id": "road", "type": "LOD_set",
        "dash_set": {"scale": 2.5, "pattern": [{"dash_array": []}, {"dash_array": [4, 2]}]},
        "styles": {
            "0": [{"size": 9}],
            "1": [{"level": 5, "size": 2, "color": "FF0000FF", "stroke_color": "000000FF",
                   "cap": 257, "dash_id": 1},
                  {"level": 10, "size": 6, "stroke_size": 1, "stroke_color": "0000FFFF"}],
            "2": []}})");
    build();

    const auto styles = sets.stylesSet->getStyles("road");
    const style::IStyle& road = *styles->getStyle(1);
    EXPECT_EQ(road.getSize().x, 21.0f);
    // The first entry is written for level 5 but shows from level 4 on. At level 3 the colour is
    // still blank, though cap and dash are already those of the entry.
    EXPECT_EQ(road.getData(3).color, Color(kBlank));
    EXPECT_EQ(road.getData(3).cap, 1);
    EXPECT_EQ(road.getData(3).dashId, 1);
    EXPECT_EQ(road.getData(4).color, Color(0xFF0000FF));
    // The early start is the first entry's alone: the second, written for level 10, has not begun
    // at 9.
    EXPECT_EQ(road.getData(9).size, 2.0f);
    // The first entry names a stroke colour but no stroke size, so the colour is not used.
    EXPECT_EQ(road.getData(9).strokeColor, Color(kBlank));
    EXPECT_EQ(road.getData(10).strokeColor, Color(0x0000FFFF));
    EXPECT_EQ(road.getData(20).size, 6.0f);

    // Style 0 is empty here as well, whatever its entry says, and a style without entries shares
    // it.
    EXPECT_EQ(styles->getStyle(0)->getData(20).size, 0.0f);
    EXPECT_EQ(styles->getStyle(2), styles->getStyle(0));
    // The dash lengths 4 and 2 times the scale of 2.5 are 10 and 5, and the first byte holds their
    // sum, 15.
    EXPECT_EQ(rgbaAt(*styles->getImage(), 0, 1), 0x0F0102FFu);
    // Column 0 is the header and columns 1 to 10 belong to the first length, so column 11 is the
    // first of the second: it starts at 10, is 5 long, and is a gap (0).
    EXPECT_EQ(rgbaAt(*styles->getImage(), 11, 1), 0x0A0500FFu);
}

TEST_F(StyleFile, NarrowsALineWiderThanCanBeDrawnToTheWidestWithOneWarningNamingIt) {
    // The metrics texel holds body and both outlines in one byte: 300 once drew 44 pixels.
    add(R"({"category_id": "road", "type": "LOD_set", "styles": {
            "1": [{"level": 1, "size": 300}],
            "2": [{"level": 1, "size": 200, "stroke_size": 30, "stroke_color": "000000FF"}],
            "3": [{"level": 1, "size": 255}]}})");
    build();

    const auto styles = sets.stylesSet->getStyles("road");
    EXPECT_EQ(styles->getStyle(1)->getData(5).size, 255.0f);
    // 200 + 2 * 30 = 260 is too wide by 5. The outline shrinks in proportion, 30 * 255 / 260 =
    // 29.4, to 29, and the body takes the rest: 255 - 2 * 29 = 197.
    EXPECT_EQ(styles->getStyle(2)->getData(5).size, 197.0f);
    EXPECT_EQ(styles->getStyle(2)->getData(5).strokeSize, 29.0f);
    // Exactly 255 still fits, so this style is left as it was and must not be warned about.
    EXPECT_EQ(styles->getStyle(3)->getData(5).size, 255.0f);
    // Styles 0 to 3 lie side by side, 21 levels each, below the solid row; row 2 of each is the
    // metrics (full width, outline, dash, 0).
    const auto metrics = [&](int style, int level) {
        // Style 2 at level 5, for example, is at column 21 * 2 + 5 = 47, row 3.
        return rgbaAt(*styles->getImage(), 21 * style + level, 1 + 2);
    };
    EXPECT_EQ(metrics(1, 5), 0xFF000000u);
    EXPECT_EQ(metrics(2, 5), 0xFF1D0000u);
    // The entry is written for level 1, yet the warning says level 0 because of the early start.
    // It comes once for the entry, not once for each level that it covers.
    EXPECT_EQ(log.count("style 1 of collection road from level 0: a body of 300 with outlines of "
                        "0 passes the widest line that can be drawn, 255 pixels"),
              1)
        << testing::PrintToString(log.lines());
    EXPECT_EQ(log.count("style 2 of collection road from level 0: a body of 200 with outlines of "
                        "30"),
              1);
    EXPECT_EQ(log.count("passes the widest line"), 2);
}

TEST_F(StyleFile, TakesDashValuesPastAByteAsTheNearestItHoldsWithAWarning) {
    // Kept as their low byte, a length of 300 drew 44 and -2 drew 254; dash 257 drew dash 1.
    add(R"({"category_id": "road", "type": "LOD_set",
        "dash_set": {"scale": 1, "pattern": [{"dash_array": [300, -2, 4]}]},
        "styles": {"1": [{"level": 1, "size": 2, "dash_id": 257}]}})");
    build();

    const auto styles = sets.stylesSet->getStyles("road");
    // A dash number out of range is not moved to the nearest dash, as lengths are to the nearest
    // length; the line falls back to 0, which is solid.
    EXPECT_EQ(styles->getStyle(1)->getData(5).dashId, 0);
    // Row 1 is the dash: its header, then 255 texels of the first length and none of the second.
    const auto& palette = *styles->getImage();
    EXPECT_EQ(rgbaAt(palette, 1, 1), 0x00FF01FFu);
    // The first length fills columns 1 to 255 and the second, taken as 0, has none. Column 256 is
    // thus the third length: it starts at 255, is 4 long and is drawn (1).
    EXPECT_EQ(rgbaAt(palette, 256, 1), 0xFF0401FFu);
    for (const char* warning :
         {"dash set of collection road: a length of 300 is outside 0 to 255, and is taken as 255",
          "dash set of collection road: a length of -2 is outside 0 to 255, and is taken as 0",
          "style 1 of collection road from level 0: dash 257 is outside 0 to 255, and the line is "
          "drawn solid"}) {
        EXPECT_EQ(log.count(warning), 1) << warning << testing::PrintToString(log.lines());
    }
}

TEST_F(StyleFile, KeepsWhatCameBeforeAMalformedEntry) {
    // This type is passed over before its styles are looked at, so the 5 where an object belongs
    // causes no message.
    add(R"({"category_id": "skipped", "type": "other", "styles": 5})");
    add(R"({"category_id": "before", "type": "LOD_set"})");
    // Style 2 cannot be read because its size is a word. Reading ends there, so style 3 and the
    // entry after this one are lost too.
    add(R"({"category_id": "broken", "type": "LOD_set", "styles": {
        "1": [{"size": 2}], "2": [{"size": "wide"}], "3": [{"size": 3}]}})");
    add(R"({"category_id": "after", "type": "LOD_set"})");
    build();

    // The whole log is compared, so the one failure must be told exactly once and nothing else may
    // be said.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"[E][XfwCore] failed to parse style file"});
    EXPECT_TRUE(sets.stylesSet->isValid() && sets.labelStylesSet->isValid());
    EXPECT_EQ(sets.stylesSet->getStyles("before")->getName(), "before");
    for (const char* name : {"skipped", "after"}) {
        // Asking for a collection that was not read gives the default one, so its name shows that
        // it is missing.
        EXPECT_EQ(sets.stylesSet->getStyles(name)->getName(), "default") << name;
    }
    // The collection keeps the styles before the one that cannot be read.
    const auto broken = sets.stylesSet->getStyles("broken");
    ASSERT_EQ(broken->getName(), "broken");
    EXPECT_EQ(broken->getStyle(1)->getData(5).size, 2.0f);
    // Styles that were not read come back as the same object as an id that does not exist.
    EXPECT_EQ(broken->getStyle(2), broken->getStyle(99));
    EXPECT_EQ(broken->getStyle(3), broken->getStyle(99));
}

TEST(PerLevelStyle, HasOneRecordPerLevelWhateverTheEntriesSay) {
    // Entries lie end to end in their order: one not below the next covers no level, and the
    // later ones take up where the levels have got to.
    const auto red = image::Color(0xFF0000FF), green = image::Color(0x00FF00FF);
    const auto outOfOrder = StyleBuilder::BuildPerLevelStyle(
        {{12, {.color = red, .size = 1.0f}}, {8, {.color = green, .size = 2.0f}}}, 20);
    EXPECT_EQ(outOfOrder->getSize().x, 21.0f);
    // Level 11 is still empty although the first entry is for 12, so the early start seen in the
    // file tests is not made by this method.
    for (const int level : {8, 11}) {
        EXPECT_EQ(outOfOrder->getData(level).size, 0.0f) << level;
        EXPECT_EQ(outOfOrder->getData(level).color.getAlpha(), 0) << level;
    }
    for (const int level : {12, 13, 20}) {
        EXPECT_EQ(outOfOrder->getData(level).color, green) << level;
    }

    // The first entry begins far past level 20, so no later entry gets a level either. All 21
    // records exist and stay empty, and their number does not follow the huge level.
    const auto far = StyleBuilder::BuildPerLevelStyle(
        {{2'000'000'000, {.size = 1.0f}}, {7, {.size = 2.0f}}, {-5, {.size = 3.0f}}}, 20);
    EXPECT_EQ(far->getSize().x, 21.0f);
    EXPECT_EQ(far->getData(0).size, 0.0f);
    EXPECT_EQ(far->getData(20).size, 0.0f);

    // Levels count from the first entry's own, below 0 too: the second entry starts at its level.
    const auto negative = StyleBuilder::BuildPerLevelStyle(
        {{-5, {.size = 3.0f}}, {-1, {.size = 4.0f}}, {2, {.size = 2.0f}}}, 20);
    EXPECT_EQ(negative->getSize().x, 21.0f);
    // The entry for -5 covers -5 to -2, which lie outside the records. Level 0 falls to the entry
    // for -1, which holds until the one for 2 begins.
    EXPECT_EQ(negative->getData(0).size, 4.0f);
    EXPECT_EQ(negative->getData(1).size, 4.0f);
    EXPECT_EQ(negative->getData(2).size, 2.0f);
    EXPECT_EQ(negative->getData(20).size, 2.0f);
    // With nothing at level 0 or above, the last entry fills all the levels checked, up to 20.
    const auto below =
        StyleBuilder::BuildPerLevelStyle({{-5, {.size = 3.0f}}, {-1, {.size = 4.0f}}}, 20);
    EXPECT_EQ(below->getData(0).size, 4.0f);
    EXPECT_EQ(below->getData(20).size, 4.0f);
}

}  // namespace
}  // namespace zarvo::geometry::builder
