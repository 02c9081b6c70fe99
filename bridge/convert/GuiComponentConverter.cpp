/*
 * Turns a tree of public GUI components into the tree of builder records that the engine takes.
 * One entry point picks a converter by the component's type, then fills in the fields that all
 * kinds share. Converters of images, buttons and layouts call back into it for their children, so
 * the nesting of the input sets the depth of the recursion. The view context is handed down
 * unchanged and serves only to look up image data. No state is kept between calls.
 */
#include "bridge/convert/GuiComponentConverter.h"

#include <cstdint>
#include <vector>

#include "bridge/convert/Conversions.h"
#include "bridge/module/ViewContext.h"
#include "interface/records/Amounts.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/math/Scalar.h"
#include "zarvo/openapi/gui/GuiComponents.h"

namespace zarvo::bridge {
namespace {

namespace builder = app::api::gui::builder;
using openapi::GuiComponentType;

// The numbers are cast across unchanged, so the public and the engine's alignment values must
// match one for one. The compiler won't notice if either side is renumbered.
app::api::gui::LayoutInfo layoutInfoOf(openapi::GuiAlignment alignment) {
    return {static_cast<app::api::gui::Vertical>(static_cast<std::int32_t>(alignment.vAlign)),
            static_cast<app::api::gui::Horizontal>(static_cast<std::int32_t>(alignment.hAlign))};
}

std::shared_ptr<image::ImageData> imageOf(const std::optional<platform::UIImage>& image,
                                          const ViewContext* context) {
    // Without a context the records are still built, with their sizes and children, but with no
    // picture in them.
    return context ? context->getImageData(image) : nullptr;
}

builder::TextData textDataOf(const std::string& text, const openapi::TextStyle& style) {
    builder::TextData data;
    data.text = text;
    data.format.size = math::saturatingCast<std::uint32_t>(style.fontSize);
    data.format.color = uiColorToNative(style.fontColor);
    data.format.stroke = math::saturatingCast<std::uint32_t>(style.strokeThickness);
    data.format.strokeColor = uiColorToNative(style.strokeColor);
    return data;
}

/// The size of a stretchable record: the image's own when either side is 0, and 0 by 0 when there
/// is no image to measure.
void fillStretchable(builder::NinePatchBitmapData& data, const openapi::GuiImage& image,
                     const ViewContext* context) {
    data.image = imageOf(image.image(), context);
    const auto size = image.imageSize();
    data.width = openapi::amounts::Held<std::uint32_t>(size.width);
    data.height = openapi::amounts::Held<std::uint32_t>(size.height);
    // One missing side discards the other as well: a size of 40 by 0 on an image of 64 by 32 gives
    // 64 by 32, not 40 by 32.
    if (data.width == 0 || data.height == 0) {
        data.width = data.image ? data.image->getWidth() : 0;
        data.height = data.image ? data.image->getHeight() : 0;
    }
    const auto insets = image.imageStretch();
    data.staticArea = {.staticLeft = openapi::amounts::Held<std::int32_t>(insets.left),
                       .staticRight = openapi::amounts::Held<std::int32_t>(insets.right),
                       .staticTop = openapi::amounts::Held<std::int32_t>(insets.top),
                       .staticBottom = openapi::amounts::Held<std::int32_t>(insets.bottom)};
    data.child = GuiComponentConverter::convertGuiComponent(image.child().get(), context);
}

}  // namespace

std::shared_ptr<GuiComponentConverter::Data> GuiComponentConverter::convertGuiComponent(
    const openapi::GuiComponentBase* component, const ViewContext* context) {
    // A null component is a normal input, since an image without a child arrives here as one. The
    // result is null too, and the parent's record then has no child.
    if (!component) return nullptr;
    // The public type codes are not the engine's record numbers.
    std::shared_ptr<Data> data;
    switch (component->type()) {
        case GuiComponentType::image:
        case GuiComponentType::stretchableImage:
            // Type code and class must agree. If the code says image but the object isn't a
            // GuiImage, the cast gives null, no record is made, and the component is dropped along
            // with its children.
            if (const auto* image = dynamic_cast<const openapi::GuiImage*>(component)) {
                data = convertGuiImage(*image, context);
            }
            break;
        case GuiComponentType::verticalLayout:
        case GuiComponentType::horizontalLayout:
            if (const auto* layout = dynamic_cast<const openapi::GuiLayout*>(component)) {
                data = convertGuiLayout(*layout, context);
            }
            break;
        case GuiComponentType::button:
            if (const auto* button = dynamic_cast<const openapi::GuiButton*>(component)) {
                data = convertGuiButton(*button, context);
            }
            break;
        case GuiComponentType::text:
        case GuiComponentType::multiLineText:
            if (const auto* text = dynamic_cast<const openapi::GuiText*>(component)) {
                data = convertGuiText(*text);
            }
            break;
        case GuiComponentType::animatedImage:
            if (const auto* image = dynamic_cast<const openapi::GuiAnimatedImage*>(component)) {
                data = convertGuiAnimatedImage(*image, context);
            }
            break;
    }
    if (!data) return nullptr;

    // Set here once for every kind, so the converters below leave these fields alone. A record
    // built elsewhere, such as a layout's divider, doesn't get them.
    data->id = component->componentId();
    const auto padding = component->padding();
    data->padding = {.marginLeft = padding.left,
                     .marginRight = padding.right,
                     .marginTop = padding.top,
                     .marginBottom = padding.bottom};
    data->alignment = layoutInfoOf(component->align());
    data->origin = layoutInfoOf(component->origin());
    return data;
}

std::shared_ptr<GuiComponentConverter::Data> GuiComponentConverter::convertGuiText(
    const openapi::GuiText& text) {
    const auto count = text.textCount();
    // No line or one line makes a label; two or more make a box.
    if (count < 2) {
        auto label = std::make_shared<builder::TextLabelData>();
        // A text without lines is one empty line in the default format.
        if (count == 1) label->text = textDataOf(text.text(0), text.textStyle(0));
        return label;
    }
    auto box = std::make_shared<builder::TextBoxData>();
    // Lines "A", "B" and "C" go in as "A\n", "B\n" and "C". Each keeps its own style, which is why
    // they aren't joined into one string here.
    for (std::int64_t index = 0; index < count; ++index) {
        auto line = textDataOf(text.text(index), text.textStyle(index));
        // The engine joins a box's texts; each but the last ends its line.
        if (index + 1 < count) line.text += '\n';
        box->texts.push_back(std::move(line));
    }
    return box;
}

std::shared_ptr<GuiComponentConverter::Data> GuiComponentConverter::convertGuiImage(
    const openapi::GuiImage& image, const ViewContext* context) {
    // A plain image keeps the size it was given, even 0 by 0; only the stretchable kind falls back
    // on the picture's own size. GuiImage serves both kinds, so the type code decides which record
    // is made.
    if (image.type() == GuiComponentType::image) {
        auto data = std::make_shared<builder::BitmapData>();
        data->image = imageOf(image.image(), context);
        data->width = openapi::amounts::Held<std::uint32_t>(image.imageSize().width);
        data->height = openapi::amounts::Held<std::uint32_t>(image.imageSize().height);
        data->child = convertGuiComponent(image.child().get(), context);
        return data;
    }
    auto data = std::make_shared<builder::NinePatchBitmapData>();
    fillStretchable(*data, image, context);
    return data;
}

std::shared_ptr<GuiComponentConverter::Data> GuiComponentConverter::convertGuiButton(
    const openapi::GuiButton& button, const ViewContext* context) {
    auto data = std::make_shared<builder::ButtonData>();
    // A button is filled as a stretchable image first, which also covers its child and its normal
    // picture.
    fillStretchable(*data, button, context);
    // Without a pressed image this part of the record keeps its defaults. The pressed size is
    // taken as given, with no fallback to the picture's size.
    if (button.pressedImage()) {
        data->pressedImage.image = imageOf(button.pressedImage(), context);
        data->pressedImage.width =
            openapi::amounts::Held<std::uint32_t>(button.pressedImageSize().width);
        data->pressedImage.height =
            openapi::amounts::Held<std::uint32_t>(button.pressedImageSize().height);
    }
    return data;
}

std::shared_ptr<GuiComponentConverter::Data> GuiComponentConverter::convertGuiLayout(
    const openapi::GuiLayout& layout, const ViewContext* context) {
    const bool vertical = layout.type() == GuiComponentType::verticalLayout;
    // The horizontal records are held through pointers to the vertical ones, so the same code
    // below fills either. The choice has to be made here, when the object is created, and again
    // for each divider.
    std::shared_ptr<builder::VerticalLayoutData> data =
        vertical ? std::make_shared<builder::VerticalLayoutData>()
                 : std::make_shared<builder::HorizontalLayoutData>();
    data->bgColor = uiColorToNative(layout.bgColor());

    // A child that converts to nothing is left out, and so is its divider.
    std::vector<std::shared_ptr<Data>> children;
    // All children are converted before any is placed, because a divider belongs only between two
    // that remain. If the second of three converts to nothing, the result is first, divider,
    // third.
    for (const auto& child : layout.children()) {
        if (auto converted = convertGuiComponent(child.get(), context)) {
            children.push_back(std::move(converted));
        }
    }
    for (std::size_t index = 0; index < children.size(); ++index) {
        data->children.push_back(children[index]);
        // The last child gets no divider after it, so n children have n - 1 dividers between them,
        // and a single child has none.
        if (!layout.showSplitLine() || index + 1 == children.size()) continue;
        std::shared_ptr<builder::VerticalDividingLineData> line =
            vertical ? std::make_shared<builder::VerticalDividingLineData>()
                     : std::make_shared<builder::HorizontalDividingLineData>();
        line->lineColor = uiColorToNative(layout.splitLineColor());
        line->lineWidth = openapi::amounts::Held<std::int32_t>(layout.splitLineWidth());
        data->children.push_back(std::move(line));
    }
    return data;
}

std::shared_ptr<GuiComponentConverter::Data> GuiComponentConverter::convertGuiAnimatedImage(
    const openapi::GuiAnimatedImage& image, const ViewContext* context) {
    auto data = std::make_shared<builder::AnimationBitmapData>();
    // A frame whose picture can't be had still takes its place as a null entry, so the later
    // frames keep their positions in the sequence.
    for (const auto& frame : image.images())
        data->images.push_back(imageOf(frame, context));
    data->width = openapi::amounts::Held<std::uint32_t>(image.imageSize().width);
    data->height = openapi::amounts::Held<std::uint32_t>(image.imageSize().height);
    data->child = convertGuiComponent(image.child().get(), context);
    data->duration = openapi::amounts::Held<std::uint32_t>(image.duration());
    data->repeat = openapi::amounts::Held<std::int32_t>(image.playCount());
    return data;
}

}  // namespace zarvo::bridge
