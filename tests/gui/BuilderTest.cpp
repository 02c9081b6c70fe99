#include <gmock/gmock.h>
#include <json/reader.h>

#include "tests/gui/PanelTest.h"
#include "zarvo/gui/builder/GuiComponentData.h"
#include "zarvo/gui/component/AnimationBitmap.h"
#include "zarvo/gui/component/Buttons.h"
#include "zarvo/gui/component/Texts.h"

namespace zarvo::app::api::gui {
namespace {

using builder::GuiComponentData;
using Type = GuiComponentData::Type;
using test::areaIs;
using test::kBlue;
using test::kRed;

const image::Color kBackground{0xF3F0EAFF};

Json::Value parse(const std::string& text) {
    Json::Value value;
    Json::Reader().parse(text, value);
    return value;
}

TEST(BuilderTypes, AreNamedExactly) {
    EXPECT_EQ(builder::GetType("image"), Type::Image);
    EXPECT_EQ(builder::GetType("animatedImage"), Type::AnimatedImage);
    EXPECT_EQ(builder::GetType("Image"), Type::Unknown);
    const auto nine = std::dynamic_pointer_cast<builder::NinePatchBitmapData>(
        builder::CreateComponentData(Type::NinePatch));
    ASSERT_TRUE(nine);
    EXPECT_EQ(nine->staticArea.staticLeft, 10);
    EXPECT_EQ(builder::CreateComponentData(static_cast<Type>(12)), builder::GetNullData());
}

TEST(BuilderJson, ReadsAlignmentAndColours) {
    const LayoutInfo info =
        builder::LayoutInfoFromJson(parse(R"({"halign": "center", "valign": "bottom"})"));
    EXPECT_EQ(info, (LayoutInfo{Vertical::Bottom, Horizontal::Center}));
    EXPECT_EQ(builder::LayoutInfoFromJson(parse(R"({"halign": "Center"})")).horizontal,
              Horizontal::Left);
    builder::TextData text;
    text.fromJson(parse(R"({"text": "a", "size": 20})"));
    EXPECT_EQ(text.format.color, image::Color(0xFFFFFF00));
    EXPECT_EQ(text.format.size, 20U);
}

TEST(BuilderJson, MalformedDocumentsGiveTheNullRecord) {
    for (const char* text : {R"([1, 2])", R"({"type": "nothing"})", R"("image")", R"({})"}) {
        EXPECT_EQ(builder::MakeGuiComponentDatasFromJson(parse(text)), builder::GetNullData())
            << text;
    }
}

class Building : public PanelTest {};

TEST_F(Building, ATreeFromLayoutJsonIsDrawnAndItsButtonsAreCollected) {
    const auto data = builder::MakeGuiComponentDatasFromJson(parse(R"({
        "type": "horizontalLayout", "id": "row", "bgColor": "#0000FFFF",
        "children": [
            {"type": "button", "id": "ok", "width": 20, "height": 20, "marginLeft": 10},
            {"type": "text", "id": "label", "text": {"text": "Hi", "size": 14, "color": "#FF0000FF"}},
            {"type": "nothing"}
        ]})"));
    ASSERT_NE(data, builder::GetNullData());
    builder::Clickables clickables;
    std::shared_ptr<component::GuiComponentBase> root;
    addPanel([&](TestPanel& panel) {
        root = data->build(&panel, &clickables);
        panel.addRootComponent(root);
    });
    ASSERT_EQ(clickables.size(), 1U);
    EXPECT_EQ(clickables.front()->getId(), "ok");
    ASSERT_EQ(root->getChildren().size(), 2U);
    EXPECT_TRUE(std::dynamic_pointer_cast<component::TextLabel>(root->getChildren()[1]));
    // The background shows in the left margin of the button.
    EXPECT_TRUE(areaIs(draw(), {2, 2, 6, 10}, kBlue));
}

TEST_F(Building, ATextBoxRecordPlacesEachFormatAfterTheCharactersBeforeIt) {
    builder::TextBoxData data;
    data.texts = {{"\xED\x95\x9C\xEA\xB8\x80", {.size = 20}}, {"ab", {.size = 30}}};
    std::shared_ptr<component::GuiComponentBase> box;
    addPanel([&](TestPanel& panel) {
        box = data.build(&panel, nullptr);
        panel.addRootComponent(box);
    });
    const auto& segments = std::dynamic_pointer_cast<component::TextBox>(box)->getSegments();
    ASSERT_EQ(segments.size(), 1U);
    EXPECT_THAT(segments[0], testing::ElementsAre(L"\xD55C\xAE00", L"ab"));
}

TEST_F(Building, AButtonWithoutAPressedImageUsesItsOwn) {
    builder::ButtonData data;
    data.image = filled(10, 10, kRed);
    std::shared_ptr<component::GuiComponentBase> built;
    addPanel([&](TestPanel& panel) {
        built = data.build(&panel, nullptr);
        panel.addRootComponent(built);
    });
    const auto button = std::dynamic_pointer_cast<component::Button>(built);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->getClickImage(), data.image);
    EXPECT_EQ(button->getOnImage(), data.image);
}

TEST_F(Building, AStretchableImageOrButtonGivenASizeIsDrawnAtItAndGrowsWithItsChild) {
    // A 30 by 30 image with a red border of 10 around a blue middle.
    auto framed = filled(30, 30, kRed);
    framed->fillColor(kBlue, {10, 10, 10, 10});
    const auto stretchable = [&](std::uint32_t width, std::uint32_t height) {
        auto data = std::make_shared<builder::NinePatchBitmapData>();
        data->image = framed;
        data->width = width;
        data->height = height;
        return data;
    };
    const auto place = [&](const builder::GuiComponentData& data, float x, float y) {
        addPanel([&](TestPanel& panel) { panel.addRootComponent(data.build(&panel, nullptr)); },
                 {.position = {x, y}});
    };
    place(*stretchable(100, 40), 0, 0);
    const auto withChild = stretchable(60, 40);
    auto child = std::make_shared<builder::BitmapData>();
    child->image = filled(150, 20, test::kGreen);
    withChild->child = child;
    place(*withChild, 0, 60);
    // Smaller than the image, but not than its borders.
    place(*stretchable(24, 8), 200, 0);
    builder::ButtonData button;
    button.image = filled(20, 20, kRed);
    button.width = 40;
    button.height = 30;
    place(button, 200, 60);

    const auto picture = draw();
    EXPECT_TRUE(areaIs(picture, {0, 0, 100, 9}, kRed));
    EXPECT_TRUE(areaIs(picture, {0, 31, 100, 9}, kRed));
    EXPECT_TRUE(areaIs(picture, {0, 0, 9, 40}, kRed));
    EXPECT_TRUE(areaIs(picture, {91, 0, 9, 40}, kRed));
    // The stretched middle blends into the border over half of one of its texels.
    EXPECT_TRUE(areaIs(picture, {14, 14, 72, 12}, kBlue));
    EXPECT_TRUE(test::pixelIs(picture, 101, 20, kBackground));
    EXPECT_TRUE(test::pixelIs(picture, 50, 41, kBackground));
    // The child of 150 by 20 widens the image to 170 by 40 and stands inside its borders.
    EXPECT_TRUE(areaIs(picture, {10, 70, 150, 20}, test::kGreen));
    EXPECT_TRUE(areaIs(picture, {161, 60, 9, 40}, kRed));
    EXPECT_TRUE(test::pixelIs(picture, 171, 80, kBackground));
    EXPECT_TRUE(areaIs(picture, {200, 0, 24, 20}, kRed));
    EXPECT_TRUE(test::pixelIs(picture, 225, 10, kBackground));
    EXPECT_TRUE(test::pixelIs(picture, 210, 21, kBackground));
    EXPECT_TRUE(areaIs(picture, {201, 61, 38, 28}, kRed));
    EXPECT_TRUE(test::pixelIs(picture, 241, 75, kBackground));
    EXPECT_TRUE(test::pixelIs(picture, 220, 91, kBackground));
}

TEST_F(Building, AButtonKeepsItsBordersAndCentresItsChild) {
    builder::ButtonData button;
    button.image = filled(36, 36, test::kGreen);
    button.image->fillColor(kBlue, {12, 12, 12, 12});
    button.width = 88;
    button.height = 88;
    button.staticArea = {12, 12, 12, 12};
    auto sign = std::make_shared<builder::BitmapData>();
    sign->image = filled(28, 28, kRed);
    sign->width = 56;
    sign->height = 56;
    sign->alignment = {Vertical::Middle, Horizontal::Center};
    button.child = sign;
    addPanel([&](TestPanel& panel) { panel.addRootComponent(button.build(&panel, nullptr)); },
             {.position = {10, 10}});
    const auto picture = draw();
    // Symmetric: as much of the middle shows on every side of the child.
    EXPECT_TRUE(areaIs(picture, {27, 27, 54, 54}, kRed));
    for (const auto& [x, y] : {std::pair{24, 50}, {83, 50}, {50, 24}, {50, 83}}) {
        EXPECT_TRUE(test::pixelIs(picture, x, y, kBlue, 12)) << x << ", " << y;
    }
    // Borders of 12 pixels, as in the image, however large the button.
    for (const auto& [x, y] : {std::pair{11, 50}, {20, 50}, {96, 50}, {50, 20}, {50, 96}}) {
        EXPECT_TRUE(test::pixelIs(picture, x, y, test::kGreen)) << x << ", " << y;
    }
}

TEST_F(Building, EmptyChildrenAndImagesDrawNothingAndDisturbNoNeighbour) {
    builder::VerticalLayoutData data;
    auto image = std::make_shared<builder::BitmapData>();
    image->image = filled(20, 20, kRed);
    auto empty = std::make_shared<builder::NinePatchBitmapData>();
    data.children = {nullptr, empty, image};
    std::shared_ptr<component::GuiComponentBase> built;
    addPanel([&](TestPanel& panel) {
        built = data.build(&panel, nullptr);
        panel.addRootComponent(built);
    });
    EXPECT_EQ(built->getChildren().size(), 2U);
    EXPECT_TRUE(areaIs(draw(), {2, 4, 16, 16}, kRed));
}

TEST_F(Building, BadInputDrawsNothingAndDisturbsNoOtherWidget) {
    // Every child but the last is broken: missing, of the wrong type, empty, or too large.
    const auto data = builder::MakeGuiComponentDatasFromJson(parse(R"({
        "type": "verticalLayout", "id": "column",
        "children": [
            {"type": "image", "assetId": "svc/images/gui/bitmap/no_such_image.png"},
            {"type": "image", "width": "wide", "height": -3},
            {"type": {"nested": true}},
            {"type": "text", "text": "not an object"},
            {"type": "textBox", "texts": {"text": "not a list"}},
            {"type": "ninepatch", "staticLeft": "x", "staticTop": 1e40},
            {"type": "animatedImage", "imageArray": [{"name": 1}, 7], "repeat": "often"},
            {"type": "horizontalLayout", "bgColor": 12, "children": 5},
            {"type": "button", "bgPressedImage": [1, 2]},
            {"type": "image", "id": "fine", "assetId": "svc/images/gui/bitmap/scalebar_left.png"}
        ]})"));
    ASSERT_NE(data, builder::GetNullData());
    std::vector<std::shared_ptr<image::ImageData>> broken{
        std::make_shared<image::ImageData>(0U, 0U, image::PixelFormat::RGBA),
        std::make_shared<image::ImageData>(40000U, 2U, image::PixelFormat::RGBA),
        std::make_shared<image::ImageData>(6U, 6U, image::PixelFormat::Gray)};
    builder::HorizontalLayoutData row;
    for (const auto& image : broken) {
        auto record = std::make_shared<builder::NinePatchBitmapData>();
        record->image = image;
        row.children.push_back(record);
    }
    auto red = std::make_shared<builder::BitmapData>();
    red->image = filled(20, 20, kRed);
    row.children.push_back(red);

    addPanel([&](TestPanel& panel) { panel.addRootComponent(data->build(&panel, nullptr)); });
    addPanel([&](TestPanel& panel) { panel.addRootComponent(row.build(&panel, nullptr)); },
             {.position = {0, 150}});
    addPanel([&](TestPanel& panel) { panel.addRootComponent(red->build(&panel, nullptr)); },
             {.position = {200, 200}});
    // The unusable images keep the 2 by 2 transparent placeholder; the grey one is drawn.
    const auto picture = draw();
    EXPECT_TRUE(areaIs(picture, {10, 150, 20, 20}, kRed));
    EXPECT_TRUE(areaIs(picture, {200, 200, 20, 20}, kRed));
    EXPECT_TRUE(test::pixelIs(picture, 100, 100, kBackground));
}

}  // namespace
}  // namespace zarvo::app::api::gui
