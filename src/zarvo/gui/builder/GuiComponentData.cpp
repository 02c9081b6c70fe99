/*
 * Turns JSON descriptions of widgets into data records, and records into live components.
 * MakeGuiComponentDatasFromJson() picks the record class from the "type" key, and the virtual
 * fromJson() fills the record's own values, leaving child and children untouched. Later build()
 * creates the component for a panel, applies the shared settings through the _fill helpers and
 * builds nested records recursively, collecting buttons in the optional clickables list. Input
 * that cannot be used ends in one shared null record, so callers get a record instead of a null
 * pointer.
 */
#include "zarvo/gui/builder/GuiComponentData.h"

#include <algorithm>
#include <map>

#include <json/value.h>

#include "zarvo/common/Log.h"
#include "zarvo/common/StringUtils.h"
#include "zarvo/content/asset/AssetManager.h"
#include "zarvo/gui/component/AnimationBitmap.h"
#include "zarvo/gui/component/Bitmaps.h"
#include "zarvo/gui/component/Buttons.h"
#include "zarvo/gui/component/Layouts.h"
#include "zarvo/gui/component/Texts.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::app::api::gui::builder {

namespace {

using Type = GuiComponentData::Type;

constexpr const char* kTag = "XfwCore";

// An empty name, which is also what a missing key reads as, gives null without a request to the
// asset manager.
std::shared_ptr<image::ImageData> bundleImage(const std::string& name) {
    if (name.empty()) return nullptr;
    return content::asset::AssetManager::GetInstance().getImageDataResource(name, false);
}

// A missing key reaches the parser as an empty string.
image::Color colorOf(const Json::Value& json, const char* key) {
    return image::Color::ParseStringRGBA(json[key].asString());
}

}  // namespace

// Any missing or unknown word falls back to left and top, so {"halign": "right"} alone gives the
// top right.
LayoutInfo LayoutInfoFromJson(const Json::Value& json) {
    LayoutInfo info;
    const std::string halign = json["halign"].asString();
    const std::string valign = json["valign"].asString();
    info.horizontal = halign == "center"  ? Horizontal::Center
                      : halign == "right" ? Horizontal::Right
                                          : Horizontal::Left;
    info.vertical = valign == "middle"   ? Vertical::Middle
                    : valign == "bottom" ? Vertical::Bottom
                                         : Vertical::Top;
    return info;
}

// Missing numbers read as 0. A negative size or stroke makes asUInt() throw, which
// MakeGuiComponentData() catches.
void TextData::fromJson(const Json::Value& json) {
    text = json["text"].asString();
    format.fontName = json["font"].asString();
    format.size = json["size"].asUInt();
    format.color = colorOf(json, "color");
    format.stroke = json["stroke"].asUInt();
    format.strokeColor = colorOf(json, "strokeColor");
}

void GuiComponentData::fromJson(const Json::Value& json) {
    id = json["id"].asString();
    padding = {json["marginLeft"].asInt(), json["marginRight"].asInt(), json["marginTop"].asInt(),
               json["marginBottom"].asInt()};
    origin = LayoutInfoFromJson(json);
    // The same two keys set both the origin and the alignment; to make them differ, change the
    // record after parsing.
    alignment = origin;
}

// The settings common to the component kinds built here. Margins are whole numbers in the record
// and floats in the component.
void GuiComponentData::_fillGuiComponentBase(Component& component) const {
    component.setOrigin(origin);
    component.setAlignment(alignment);
    component.setPadding(
        {static_cast<float>(padding.marginLeft), static_cast<float>(padding.marginRight),
         static_cast<float>(padding.marginTop), static_cast<float>(padding.marginBottom)});
    component.enableLayoutExpanding(layoutExpanding);
}

void BitmapData::fromJson(const Json::Value& json) {
    GuiComponentData::fromJson(json);
    image = bundleImage(json["assetId"].asString());
    width = json["width"].asUInt();
    height = json["height"].asUInt();
}

