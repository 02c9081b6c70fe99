/*
 * Checks the sample street and what is made from it, from the links between panoramas through the
 * JSON documents to the encoded images. The tests take the panorama in the middle of the row as
 * their example and read documents and pictures back through parse() and decode(). Pictures can
 * also be kept on disk for a look, which no check depends on.
 */
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <json/json.h>

#include "sample/panorama/PanoramaImages.h"
#include "sample/panorama/Street.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/ImageDecoder.h"
#include "zarvo/image/ImageEncoder.h"

namespace zarvo::sample {
namespace {

std::shared_ptr<image::ImageData> decode(const Bytes& bytes) {
    return image::ImageDecoder::decodeFile(*base::container::ByteArray::CopyOf(bytes));
}

// The stream operator of jsoncpp throws on text that is not valid JSON, so a broken document ends
// the test instead of yielding an empty value.
Json::Value parse(const std::string& text) {
    Json::Value root;
    std::istringstream(text) >> root;
    return root;
}

// Takes the first three bytes of a pixel, so it serves pictures with and without an alpha byte
// behind the colours.
std::array<int, 3> rgbAt(const image::ImageData& image, int x, int y) {
    const std::uint8_t* pixel = image.getPixel(x, y);
    return {pixel[0], pixel[1], pixel[2]};
}

/// Writes the picture as a PNG file where ZARVO_PICTURES points, to be looked at.
void keep(const std::string& name, const Bytes& bytes) {
    const char* folder = std::getenv("ZARVO_PICTURES");
    if (!folder) return;
    const auto bitmap = *decode(bytes);
    const auto file = image::ImageEncoder().encode(bitmap, image::ImageFormat::PNG, false);
    std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary)
        .write(reinterpret_cast<const char*>(file->bytes().data()),
               static_cast<std::streamsize>(file->bytes().size()));
}

TEST(PanoramaStreet, LinksItsPanoramasAlongOneRoad) {
    const Street& street = Street::Get();
    ASSERT_EQ(street.panoramas().size(), Street::kCount + 1U);
    // Only the first kCount entries form the row, so the one beyond them is left out of the
    // spacing check. Each panorama must name its successor; the way back is not checked.
    for (int index = 1; index < Street::kCount; ++index) {
        const auto& from = street.panoramas()[index - 1];
        const auto& to = street.panoramas()[index];
        EXPECT_NEAR((to.position - from.position).length(), Street::kSpacing, 0.5);
        EXPECT_NE(std::find(from.neighbours.begin(), from.neighbours.end(), to.id),
                  from.neighbours.end());
    }
    const auto& middle = street.panoramas()[Street::kCount / 2];
    ASSERT_EQ(middle.pasts.size(), 1U);
    const StreetPanorama* past = street.find(middle.pasts.front());
    ASSERT_NE(past, nullptr);
    EXPECT_TRUE(past->isPast);
    EXPECT_EQ(past->position, middle.position);
    // A heading of 0 would hide a picture that is turned the wrong way.
    EXPECT_GT(std::fmod(middle.angle, 90.0), 1.0);
}

TEST(PanoramaStreet, DocumentsAnswerByIdAndByDistance) {
    const Street& street = Street::Get();
    const auto& middle = street.panoramas()[Street::kCount / 2];

    const Json::Value byId = parse(street.requestDocument(middle.id))["street_view"];
    EXPECT_EQ(byId["cnt"].asString(), "1");
    EXPECT_EQ(byId["street"]["id"].asString(), middle.id);
    EXPECT_EQ(byId["street"]["spot"].size(), 2U);
    EXPECT_EQ(byId["street"]["past"][0]["id"].asString(), middle.pasts.front());
    EXPECT_NEAR(std::stod(byId["street"]["wtmx"].asString()), to5181(middle.position).x, 0.01);
    // An unknown id still yields a well-formed document, with a count of 0.
    EXPECT_EQ(parse(street.requestDocument("77"))["street_view"]["cnt"].asString(), "0");

    const Point place = to5181(middle.position);
    // Asked 3 units beside the middle panorama with a limit of 10, the search finds five within
    // its distance of 30, nearest first. A limit of 1 cuts the list to one, and from 500 units
    // away nothing is found.
    const Json::Value near =
        parse(street.searchDocument(place + Point{3, 0}, 30, 10))["street_view"];
    ASSERT_EQ(near["cnt"].asString(), "5");
    EXPECT_EQ(near["streetList"][0]["id"].asString(), middle.id);
    EXPECT_EQ(parse(street.searchDocument(place, 30, 1))["street_view"]["cnt"].asString(), "1");
    EXPECT_EQ(
        parse(street.searchDocument(place + Point{500, 0}, 30, 1))["street_view"]["cnt"].asString(),
        "0");
    EXPECT_NEAR((from5181(place) - middle.position).length(), 0, 1e-3);
}

TEST(PanoramaStreet, PicturesShowSkyAboveAndGroundBelow) {
    const auto& middle = Street::Get().panoramas()[Street::kCount / 2];
    const Bytes bytes = PanoramaImages::preview(middle);
    keep("preview", bytes);
    const auto preview = decode(bytes);
    ASSERT_TRUE(preview);
    ASSERT_EQ(preview->getWidth(), 512U);
    ASSERT_EQ(preview->getHeight(), 256U);
    // Row 2 of 256 is almost straight up and row 250 almost straight down. Sky is told by blue
    // well above red, ground by red and blue lying close together.
    const auto [skyRed, skyGreen, skyBlue] = rgbAt(*preview, 256, 2);
    EXPECT_GT(skyBlue, skyRed + 40);
    const auto [red, green, blue] = rgbAt(*preview, 256, 250);
    EXPECT_LT(std::abs(red - blue), 40);

    keep("past", PanoramaImages::preview(*Street::Get().find(middle.pasts.front())));
    for (const int number : {9, 13}) {
        const auto tile = PanoramaImages::tile(middle, 1, number);
        ASSERT_TRUE(tile);
        keep("tile_" + std::to_string(number) + "", *tile);
        EXPECT_EQ(decode(*tile)->getWidth(), static_cast<std::uint32_t>(PanoramaImages::kTileSize));
    }
    // Level 1 has no tile 33, while level 2 still has a tile 128, and there is no level 3. An
    // absent tile is an empty result.
    EXPECT_FALSE(PanoramaImages::tile(middle, 1, 33));
    EXPECT_FALSE(PanoramaImages::tile(middle, 3, 1));
    EXPECT_TRUE(PanoramaImages::tile(middle, 2, 128));
}

TEST(PanoramaStreet, DepthImageHasItsHeaderAndGround) {
    const auto& middle = Street::Get().panoramas()[Street::kCount / 2];
    const auto depth = decode(PanoramaImages::depth(middle));
    ASSERT_TRUE(depth);
    ASSERT_EQ(depth->getPixelFormat(), image::PixelFormat::RGB);
    // Numbers are packed into the colour bytes with red as the highest: the colour (0, 1, 2) reads
    // as 1 * 256 + 2 = 258.
    const auto value = [&](int x, int y) {
        const auto [r, g, b] = rgbAt(*depth, x, y);
        return r << 16 | g << 8 | b;
    };
    // The header lies in row 255, one number to a pixel.
    EXPECT_EQ(value(4, 255), 1);
    EXPECT_EQ(value(5, 255), PanoramaImages::kDepthBits);
    EXPECT_EQ(value(6, 255), PanoramaImages::kNormalBits);
    EXPECT_EQ(value(8, 255), PanoramaImages::kMaxDistance);
    // Straight up is sky; straight down is the ground, facing up, close by.
    EXPECT_EQ(value(0, 0), 0);
    const int below = value(100, 250);
    // The depth code fills the lowest kDepthBits, and the parts of the normal follow with
    // kNormalBits each. The mask keeps the code; the shift below skips the code and two parts,
    // which leaves the one that points up.
    const int code = below & ((1 << PanoramaImages::kDepthBits) - 1);
    const int up = below >> (PanoramaImages::kDepthBits + 2 * PanoramaImages::kNormalBits);
    EXPECT_GT(code, 0);
    EXPECT_LT(code, 1000);
    EXPECT_EQ(up, 7);
}

}  // namespace
}  // namespace zarvo::sample
