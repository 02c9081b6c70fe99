/*
 * Turns JSON documents and hand-filled records into widgets and checks the fields, the component
 * tree and the drawn pixels. Some tests stop at the record; others call build() inside addPanel,
 * which makes a component for that panel, and then look at the component or at draw(). The JSON
 * reader leaves nested components out, so trees are put together in code through `children` or
 * `child`. Input that cannot be used ends as the shared null record, an ignored key, a placeholder
 * or a widget left out, and its neighbours must still be drawn.
 */
#include <gmock/gmock.h>
#include <json/reader.h>

#include "tests/gui/PanelTest.h"
#include "tests/support/LogCapture.h"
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

// The reader's success flag is dropped, so the text passed in has to be valid JSON. The default
// reader also takes a root that is no object, which the malformed documents below rely on.
Json::Value parse(const std::string& text) {
    Json::Value value;
    Json::Reader().parse(text, value);
    return value;
}

TEST(BuilderTypes, AreNamedExactly) {
    EXPECT_EQ(builder::GetType("image"), Type::Image);
    EXPECT_EQ(builder::GetType("animatedImage"), Type::AnimatedImage);
    // Names are matched with their case, so a capital letter is enough to make the type unknown.
    EXPECT_EQ(builder::GetType("Image"), Type::Unknown);
    const auto nine = std::dynamic_pointer_cast<builder::NinePatchBitmapData>(
        builder::CreateComponentData(Type::NinePatch));
    ASSERT_TRUE(nine);
    EXPECT_EQ(nine->staticArea.staticLeft, 10);
    // A value outside the known types gives the shared null record. EXPECT_EQ compares the
    // pointers here, so it has to be that very object.
    EXPECT_EQ(builder::CreateComponentData(static_cast<Type>(12)), builder::GetNullData());
}

TEST(BuilderJson, ReadsAlignmentAndColours) {
    const LayoutInfo info =
        builder::LayoutInfoFromJson(parse(R"({"halign": "center", "valign": "bottom"})"));
    EXPECT_EQ(info, (LayoutInfo{Vertical::Bottom, Horizontal::Center}));
    // Alignment values are matched with their case as well: "Center" is not "center", so the
    // result falls back to Left.
    EXPECT_EQ(builder::LayoutInfoFromJson(parse(R"({"halign": "Center"})")).horizontal,
              Horizontal::Left);
    builder::TextData text;
    text.fromJson(parse(R"({"text": "a", "size": 20})"));
    // Without a "color" key the format has this default. Its last byte, the alpha, is 00, so a
    // text that names no colour is transparent.
    EXPECT_EQ(text.format.color, image::Color(0xFFFFFF00));
    EXPECT_EQ(text.format.size, 20U);
}

TEST(BuilderJson, ATextBoxReadsEachOfItsTextsInOrderWithItsFormat) {
    builder::TextBoxData box;
    box.fromJson(parse(R"({"texts": [
        {"text": "Opening hours", "size": 18, "color": "#FF0000FF"},
        {"text": "9 to 5", "font": "mono", "size": 12, "stroke": 2, "strokeColor": "#0000FFFF"},
        {}]})"));
    ASSERT_EQ(box.texts.size(), 3U);
    EXPECT_EQ(box.texts[0].text, "Opening hours");
    EXPECT_EQ(box.texts[0].format.size, 18U);
    // The written form runs red, green, blue, alpha, so #FF0000FF is opaque red.
    EXPECT_EQ(box.texts[0].format.color, kRed);
    EXPECT_EQ(box.texts[0].format.stroke, 0U);
    EXPECT_EQ(box.texts[1].text, "9 to 5");
    EXPECT_EQ(box.texts[1].format.fontName, "mono");
    EXPECT_EQ(box.texts[1].format.size, 12U);
    EXPECT_EQ(box.texts[1].format.stroke, 2U);
    EXPECT_EQ(box.texts[1].format.strokeColor, kBlue);
    // An entry without any key still takes a place in the list, as an empty text, so the indexes
    // match the document.
    EXPECT_EQ(box.texts[2].text, "");

    // A document read again replaces the texts, and one without a list leaves none.
    box.fromJson(parse(R"({"texts": [{"text": "Closed"}]})"));
    ASSERT_EQ(box.texts.size(), 1U);
    EXPECT_EQ(box.texts[0].text, "Closed");
    box.fromJson(parse(R"({"texts": "Closed"})"));
    EXPECT_TRUE(box.texts.empty());
}