// Shared by the plain, patched and button bitmaps. `fixedSize` is false for the patched ones and
// buttons, so their width and height are not applied here.
void BitmapData::_fillBitmap(component::Bitmap& bitmap, GuiBase* panel, Clickables* clickables,
                             bool fixedSize) const {
    _fillGuiComponentBase(bitmap);
    // Both sides must be given: 32 by 0 sets no fixed size at all.
    if (fixedSize && width != 0 && height != 0) {
        bitmap.setFixedSize(component::GuiComponentBase::Size{width, height});
        bitmap.setUsingFixedSize(true);
    }
    bitmap.setImage(image);
    bitmap.setFlipY(flipY);
    if (child) {
        // The child is built for the same panel and list, so buttons nested below an image are
        // collected too.
        if (auto built = child->build(panel, clickables)) bitmap.setChild(built);
    }
}

std::shared_ptr<Component> BitmapData::build(GuiBase* panel, Clickables* clickables) const {
    auto bitmap = std::make_shared<component::Bitmap>(panel, id);
    _fillBitmap(*bitmap, panel, clickables, true);
    return bitmap;
}

void NinePatchBitmapData::fromJson(const Json::Value& json) {
    BitmapData::fromJson(json);
    staticArea = {json["staticLeft"].asInt(), json["staticRight"].asInt(),
                  json["staticTop"].asInt(), json["staticBottom"].asInt()};
}

// The image has to be in place before the margins, because they are passed together with its size.
void NinePatchBitmapData::_fillNinePatchBitmap(component::NinePatchBitmap& bitmap, GuiBase* panel,
                                               Clickables* clickables) const {
    _fillBitmap(bitmap, panel, clickables, false);
    const auto& current = bitmap.getImage();
    // Without an image the margins go with a size of 0 by 0.
    const component::GuiComponentBase::Size size =
        current ? current->getSize() : component::GuiComponentBase::Size{0U, 0U};
    bitmap.setImageStaticMargin(
        size,
        {static_cast<float>(staticArea.staticLeft), static_cast<float>(staticArea.staticRight),
         static_cast<float>(staticArea.staticTop), static_cast<float>(staticArea.staticBottom)});
}

std::shared_ptr<Component> NinePatchBitmapData::build(GuiBase* panel,
                                                      Clickables* clickables) const {
    auto bitmap = std::make_shared<component::NinePatchBitmap>(panel, id);
    _fillNinePatchBitmap(*bitmap, panel, clickables);
    return bitmap;
}

void ThreePatchBitmapData::fromJson(const Json::Value& json) {
    BitmapData::fromJson(json);
    staticLeft = json["staticLeft"].asInt();
    staticRight = json["staticRight"].asInt();
}

std::shared_ptr<Component> ThreePatchBitmapData::build(GuiBase* panel,
                                                       Clickables* clickables) const {
    auto bitmap = std::make_shared<component::ThreePatchBitmap>(panel, id);
    // Filled like a nine-patch, with no fixed size, but only the left and right margins come from
    // the record; top and bottom are 0.
    _fillBitmap(*bitmap, panel, clickables, false);
    const auto& current = bitmap->getImage();
    const component::GuiComponentBase::Size size =
        current ? current->getSize() : component::GuiComponentBase::Size{0U, 0U};
    bitmap->setImageStaticMargin(
        size, {static_cast<float>(staticLeft), static_cast<float>(staticRight), 0.0F, 0.0F});
    return bitmap;
}

void ButtonData::fromJson(const Json::Value& json) {
    NinePatchBitmapData::fromJson(json);
    // Anything but an object is ignored and leaves pressedImage as it was. onImage is not read
    // here, so it stays empty unless code fills it.
    if (const Json::Value& pressed = json["bgPressedImage"]; pressed.isObject()) {
        pressedImage.fromJson(pressed);
    }
}

// A button without its own pressed or on image uses the normal one for that state, which is why
// the normal image is filled in first.
std::shared_ptr<Component> ButtonData::build(GuiBase* panel, Clickables* clickables) const {
    auto button = std::make_shared<component::Button>(panel, id, component::ButtonImageType::Plain);
    _fillNinePatchBitmap(*button, panel, clickables);
    button->setClickImage(pressedImage.image ? pressedImage.image : button->getImage());
    button->setOnImage(onImage.image ? onImage.image : button->getImage());
    // The list gets a plain pointer that does not keep the button alive, so it must not be used
    // after the component tree is gone. Buttons inside this one were added earlier, while its
    // child was built, so they come before it.
    if (clickables) clickables->push_back(button.get());
    return button;
}

void VerticalLayoutData::fromJson(const Json::Value& json) {
    GuiComponentData::fromJson(json);
    bgColor = colorOf(json, "bgColor");
}

