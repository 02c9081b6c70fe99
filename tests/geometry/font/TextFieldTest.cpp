/*
 * Checks the size, drawing and kept layout of a TextField that uses the engine's default fonts. A
 * field is laid out when it is measured or drawn, and a later measurement without a width returns
 * that same layout until a change or a drawing drops it. Several tests therefore measure a copy,
 * which starts without a layout and leaves the field's own untouched.
 */
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pixels.h"
#include "zarvo/geometry/font/TextField.h"

namespace zarvo::geometry::font {
namespace {

using Size = TextField::Size;

class TextFields : public test::EngineTest {
protected:
    TextField makeField(std::string_view text, const TextFormat& format = {}) {
        TextField field(engine()->getFontManager());
        field.setText(text);
        field.setTextFormat(format);
        return field;
    }

    // Takes the field by value, as drawing drops the layout of the one it is called on.
    static std::shared_ptr<image::ImageData> drawn(TextField field) {
        const Size size = field.getPixelSize();
        // White with an alpha of 0, so any alpha above 0 marks a pixel that was drawn.
        auto image = test::solidImage(size.width, size.height, 0xFFFFFF00);
        field.drawBitmap(*image, {0, 0});
        return image;
    }
};

TEST_F(TextFields, DrawOutlinedHangulInsideTheirPadding) {
    const TextFormat format{.size = 32,
                            .color = image::Color(0xFF0000FF),
                            .stroke = 2,
                            .strokeColor = image::Color(0x0000FFFF),
                            .padding = 3};
    const auto image = drawn(makeField("서울 Seoul", format));
    const auto bounds = image->getBounds();

    std::map<std::uint32_t, int> counts;
    for (int y = 0; y < bounds.height; ++y) {
        for (int x = 0; x < bounds.width; ++x) {
            const auto pixel = test::rgbaAt(*image, x, y);
            ++counts[pixel];
            const bool inside = x >= 3 && x < bounds.width - 3 && y >= 3 && y < bounds.height - 3;
            ASSERT_TRUE(inside || (pixel & 0xFF) == 0) << x << ", " << y;
        }
    }
    EXPECT_GT(counts[0xFF0000FF], 300);
    EXPECT_GT(counts[0x0000FFFF], 300);
    // Two syllables that came out as the same replacement glyph would be equal here.
    EXPECT_NE(test::pixelBytes(*drawn(makeField("서"))), test::pixelBytes(*drawn(makeField("울"))));
}

TEST_F(TextFields, AreOnlyPaddingWithoutTextOrFont) {
    EXPECT_EQ(makeField("").getPixelSize(), Size(2, 2));

    TextField field(engine()->getFontManager());
    field.setText("no font yet");
    field.setPadding(0);
    // A padding of 0 does not mean none: the size is that of 3 on each side. Without a format
    // there is no font, so the text adds nothing.
    EXPECT_EQ(field.getPixelSize(), Size(6, 6));
    // The byte FF cannot occur in UTF-8, and the text is checked as it is set.
    EXPECT_THROW(field.setText("\xFF"), std::logic_error);
}

TEST_F(TextFields, OnlyTheSingleSetterLimitsTheStroke) {
    auto field = makeField("a", {.stroke = 7});
    // A whole format is taken as it is, here with 7; setStroke cuts the same value to 4.
    EXPECT_EQ(field.getTextFormat().stroke, 7U);
    field.setStroke(7);
    EXPECT_EQ(field.getTextFormat().stroke, 4U);
}

TEST_F(TextFields, KeepTheirLayoutUntilChangedOrDrawn) {
    const test::LogCapture log;
    auto field = makeField("A rather long name for a street");
    const Size full = TextField(field).getPixelSize();
    const Size cut = field.getPixelSize(80);
    EXPECT_LE(cut.width, 80U);
    EXPECT_GT(full.width, 160U);

    field.setColor(image::Color(0u));
    // A colour changes no measure, so the layout cut to 80 survives and is returned although no
    // width is given.
    EXPECT_EQ(field.getPixelSize(), cut);
    EXPECT_EQ(TextField(field).getPixelSize(), full);

    field.drawBitmap(*test::solidImage(8, 8, 0), {0, 0}, 80);
    EXPECT_EQ(field.getPixelSize(), full);

    field.setPadding(3);
    // A limit below the padding leaves no room for text, and the field is its padding alone, 3 + 3
    // each way.
    EXPECT_EQ(field.getPixelSize(4), Size(6, 6));
    EXPECT_TRUE(log.contains("max width is too short"));
}

}  // namespace
}  // namespace zarvo::geometry::font