TEST(BuilderJson, MalformedDocumentsGiveTheNullRecord) {
    // In turn: a root that is an array, an unknown type, a bare string, and an object with no
    // type.
    for (const char* text : {R"([1, 2])", R"({"type": "nothing"})", R"("image")", R"({})"}) {
        EXPECT_EQ(builder::MakeGuiComponentDatasFromJson(parse(text)), builder::GetNullData())
            << text;
    }
}

class Building : public PanelTest {};

TEST_F(Building, ALayoutDocumentKeepsItsOwnKeysButNotItsChildren) {
    const auto data = builder::MakeGuiComponentDatasFromJson(parse(R"({
        "type": "horizontalLayout", "id": "row", "bgColor": "#0000FFFF", "marginLeft": 4,
        "children": [{"type": "button", "id": "ok"}]})"));
    const auto layout = std::dynamic_pointer_cast<builder::HorizontalLayoutData>(data);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->id, "row");
    EXPECT_EQ(layout->bgColor, kBlue);
    EXPECT_EQ(layout->padding.marginLeft, 4);
    // The document gives the row a button, yet the record has no children. A tree has to be put
    // together in code, as the tests below do.
    EXPECT_TRUE(layout->children.empty());
    const auto image = std::dynamic_pointer_cast<builder::BitmapData>(
        builder::MakeGuiComponentDatasFromJson(parse(R"({
            "type": "image", "width": 20, "height": 10, "child": {"type": "image"}})")));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 20U);
    EXPECT_EQ(image->height, 10U);
    EXPECT_FALSE(image->child);
}

TEST_F(Building, EveryButtonOfATreeIsCollectedAndNoOtherComponent) {
    builder::HorizontalLayoutData row;
    row.bgColor = kBlue;
    for (const char* id : {"ok", "cancel"}) {
        auto button = std::make_shared<builder::ButtonData>();
        button->id = id;
        button->image = filled(20, 20, kRed);
        button->padding.marginLeft = 10;
        row.children.push_back(button);
    }
    auto text = std::make_shared<builder::TextLabelData>();
    text->text = {"Hi", {.size = 14, .color = kRed}};
    row.children.push_back(text);
    builder::Clickables clickables;
    std::shared_ptr<component::GuiComponentBase> root;
    addPanel([&](TestPanel& panel) {
        // The buttons are listed in the order of the children, however deep the caller keeps the
        // tree itself. A caller with no use for the list may pass null, as the other tests do.
        root = row.build(&panel, &clickables);
        panel.addRootComponent(root);
    });
    ASSERT_EQ(clickables.size(), 2U);
    EXPECT_EQ(clickables[0]->getId(), "ok");
    EXPECT_EQ(clickables[1]->getId(), "cancel");
    ASSERT_EQ(root->getChildren().size(), 3U);
    EXPECT_TRUE(std::dynamic_pointer_cast<component::TextLabel>(root->getChildren()[2]));
    // The background shows in the left margin of the first button.
    EXPECT_TRUE(areaIs(draw(), {2, 2, 6, 10}, kBlue));
}