// Children are added in the order of the records. A null record, or one that builds nothing, is
// skipped without leaving a gap.
void VerticalLayoutData::_fillLayout(component::GuiComponentLayoutBase& layout, GuiBase* panel,
                                     Clickables* clickables) const {
    _fillGuiComponentBase(layout);
    layout.setBackgroundColor(bgColor);
    for (const auto& child : children) {
        if (!child) continue;
        if (auto built = child->build(panel, clickables)) layout.addChild(built);
    }
}

std::shared_ptr<Component> VerticalLayoutData::build(GuiBase* panel, Clickables* clickables) const {
    auto layout = std::make_shared<component::VerticalLayout>(panel, id);
    _fillLayout(*layout, panel, clickables);
    return layout;
}

std::shared_ptr<Component> HorizontalLayoutData::build(GuiBase* panel,
                                                       Clickables* clickables) const {
    auto layout = std::make_shared<component::HorizontalLayout>(panel, id);
    _fillLayout(*layout, panel, clickables);
    return layout;
}

void VerticalDividingLineData::fromJson(const Json::Value& json) {
    GuiComponentData::fromJson(json);
    lineColor = colorOf(json, "lineColor");
    lineWidth = json["lineWidth"].asInt();
}

std::shared_ptr<Component> VerticalDividingLineData::build(GuiBase* panel, Clickables*) const {
    auto line = std::make_shared<component::VerticalDividingLine>(panel, id);
    _fillGuiComponentBase(*line);
    line->setLineColor(lineColor);
    if (lineWidth > 0) {
        line->setFixedSize(
            component::GuiComponentBase::Size{2U, static_cast<unsigned int>(lineWidth)});
        line->setUsingFixedSize(true);
    }
    return line;
}

std::shared_ptr<Component> HorizontalDividingLineData::build(GuiBase* panel, Clickables*) const {
    auto line = std::make_shared<component::HorizontalDividingLine>(panel, id);
    _fillGuiComponentBase(*line);
    line->setLineColor(lineColor);
    if (lineWidth > 0) {
        line->setFixedSize(
            component::GuiComponentBase::Size{static_cast<unsigned int>(lineWidth), 2U});
        line->setUsingFixedSize(true);
    }
    return line;
}

void TextLabelData::fromJson(const Json::Value& json) {
    // The value is an object of its own, such as {"text": {"text": "Hi", "size": 12}}. A plain
    // string there throws when it is indexed by key.
    text.fromJson(json["text"]);
}

std::shared_ptr<Component> TextLabelData::build(GuiBase* panel, Clickables*) const {
    auto label = std::make_shared<component::TextLabel>(panel, id);
    _fillGuiComponentBase(*label);
    label->setText(text.text);
    label->setTextFormat(text.format);
    return label;
}

void TextBoxData::fromJson(const Json::Value& json) {
    // Cleared first, so reading a record again replaces its texts, and a value that is not an
    // array leaves none.
    texts.clear();
    const Json::Value& list = json["texts"];
    if (!list.isArray()) return;
    for (const Json::Value& element : list) {
        TextData text;
        text.fromJson(element);
        texts.push_back(std::move(text));
    }
}

std::shared_ptr<Component> TextBoxData::build(GuiBase* panel, Clickables*) const {
    auto box = std::make_shared<component::TextBox>(panel, id);
    _fillGuiComponentBase(*box);
    std::wstring joined;
    // Where each text starts, in characters of the lines: line breaks do not count.
    std::uint32_t position = 0;
    // With "Hi\n" and "you" the formats start at 0 and 2, although the joined string already holds
    // three characters before "you". An empty text does not move the position, so its format and
    // the next one get the same start.
    for (const TextData& text : texts) {
        box->setTextFormat(position, text.format);
        const std::wstring added = common::StringUtils::Utf8ToUtf16(text.text);
        position += static_cast<std::uint32_t>(
            std::ranges::count_if(added, [](wchar_t c) { return c != L'\r' && c != L'\n'; }));
        joined += added;
    }
    box->setText(joined);
    return box;
}

