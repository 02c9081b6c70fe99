/*
 * Builds atlases from images and patterns and checks where each one lands, by turning texture
 * coordinates back into texels and reading the colours there. atlasOf adds the styles and builds
 * the atlas, and only then are the styles asked for their coordinates. The two sorts of style
 * differ: an image's coordinates name its first and last texel, while a pattern's begin one texel
 * outside its picture.
 */
#include <gtest/gtest.h>

#include "tests/support/Pixels.h"
#include "zarvo/geometry/factory/StyleFactory.h"

namespace zarvo::geometry::style {
namespace {

using factory::StyleFactory;
using image::ImageData;
using test::rgbaAt;
using test::solidImage;

// Colours are RGBA with alpha in the lowest byte, so blank is white at zero opacity.
constexpr std::uint32_t kBlank = 0xFFFFFF00;
constexpr std::uint32_t kRed = 0xFF0000FF;
constexpr std::uint32_t kBlue = 0x0000FFFF;

std::shared_ptr<IStyles> atlasOf(const std::vector<std::shared_ptr<IStyle>>& styles) {
    auto atlas = StyleFactory::CreateAtlasImageStyles("a", image::PixelFormat::RGBA);
    for (std::uint32_t i = 0; i < styles.size(); ++i) {
        atlas->addStyle(10000 + i, styles[i]);
    }
    atlas->build();
    return atlas;
}

// Needs a built atlas. The cast cuts a texel's centre down to its number: 2.5 / 32 divided by a
// texel of 1 / 32 is 2.5, which gives 2.
ImageData::Point texelOf(const IStyles& atlas, const Vector2f& uv) {
    return {static_cast<int>(uv.x / atlas.getPixelUv().x),
            static_cast<int>(uv.y / atlas.getPixelUv().y)};
}

TEST(Atlas, PlacesImagesBetweenTheirCoordinatesWithAGapAfterEach) {
    const std::pair<int, std::uint32_t> images[] = {{10, kRed}, {40, kBlue}, {17, 0x00FF00FF}};
    std::vector<std::shared_ptr<IStyle>> styles;
    for (const auto& [width, color] : images) {
        styles.push_back(StyleFactory::CreateImageStyle(solidImage(width, 8, color)));
    }
    const auto atlas = atlasOf(styles);
    EXPECT_EQ(atlas->getMaxWidth(), 40.0f);

    for (std::size_t i = 0; i < styles.size(); ++i) {
        const auto [width, color] = images[i];
        const auto first = texelOf(*atlas, styles[i]->getLeftTopUv());
        const auto last = texelOf(*atlas, styles[i]->getRightBottomUv());
        EXPECT_EQ(last - first, ImageData::Point(width - 1, 7));
        // Three images are each kept 7 texels from the edges of their packed places.
        EXPECT_GE(std::min(first.x, first.y), 7);
        EXPECT_EQ(rgbaAt(*atlas->getImage(), first.x, first.y), color);
        EXPECT_EQ(rgbaAt(*atlas->getImage(), last.x, last.y), color);
        EXPECT_EQ(rgbaAt(*atlas->getImage(), last.x + 1, last.y), kBlank);
        EXPECT_EQ(rgbaAt(*atlas->getImage(), last.x, last.y + 1), kBlank);
    }
}

TEST(Atlas, HoldsAllOfALonePatternWhoseSizeIsAPowerOfTwo) {
    const auto pattern = StyleFactory::CreatePattern({.patternImage = solidImage(16, 8, kRed)});
    pattern->makeImage();
    const auto atlas = atlasOf({pattern});

    // The pattern alone is 16 by 8, but the blank texels around it push each side to the next
    // power of two. Its picture fills texels 3 to 18 across and 3 to 10 down.
    ASSERT_EQ(atlas->getImage()->getSize(), ImageData::Size(32, 16));
    // For a pattern the top has the larger y. The corners lie the full 16 by 8 texels apart, and
    // the centre is halfway: (2.5 + 18.5) / 2 = 10.5.
    EXPECT_EQ(pattern->getLeftTopUv(), Vector2f(2.5f / 32, 10.5f / 16));
    EXPECT_EQ(pattern->getRightBottomUv(), Vector2f(18.5f / 32, 2.5f / 16));
    EXPECT_EQ(pattern->getCenterUv(), Vector2f(10.5f / 32, 6.5f / 16));
    EXPECT_EQ(rgbaAt(*atlas->getImage(), 0, 0), kBlank);
    EXPECT_EQ(rgbaAt(*atlas->getImage(), 18, 10), kRed);
}

TEST(Atlas, PutsASymbolBesideItsPattern) {
    const auto pattern = StyleFactory::CreatePattern(
        {.patternImage = solidImage(4, 2, kRed), .symbolImage = solidImage(3, 5, kBlue)});
    pattern->makeImage();
    // One blank texel parts the two, so the width is 4 + 1 + 3 = 8, and the taller of 2 and 5 sets
    // the height.
    EXPECT_EQ(pattern->getSize(), Vector2f(8, 5));
    const auto atlas = atlasOf({pattern});

    EXPECT_EQ(texelOf(*atlas, pattern->getLeftTopUv()), ImageData::Point(2, 4));
    EXPECT_EQ(texelOf(*atlas, pattern->getRightBottomUv()), ImageData::Point(6, 2));
    EXPECT_EQ(texelOf(*atlas, pattern->getSymbolLeftTopUv()), ImageData::Point(7, 7));
    EXPECT_EQ(texelOf(*atlas, pattern->getSymbolRightBottomUv()), ImageData::Point(10, 2));
    EXPECT_EQ(rgbaAt(*atlas->getImage(), 6, 4), kRed);
    // This is the gap. The symbol's coordinates begin on it, though its colour fills only 8 to 10.
    EXPECT_EQ(rgbaAt(*atlas->getImage(), 7, 4), kBlank);
    EXPECT_EQ(rgbaAt(*atlas->getImage(), 10, 7), kBlue);
}

TEST(Atlas, StaysBlankWithoutImages) {
    // This style does have a picture, yet none of it may show up in the atlas.
    const auto flow = StyleFactory::CreateFlowPattern({.patternImage = solidImage(4, 4, kRed)});
    const auto imageless = StyleFactory::CreatePattern({});
    flow->makeImage();
    imageless->makeImage();
    const auto atlas = atlasOf({flow, imageless});
    const ImageData& image = *atlas->getImage();
    EXPECT_EQ(test::pixelBytes(image),
              test::pixelBytes(*solidImage(image.getWidth(), image.getHeight(), kBlank)));

    // With no styles at all there is still an image, of one texel.
    EXPECT_EQ(atlasOf({})->getImage()->getSize(), ImageData::Size(1, 1));
}

}  // namespace
}  // namespace zarvo::geometry::style
