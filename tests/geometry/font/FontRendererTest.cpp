/*
 * Checks a FontRenderer on a block font whose glyphs are plain rectangles, so sizes and pixels can
 * be worked out by hand. Text is first laid out into glyphs, advances and a bounding rectangle,
 * and the result is then painted into an image with a second set of options that has to repeat the
 * spacing and stroke of the layout. The face itself lives in an FtCacheContext under a name, which
 * several renderers and threads may share. Removing it there leaves the renderer without glyphs,
 * though lines laid out before keep theirs.
 */
#include <limits>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/BlockFont.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pixels.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/common/StringUtils.h"
#include "zarvo/geometry/font/FontRenderer.h"
#include "zarvo/geometry/font/FtCacheContext.h"

namespace zarvo::geometry::font {
namespace {

using base::container::ByteArray;
using image::Color;
using image::PixelFormat;
using Rect = base::toolkit::RectangleT<int>;
using test::rgbaAt;

// Red stands in the highest byte and alpha in the lowest.
constexpr std::uint32_t kRed = 0xFF0000FF;
constexpr std::uint32_t kBlue = 0x0000FFFF;

class FontRendering : public testing::Test {
protected:
    FontRendering() {
        // The context has to be initialized and handed over before the font is loaded, because the
        // face is registered in it under "block".
        _context->initialize({});
        _font.setFtCacheContext(_context);
        EXPECT_TRUE(_font.loadFontFromMemory("block", ByteArray::CopyOf(test::blockFont())));
    }