TEST_F(Building, ATextBoxRecordPlacesEachFormatAfterTheCharactersBeforeIt) {
    builder::TextBoxData data;
    // Six bytes of UTF-8 that make two characters, so the second format has to start at character
    // 2, not at byte 6.
    data.texts = {{"\xED\x95\x9C\xEA\xB8\x80", {.size = 20}}, {"ab", {.size = 30}}};
    std::shared_ptr<component::GuiComponentBase> box;
    addPanel([&](TestPanel& panel) {
        box = data.build(&panel, nullptr);
        panel.addRootComponent(box);
    });
    // `box` keeps the component alive while its segments are read; the pointer made by the cast is
    // gone when this statement ends.
    const auto& segments = std::dynamic_pointer_cast<component::TextBox>(box)->getSegments();
    ASSERT_EQ(segments.size(), 1U);
    EXPECT_THAT(segments[0], testing::ElementsAre(L"\xD55C\xAE00", L"ab"));

    // Line breaks take no position, so each format starts its own text on its own line.
    data.texts = {{"ab\r\n", {.size = 20}}, {"cd\n", {.size = 30}}, {"e", {.size = 40}}};
    addPanel([&](TestPanel& panel) {
        box = data.build(&panel, nullptr);
        panel.addRootComponent(box);
    });
    EXPECT_EQ(std::dynamic_pointer_cast<component::TextBox>(box)->getSegments(),
              (std::vector<std::vector<std::wstring>>{{L"ab"}, {L"cd"}, {L"e"}}));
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
    // The comparison is by pointer, so the click image and the on image are the record's own image
    // object, not an equal copy.
    EXPECT_EQ(button->getClickImage(), data.image);
    EXPECT_EQ(button->getOnImage(), data.image);
}

TEST_F(Building, OnlyAPlainImageTakesTheSizeOfItsRecord) {
    // A 30 by 30 image with a red border of 10 around a blue middle.
    auto framed = filled(30, 30, kRed);
    framed->fillColor(kBlue, {10, 10, 10, 10});
    // Gives each record a panel of its own at a fixed spot, so that its size shows without the
    // influence of a layout.
    const auto place = [&](const builder::GuiComponentData& data, float x, float y) {
        addPanel([&](TestPanel& panel) { panel.addRootComponent(data.build(&panel, nullptr)); },
                 {.position = {x, y}});
    };
    builder::BitmapData plain;
    plain.image = framed;
    plain.width = 100;
    plain.height = 40;
    place(plain, 0, 0);
    builder::BitmapData halfSized = plain;
    halfSized.height = 0;
    place(halfSized, 120, 0);
    builder::NinePatchBitmapData nine;
    nine.image = framed;
    nine.width = 100;
    nine.height = 40;
    place(nine, 0, 60);
    builder::ThreePatchBitmapData three;
    three.image = framed;
    three.width = 100;
    three.height = 40;
    place(three, 60, 60);
    // Carries the record size of 100 by 40 along. The width of 170, from 10 + 150 + 10, is what
    // shows that the child sets the size, since 10 + 20 + 10 gives a height of 40 as well.
    builder::NinePatchBitmapData withChild = nine;
    auto child = std::make_shared<builder::BitmapData>();
    child->image = filled(150, 20, test::kGreen);
    withChild.child = child;
    place(withChild, 0, 120);

    const auto picture = draw();
    // The plain image is stretched whole: its border of 10 becomes 33 across and 13 down.
    EXPECT_TRUE(areaIs(picture, {0, 0, 30, 11}, kRed));
    EXPECT_TRUE(areaIs(picture, {36, 15, 28, 10}, kBlue));
    EXPECT_TRUE(areaIs(picture, {70, 29, 30, 11}, kRed));
    EXPECT_TRUE(test::pixelIs(picture, 101, 20, kBackground));
    EXPECT_TRUE(test::pixelIs(picture, 50, 41, kBackground));
    // Width 100 and height 0 is no size: the image's own 30 by 30.
    EXPECT_TRUE(areaIs(picture, {120, 0, 9, 30}, kRed));
    EXPECT_TRUE(test::pixelIs(picture, 151, 15, kBackground));
    // The stretchable images keep their image's size.
    EXPECT_TRUE(areaIs(picture, {0, 60, 9, 30}, kRed));
    EXPECT_TRUE(test::pixelIs(picture, 31, 75, kBackground));
    EXPECT_TRUE(test::pixelIs(picture, 15, 91, kBackground));
    EXPECT_TRUE(areaIs(picture, {60, 60, 9, 30}, kRed));
    EXPECT_TRUE(test::pixelIs(picture, 91, 75, kBackground));
    // The child of 150 by 20 widens the image to 170 by 40 and stands inside its borders.
    EXPECT_TRUE(areaIs(picture, {10, 130, 150, 20}, test::kGreen));
    EXPECT_TRUE(areaIs(picture, {161, 120, 9, 40}, kRed));
    EXPECT_TRUE(test::pixelIs(picture, 171, 140, kBackground));
}