void AnimationBitmapData::fromJson(const Json::Value& json) {
    GuiComponentData::fromJson(json);
    duration = json["duration"].asUInt();
    repeat = json["repeat"].asInt();
    width = json["width"].asUInt();
    height = json["height"].asUInt();
    images.clear();
    if (const Json::Value& list = json["imageArray"]; list.isArray()) {
        // An empty name still adds a null entry, so the later frames keep their places in the
        // sequence.
        for (const Json::Value& name : list)
            images.push_back(bundleImage(name.asString()));
    }
}

std::shared_ptr<Component> AnimationBitmapData::build(GuiBase* panel,
                                                      Clickables* clickables) const {
    auto animation = std::make_shared<component::AnimationBitmap>(panel, id);
    _fillGuiComponentBase(*animation);
    if (width != 0 && height != 0) {
        animation->setFixedSize(component::GuiComponentBase::Size{width, height});
        animation->setUsingFixedSize(true);
    }
    animation->setAnimation(images);
    animation->setRepeatCount(repeat);
    // The duration is the interval between frames, not the length of the whole run: four images
    // with 100 get 100 per frame.
    animation->setFrameInterval(duration);
    if (child) {
        if (auto built = child->build(panel, clickables)) animation->setChild(built);
    }
    return animation;
}

// Names are matched exactly, including case, so "Image" gives Unknown, which ends as the null
// record.
Type GetType(const std::string& name) {
    static const std::map<std::string, Type> kTypes{
        {"image", Type::Image},
        {"ninepatch", Type::NinePatch},
        {"verticalLayout", Type::VerticalLayout},
        {"horizontalLayout", Type::HorizontalLayout},
        {"button", Type::Button},
        {"verticalDivideLine", Type::VerticalDivideLine},
        {"horizontalDivideLine", Type::HorizontalDivideLine},
        {"text", Type::Text},
        {"textBox", Type::TextBox},
        {"animatedImage", Type::AnimatedImage},
    };
    const auto found = kTypes.find(name);
    return found == kTypes.end() ? Type::Unknown : found->second;
}

// Each known type gives a new record that the caller may fill. Unknown and other types give the
// shared null record, which must not be written to.
std::shared_ptr<GuiComponentData> CreateComponentData(Type type) {
    switch (type) {
        case Type::Image: return std::make_shared<BitmapData>();
        case Type::NinePatch: return std::make_shared<NinePatchBitmapData>();
        case Type::VerticalLayout: return std::make_shared<VerticalLayoutData>();
        case Type::HorizontalLayout: return std::make_shared<HorizontalLayoutData>();
        case Type::Button: return std::make_shared<ButtonData>();
        case Type::VerticalDivideLine: return std::make_shared<VerticalDividingLineData>();
        case Type::HorizontalDivideLine: return std::make_shared<HorizontalDividingLineData>();
        case Type::Text: return std::make_shared<TextLabelData>();
        case Type::TextBox: return std::make_shared<TextBoxData>();
        case Type::AnimatedImage: return std::make_shared<AnimationBitmapData>();
        default: return GetNullData();
    }
}

// One record for the whole program, recognized by comparing pointers. It is a BitmapData with
// default values, so build() still works on it. Changing it would change every place where a
// description was rejected.
std::shared_ptr<GuiComponentData> GetNullData() {
    static const std::shared_ptr<GuiComponentData> kNull = std::make_shared<BitmapData>();
    return kNull;
}

std::shared_ptr<GuiComponentData> MakeGuiComponentData(Type type, const Json::Value& json) {
    auto data = CreateComponentData(type);
    // Checked before fromJson(), which would otherwise write the values of an unknown type into
    // the shared record.
    if (data == GetNullData() || !json.isObject()) return GetNullData();
    try {
        data->fromJson(json);
    } catch (const Json::Exception& error) {
        // A value of the wrong kind drops its own record only; the rest of the tree stays.
        common::log2Warn(kTag, "invalid widget layout: %s", error.what());
        // The half-filled record is dropped, so no caller sees a mix of read and default values.
        return GetNullData();
    }
    return data;
}

std::shared_ptr<GuiComponentData> MakeGuiComponentDatasFromJson(const Json::Value& json) {
    // The object test has to come first: looking up a key in an array or a string throws, and this
    // line is outside the try block. A missing "type" reads as null, fails isString() and gives
    // the null record.
    if (!json.isObject() || !json["type"].isString()) return GetNullData();
    return MakeGuiComponentData(GetType(json["type"].asString()), json);
}

}  // namespace zarvo::app::api::gui::builder