    test::LogCapture _log;
    std::shared_ptr<FtCacheContext> _context = std::make_shared<FtCacheContext>();
    FontRenderer _font;
};

TEST_F(FontRendering, MeasuresALine) {
    // At size 20 a letter advances 10 and is 14 high. With a space of 3, "abc" is 10 + 13 + 13 =
    // 36 wide: the space goes in front of the second and third letter and not before the first.
    const struct {
        std::string text;
        RenderGlyphOption option;
        // Left, top, width and height. An outline of 2 adds 2 on all sides, so "a" grows from 10
        // by 14 to 14 by 18 and starts at -2, while its advance stays 10.
        Rect rect;
        // One entry for each glyph, those of an ellipsis included. "abcdef" needs 60, so within 55
        // it is cut to five advances of 10; "abcde" needs just 50 and stays whole within 50.
        std::vector<std::uint16_t> advances;
    } cases[] = {
        {"", {.size = 20}, {0, 0, 0, 0}, {}},
        {"abc", {.size = 20}, {0, 0, 30, 14}, {10, 10, 10}},
        {"abc", {.size = 20, .characterSpace = 3}, {0, 0, 36, 14}, {10, 13, 13}},
        {"ab", {.size = 20, .aspectRatio = 2}, {0, 0, 40, 14}, {20, 20}},
        {"a", {.size = 20, .stroke = 2}, {0, -2, 14, 18}, {10}},
        // The font lacks Hangul, so a "?" stands in.
        {"가", {.size = 20}, {0, 0, 10, 14}, {10}},
        // Two UTF-16 units, one glyph.
        {"\U0001F600", {.size = 20}, {0, 0, 20, 14}, {20}},
        // The last three end in the room of an ellipsis that is not needed.
        {"abcde", {.size = 20, .maxWidth = 50}, {0, 0, 50, 14}, {10, 10, 0, 0, 0}},
        {"abcdef", {.size = 20, .maxWidth = 55}, {0, 0, 50, 14}, {10, 10, 10, 10, 10}},
        {"abcdef", {.size = 20, .maxWidth = 30}, {0, 0, 0, 0}, {}},
        // An outline widens the ellipsis too, and moves every glyph.
        {"abcdef", {.size = 20, .stroke = 2, .maxWidth = 55}, {0, -2, 48, 18}, {10, 10, 10, 10}},
        {"a", {.size = 30000}, {0, 0, 0, 0}, {}},
    };
    for (const auto& [text, option, rect, advances] : cases) {
        SCOPED_TRACE(text);
        const auto line = _font.renderTextGlyphs(common::StringUtils::Utf8ToUtf16(text), option);
        EXPECT_EQ(line.rect, rect);
        EXPECT_EQ(line.advances, advances);
        EXPECT_EQ(line.glyphs.size(), advances.size());
    }
    // Only the case with a width of 30 gives up for lack of room, so the whole table logs this
    // once.
    EXPECT_EQ(_log.count("max width is too short to render glyphs, 20, 0, 0, 1"), 1);
}

TEST_F(FontRendering, PutsASingleGlyphInACellAsHighAsTheLine) {
    const auto plain = _font.renderCharGlyph(U'a', {.size = 20}).value();
    // The cell is as high as the face reaches, 16 up and 4 down, and not just the 14 rows of the
    // letter.
    EXPECT_EQ(plain.cell, Rect(0, -4, 9, 20));
    EXPECT_EQ(std::tuple(plain.left, plain.top, plain.rows), std::tuple(1, 14, 14));
    EXPECT_EQ(_font.getFaceMaxAscender(), 16);
    EXPECT_EQ(_font.getFaceMinDescender(), -4);

    const auto outlined = _font.renderCharGlyph(U'a', {.size = 20, .stroke = 2}).value();
    // The outline adds 2 on each side: 9 + 4 = 13 wide, 20 + 4 = 24 high and 14 + 4 = 18 rows.
    // Left and top remain those of the plain glyph.
    EXPECT_EQ(outlined.cell, Rect(0, -8, 13, 24));
    EXPECT_EQ(std::tuple(outlined.left, outlined.top, outlined.rows), std::tuple(1, 14, 18));

    // A space gets a cell 10 wider than that of a letter, 19 in all.
    EXPECT_EQ(_font.renderCharGlyph(U' ', {.size = 20})->cell.width, 9 + 10);
}

TEST_F(FontRendering, ASpaceOfAWidthThatIsNoNumberOrOutOfRangeKeepsACellOfItsInk) {
    // A ratio of no number takes the glyphs' own width and widens the space by nothing. Ratios
    // that no glyph can be made at give none; any other cell is as wide as its ink or wider.
    const auto ink = _font.renderCharGlyph(U' ', {.size = 20, .aspectRatio = 0})->cell.width;
    // Comparisons with NaN are false, so a range check written as a plain comparison would let it
    // through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(_font.renderCharGlyph(U' ', {.size = 20, .aspectRatio = nan})->cell.width, ink);
    const float infinity = std::numeric_limits<float>::infinity();
    // 3e38 is finite, yet times a size of 20 it overflows a float to infinity. Both outcomes pass
    // here, no glyph or a cell at least as wide as the ink.
    for (const float ratio : {infinity, -infinity, -1.0f, 3e38f, 1e9f}) {
        const auto glyph = _font.renderCharGlyph(U' ', {.size = 20, .aspectRatio = ratio});
        if (glyph) {
            EXPECT_GE(glyph->cell.width, ink) << ratio;
        }
    }
}

TEST_F(FontRendering, CharactersThatDrawNothingTakeNoRoomAndMarksStandOverTheOneBefore) {
    // The spacing makes a stray character show: "ab" is 10 + 13 = 23 wide, and one more counted
    // glyph would add at least 3.
    const RenderGlyphOption option{.size = 20, .characterSpace = 3};
    const auto plain = _font.renderTextGlyphs(L"ab", option);
    // Returns the raw bytes of the image, so that two lines compare pixel by pixel.
    const auto paint = [&](const TextGlyphsInfo& line) {
        image::ImageData image({40, 24}, PixelFormat::RGBA);
        image.fillColor(Color::Transparent());
        _font.glyphToBitmap(image, {0, 0}, line, {.characterSpace = 3, .color = Color(kRed)});
        return std::vector(image.getBuffer(), image.getBuffer() + image.getLength());
    };
    // Direction marks, a soft hyphen, a byte order mark and a variation selector.
    for (const std::wstring text :
         {L"a\u200Eb", L"\u200Fab\u200F", L"a\u00ADb", L"\uFEFFab", L"a\uFE0Fb"}) {
        const auto line = _font.renderTextGlyphs(text, option);
        EXPECT_EQ(line.rect, plain.rect);
        EXPECT_EQ(line.glyphs.size(), 2u);
    }
    // With nothing left to draw, a line comes back without glyphs and a single character as no
    // value.
    EXPECT_TRUE(_font.renderTextGlyphs(L"\u200E", option).glyphs.empty());
    EXPECT_FALSE(_font.renderCharGlyph(U'\u200F', option));

    // The accent is a block of the font's, as wide as the letter: it covers it exactly.
    const auto marked = _font.renderTextGlyphs(L"a\u0301b", option);
    // The accent does get a glyph of its own, the third, but adds neither advance nor spacing.
    EXPECT_EQ(marked.rect, plain.rect);
    EXPECT_EQ(marked.glyphs.size(), 3u);
    EXPECT_EQ(paint(marked), paint(plain));
    // Marks given along with a character are drawn into its cell and do not widen it.
    EXPECT_EQ(_font.renderCharGlyph(U'a', option, U"\u0301")->cell,
              _font.renderCharGlyph(U'a', option)->cell);
}

TEST_F(FontRendering, DrawsGlyphsWhereTheyWereLaidOut) {
    const auto image = test::solidImage(30, 20, 0);
    const auto line = _font.renderTextGlyphs(L"ab", {.size = 20, .characterSpace = 2});
    _font.glyphToBitmap(*image, {3, 4}, line, {.characterSpace = 2, .color = Color(kRed)});

    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) {
            // The line starts at 3 and a glyph's ink 1 further on, so "a" fills 4 to 11. "b"
            // begins at 3 + 10 + 2 = 15 and fills 16 to 23. The 14 rows start at 4.
            const bool ink = y >= 4 && y < 18 && ((x >= 4 && x < 12) || (x >= 16 && x < 24));
            ASSERT_EQ(rgbaAt(*image, x, y), ink ? kRed : 0) << x << ", " << y;
        }
    }
}