TEST_F(Building, AButtonIsOnePlainImageAroundItsChild) {
    builder::ButtonData button;
    button.image = filled(36, 36, test::kGreen);
    button.image->fillColor(kBlue, {12, 12, 12, 12});
    button.width = 88;
    button.height = 88;
    // Were these insets kept as borders, the button would be 12 + 56 + 12 = 80 wide, and by its
    // own record it would be 88. It ends up at 56, the size the child's record asks for.
    button.staticArea = {12, 12, 12, 12};
    auto sign = std::make_shared<builder::BitmapData>();
    sign->image = filled(28, 28, kRed);
    sign->width = 56;
    sign->height = 56;
    button.child = sign;
    std::shared_ptr<component::GuiComponentBase> built;
    addPanel(
        [&](TestPanel& panel) {
            built = button.build(&panel, nullptr);
            panel.addRootComponent(built);
        },
        {.position = {10, 10}});
    const auto plain = std::dynamic_pointer_cast<component::Button>(built);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->getImageType(), component::ButtonImageType::Plain);
    // Its insets keep no border: the button is as large as its child, which covers it.
    const auto picture = draw();
    EXPECT_TRUE(test::onlyAreaIs(picture, {10, 10, 56, 56}, kRed));
    EXPECT_TRUE(test::pixelIs(picture, 67, 38, kBackground));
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
    // The null child is skipped and leaves no entry, while the record without an image still
    // becomes a component.
    EXPECT_EQ(built->getChildren().size(), 2U);
    // The image starts at row 2, below the 2 pixel high placeholder of the empty record, so rows 4
    // to 19 lie well inside it.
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
    // The root's own type is valid, so it gets a real record whatever its children hold.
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
    // The red image starts at x = 10 because its neighbours take 2 + 2 + 6 pixels: two
    // placeholders and the grey image.
    EXPECT_TRUE(areaIs(picture, {10, 150, 20, 20}, kRed));
    EXPECT_TRUE(areaIs(picture, {200, 200, 20, 20}, kRed));
    EXPECT_TRUE(test::pixelIs(picture, 100, 100, kBackground));
}

TEST_F(Building, AWidgetWhoseBuildingThrowsIsLeftOutOnceAndTheRestIsDrawn) {
    // A text box converts its texts while it is built; a Latin-1 one throws there.
    builder::TextBoxData box;
    box.id = "box";
    builder::TextData latin1;
    // Split into two literals because a hex escape takes in every hex digit that follows: joined,
    // the c of "cole" would become part of it.
    latin1.text = "\xE9"
                  "cole";
    box.texts.push_back(latin1);
    auto red = std::make_shared<builder::BitmapData>();
    red->image = filled(20, 20, kRed);

    // Has to exist before the first panel is built, since the message is expected from that build.
    test::LogCapture log;
    const auto broken =
        addPanel([&](TestPanel& panel) { panel.addRootComponent(box.build(&panel, nullptr)); });
    addPanel([&](TestPanel& panel) { panel.addRootComponent(red->build(&panel, nullptr)); },
             {.position = {100, 100}});
    // Marks the broken panel for another build. Over this and the 31 draws that follow, the
    // message must still come only once, so a failed build is not reported again in each frame.
    broken->invalidate();
    for (int i = 0; i < 30; ++i)
        (void)draw();
    EXPECT_TRUE(areaIs(draw(), {100, 100, 20, 20}, kRed));
    EXPECT_FALSE(broken->isShow());
    EXPECT_EQ(log.count("is left out: not a UTF-8 string"), 1);
}

}  // namespace
}  // namespace zarvo::app::api::gui