TEST_F(FontRendering, AnOutlineDoesNotCoverTheGlyphBefore) {
    const auto image = test::solidImage(30, 22, 0);
    const auto line = _font.renderTextGlyphs(L"ab", {.size = 20, .stroke = 4});
    _font.glyphToBitmapWithStroke(*image, {0, 0}, line,
                                  {.color = Color(kRed), .strokeColor = Color(kBlue), .stroke = 4});

    std::string row;
    for (int x = 0; x < 30; ++x) {
        const auto pixel = rgbaAt(*image, x, 11);
        row += pixel == kRed ? '#' : pixel == kBlue ? '+' : '.';
    }
    // The fills lie 2 apart but the outline is 4 wide, so that of "b" would reach columns 11 and
    // 12, which "a" has filled. They must stay '#'.
    EXPECT_EQ(row, ".++++########++########++++...");
}

TEST_F(FontRendering, ClipsToTheImageAndKnowsItsFormats) {
    const auto line = _font.renderTextGlyphs(L"abc", {.size = 20, .stroke = 1});
    const RenderBitmapOption option{.color = Color(kRed), .stroke = 1};

    const auto packed = test::solidImage(4, 4, 0, PixelFormat::RGBA4444);
    // The negative offset puts the start of the line outside the image, and the rest runs past its
    // other edges.
    _font.glyphToBitmap(*packed, {-3, -5}, line, option);
    // Red with each channel cut to four bits: FF, 00, 00, FF becomes F, 0, 0, F.
    EXPECT_EQ(*reinterpret_cast<const std::uint16_t*>(packed->getPixel(3, 3)), 0xF00F);

    const auto small = test::solidImage(4, 4, 0);
    _font.glyphToBitmapWithStroke(*small, {0, -5}, line, option);
    EXPECT_EQ(rgbaAt(*small, 3, 3), kRed);

    const auto opaque = test::solidImage(4, 4, 0, PixelFormat::RGB);
    // A format it cannot draw into is refused by an exception and not skipped in silence.
    EXPECT_THROW(_font.glyphToBitmap(*opaque, {}, line, option), std::logic_error);
}

TEST_F(FontRendering, GoodBytesAreTakenAfterBrokenOnesOfTheSameName) {
    FontRenderer other;
    other.setFtCacheContext(_context);
    const auto file = test::blockFont();
    // Bytes of no font, a font cut off after 100 bytes, and nothing at all. None of them may leave
    // something under the name that stands in the way of the good bytes below.
    for (const auto& broken : {std::string(2000, 'x'), file.substr(0, 100), std::string()}) {
        EXPECT_FALSE(other.loadFontFromMemory("other", ByteArray::CopyOf(broken)));
        EXPECT_FALSE(other.renderCharGlyph(U'a', {}));
    }
    EXPECT_TRUE(_log.contains("failed to load font from memory: other, len[2000]"));

    EXPECT_TRUE(other.loadFontFromMemory("other", ByteArray::CopyOf(file)));
    EXPECT_TRUE(other.renderCharGlyph(U'a', {}));
}

TEST_F(FontRendering, KnowsTheReachOfTheLatestSizeOfARegisteredFont) {
    EXPECT_FALSE(_context->getFaceVerticalLimits("unknown"));
    ASSERT_TRUE(_context->getFaceVerticalLimits("block"));
    // A face that is registered but has not been rendered at any size reports 0, whereas an
    // unknown name reports no value.
    EXPECT_EQ(_context->getFaceVerticalLimits("block")->maxAscender, 0);

    std::vector<int> ascenders;
    // Going back to 20 shows that the limits follow the latest size and not the largest one so
    // far.
    for (const int size : {20, 40, 20}) {
        SCOPED_TRACE(size);
        ASSERT_FALSE(_font.renderTextGlyphs(L"a", {.size = size}).glyphs.empty());
        const auto limits = _context->getFaceVerticalLimits("block");
        ASSERT_TRUE(limits);
        EXPECT_EQ(limits->maxAscender, _font.getFaceMaxAscender());
        EXPECT_EQ(limits->minDescender, _font.getFaceMinDescender());
        ascenders.push_back(limits->maxAscender);
    }
    EXPECT_GT(ascenders[0], 0);
    EXPECT_EQ(ascenders, (std::vector{ascenders[0], ascenders[0] * 2, ascenders[0]}));
}

TEST_F(FontRendering, YieldsNothingOnceItsFaceIsGone) {
    std::vector<std::string> deleted;
    _context->setFuncFaceDelete([&](const std::string& name) { deleted.push_back(name); });
    const auto line = _font.renderTextGlyphs(L"a", {.size = 20});

    _context->removeFaceFromCache("block");
    EXPECT_EQ(deleted, std::vector<std::string>{"block"});
    EXPECT_TRUE(_font.renderTextGlyphs(L"a", {.size = 20}).glyphs.empty());
    // The line owns its bitmaps, so it can still be drawn after the face is gone.
    EXPECT_EQ(line.glyphs.at(0)->fill.at(0, 0), 255);
}

TEST_F(FontRendering, ThreadsShareOneContext) {
    // A jthread joins when it is destroyed, so the threads end before the test body does and the
    // fixture outlives them.
    std::vector<std::jthread> threads;
    // One thread loads "block" anew while all three render with it through the shared _font.
    for (const std::string name : {"block", "second", "third"}) {
        threads.emplace_back([this, name] {
            FontRenderer font;
            font.setFtCacheContext(_context);
            font.loadFontFromMemory(name, ByteArray::CopyOf(test::blockFont()));
            // An advance is half the size, so two letters are as wide as the size; even sizes keep
            // the halves whole.
            for (int size = 2; size < 100; size += 2) {
                EXPECT_EQ(font.renderTextGlyphs(L"ab", {.size = size}).rect.width, size);
                EXPECT_EQ(_font.renderTextGlyphs(L"ab", {.size = size}).rect.width, size);
            }
        });
    }
}

}  // namespace
}  // namespace zarvo::geometry::font
