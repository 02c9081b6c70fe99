/*
 * Turns label texts and a style into images and style results for point labels. Text goes through
 * one sequence: pick the line's format, load it into a text field, measure, make a transparent
 * image of that size, draw. Deferred results run the sequence up to measuring at once and repeat
 * it in full when pixels are asked for, from copies of their inputs. Lines end up either as
 * separate images beside an icon, or stacked in one block that takes the icon's place or lies on a
 * badge.
 */
#include "zarvo/geometry/builder/PointLabelBuilder.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/font/TextField.h"
#include "zarvo/geometry/label/DeferredImage.h"
#include "zarvo/geometry/label/ILabelManager.h"
#include "zarvo/geometry/label/point/PointLabel.h"
#include "zarvo/geometry/raster/TransparentImage.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::geometry::builder {
namespace {

using image::ImageData;
using raster::MakeTransparentImage;
using TextLines = PointLabelBuilder::TextLines;

// Measuring and drawing must use the same limit, or a line could be drawn with a different layout
// from the one its image was sized for.
constexpr int kMaxLineWidth = 512;
constexpr style::TransitionData kNoTransition{style::TransitionType::None,
                                              style::TransitionType::None};

// The same image is handed out on each call, so writing into it would change the results that
// already hold it.
const std::shared_ptr<ImageData>& nullImage() {
    static const auto image = MakeTransparentImage({1, 1});
    return image;
}

// Overwrites each property this file uses, so one field can serve line after line without keeping
// anything from the previous format. It has to run before drawBitmap. A size of 24 at a font scale
// of 1.5 is set as 36.
ImageData::Size setUp(font::TextField& field, const label::TextLine& line,
                      const font::TextFormat& format, float fontScale) {
    field.setText(line.text);
    field.setColor(format.color);
    field.setSize(math::saturatingCast<std::uint32_t>(static_cast<float>(format.size) * fontScale));
    field.setStroke(format.stroke);
    field.setStrokeColor(format.strokeColor);
    field.setFont(format.fontName);
    field.setCharacterSpace(format.characterSpace);
    field.setAspectRatio(format.aspectRatio);
    return field.getPixelSize(kMaxLineWidth);
}

/// A line that asks for a style beyond the list takes the last, whether or not its label has an
/// icon; only a list without any raises std::out_of_range.
const font::TextFormat& formatOf(const std::vector<font::TextFormat>& formats,
                                 const label::TextLine& line) {
    // Without this check, size() - 1 would wrap around for an empty list. With three formats,
    // style index 7 gives index 2.
    if (formats.empty()) throw std::out_of_range("no text style");
    return formats[std::min<std::size_t>(line.styleIndex, formats.size() - 1)];
}

// Expects `inner` to be no larger than `outer` on either side. Halves are cut off, so an odd pixel
// goes to the right or bottom: 20 in 101 starts at 40.
ImageData::Point centered(const ImageData::Size& inner, const ImageData::Size& outer) {
    return {static_cast<int>((outer.width - inner.width) / 2),
            static_cast<int>((outer.height - inner.height) / 2)};
}

/// Lines of text, laid out one below the other.
class TextBlock {
public:
    TextBlock(const std::shared_ptr<font::IFontManager>& fonts, const TextLines& lines,
              const std::vector<font::TextFormat>& formats, float fontScale) {
        float gap = 0.0f;
        for (const label::TextLine& text : lines) {
            const font::TextFormat& format = formatOf(formats, text);
            Line& line = _lines.emplace_back(fonts);
            line.size = setUp(line.field, text, format, fontScale);
            line.advance = format.lineSpace * static_cast<float>(line.size.height);

            _size = {std::max(_size.width, line.size.width),
                     gap + static_cast<float>(_size.height + line.size.height)};
            gap = line.advance - static_cast<float>(line.size.height);
            // One stroked line is enough to mark the whole block.
            _stroked |= format.stroke != 0;
        }
    }

    [[nodiscard]] const ImageData::Size& getSize() const { return _size; }
    [[nodiscard]] bool isStroked() const { return _stroked; }

    /// Centres each line in `target`, which is at least as wide as the block.
    void draw(ImageData& target, int top) {
        // `top` runs from line to line: 20-pixel lines with a line space of 1.5 start at 0, 30 and
        // 60. Keeping it within 16 bits at each step stops the sum from growing past what an int
        // holds.
        for (Line& line : _lines) {
            const int left = static_cast<int>((target.getWidth() - line.size.width) / 2);
            line.field.drawBitmap(target, {left, top}, kMaxLineWidth);
            // The line space comes from a style file, and may be anything.
            top = math::saturatingCast<std::int16_t>(line.advance + static_cast<float>(top));
        }
    }

    [[nodiscard]] std::shared_ptr<ImageData> toImage() {
        auto image = MakeTransparentImage(_size);
        draw(*image, 0);
        return image;
    }

private:
    struct Line {
        explicit Line(const std::shared_ptr<font::IFontManager>& fonts) : field(fonts) {}

        font::TextField field;
        ImageData::Size size;
        // From the top of this line to the top of the next, so it includes the line's own height.
        float advance = 0.0f;
    };

    /// No vector, since a field that is moved would be laid out again.
    std::deque<Line> _lines;
    ImageData::Size _size;
    bool _stroked = false;
};

const std::shared_ptr<font::IFontManager>& fontsOf(const view::IRenderView& view) {
    return view.getGeometryManager()->getFontManager();
}

/// The lines laid out now, to know their size, and drawn from the glyphs again whenever the pixels
/// are asked for.
std::shared_ptr<label::DeferredImage> deferTextImage(const view::IRenderView& view,
                                                     const TextLines& lines,
                                                     const std::vector<font::TextFormat>& formats,
                                                     float fontScale) {
    const auto& fonts = fontsOf(view);
    // This block is only measured and then dropped. The closure below builds an equal one from the
    // same inputs, which is why its image fits the size given here.
    const auto size = TextBlock(fonts, lines, formats, fontScale).getSize();
    // The capture copies what the references refer to, so the closure doesn't depend on the
    // caller's lines and formats staying alive. The view is not captured.
    return std::make_shared<label::DeferredImage>(
        size, [=] { return TextBlock(fonts, lines, formats, fontScale).toImage(); });
}

/// Each line laid out now, to know its size, and drawn from the glyphs whenever its pixels are
/// asked for.
std::vector<label::PointTextStyleLineResult> deferTextLines(
    const view::IRenderView& view, const TextLines& lines,
    const std::vector<font::TextFormat>& formats, float fontScale) {
    const auto& fonts = fontsOf(view);
    font::TextField field(fonts);
    std::vector<label::PointTextStyleLineResult> results;
    results.reserve(lines.size());
    for (const label::TextLine& line : lines) {
        const font::TextFormat& format = formatOf(formats, line);
        const auto size = setUp(field, line, format, fontScale);
        // Captures copies, and makes a field of its own, because the outer one is set up for other
        // lines and is gone by the time the pixels may be wanted.
        auto draw = [fonts, line, format, fontScale] {
            font::TextField field(fonts);
            auto image = MakeTransparentImage(setUp(field, line, format, fontScale));
            field.drawBitmap(*image, {0, 0}, kMaxLineWidth);
            return image;
        };
        results.push_back(
            {.lineSpacing = format.lineSpace,
             .textImage = std::make_shared<label::DeferredImage>(size, std::move(draw))});
    }
    return results;
}

}  // namespace

std::shared_ptr<label::IPointLabel> PointLabelBuilder::BuildLabel(
    const view::IRenderView& view, const label::PointLabelData& data,
    const style::LabelStyleData& style) {
    auto label = MakeLabel(view, data);
    // With OnDemand the text is only laid out here, so building a label costs no glyph drawing.
    label->bindStyleResult(MakeLabelStyle(view, data.text, style, TextPixels::OnDemand),
                           {.icon = true, .text = true});
    return label;
}

std::shared_ptr<label::IPointLabel> PointLabelBuilder::MakeLabel(
    const view::IRenderView& view, const label::PointLabelData& data) {
    auto label = std::make_shared<label::PointLabel>(view);
    // The position carries four values: x and y place the label, z is its height and w the height
    // of the terrain.
    label->setPosition({data.position.x, data.position.y});
    label->setHeight(static_cast<float>(data.position.z));
    label->setTerrainHeight(static_cast<float>(data.position.w));
    label->setData(data.label);
    label->getIcon().getTransform().setData(data.icon.transform);
    label->getText().getTransform().setData(data.text.transform);
    return label;
}

label::PointLabelStyleResult PointLabelBuilder::MakeLabelStyle(const view::IRenderView& view,
                                                               const label::PointTextData& text,
                                                               const style::LabelStyleData& style,
                                                               TextPixels pixels) {
    const label::ILabelManager& manager = *view.getGeometryManager()->getLabelManager();
    // Both are needed. Lines without a format would make formatOf throw, so here such a text is
    // left out and the icon, if there is one, is shown alone.
    const bool hasText = !text.lines.empty() && !style.text.formats.empty();

    // Starts as a label with nothing to show. Text without an icon sits in the icon's place, so it
    // takes the icon's transition, and the text's own transition applies only when the style has
    // an icon.
    label::PointLabelStyleResult result{
        .image = nullImage(),
        .iconTransition =
            manager.getIconTransition(style.icon || hasText ? style.iconTransition : kNoTransition),
        .textTransition =
            manager.getTextTransition(style.icon ? style.text.transition : kNoTransition),
        .padding = style.padding,
        .scale = style.scale};

    if (style.icon) {
        result.image = style.icon;
        result.origin = style.iconAnchor;
        if (hasText) {
            result.textLines =
                pixels == TextPixels::Drawn
                    ? MakeTextImages(view, text.lines, style, manager.getFontScale())
                    : deferTextLines(view, text.lines, style.text.formats, manager.getFontScale());
            // Layouts are passed on only when there is both an icon and text to arrange around it.
            result.layouts = style.text.layouts;
        }
    } else if (hasText) {
        result.textImage =
            deferTextImage(view, text.lines, style.text.formats, manager.getFontScale());
        if (pixels == TextPixels::Drawn) {
            result.image = result.textImage->get();
        } else {
            // Null replaces the placeholder pixel, so a result whose text is still to be drawn
            // differs from one with nothing to show.
            result.image = nullptr;
        }
    }
    return result;
}

std::vector<label::PointTextStyleLineResult> PointLabelBuilder::MakeTextImages(
    const view::IRenderView& view, const TextLines& lines, const style::LabelStyleData& style,
    float fontScale) {
    const auto& formats = style.text.formats;
    font::TextField field(view.getGeometryManager()->getFontManager());

    std::vector<label::PointTextStyleLineResult> results;
    results.reserve(lines.size());
    for (const label::TextLine& line : lines) {
        const auto& format = formatOf(formats, line);
        // One field serves all lines, so each must be drawn before the next is set up.
        auto image = MakeTransparentImage(setUp(field, line, format, fontScale));
        field.drawBitmap(*image, {0, 0}, kMaxLineWidth);
        results.push_back({std::move(image), format.lineSpace});
    }
    return results;
}

std::shared_ptr<ImageData> PointLabelBuilder::MakeTextImage(const view::IRenderView& view,
                                                            const TextLines& lines,
                                                            const style::LabelStyleData& style,
                                                            float fontScale) {
    return TextBlock(fontsOf(view), lines, style.text.formats, fontScale).toImage();
}

std::shared_ptr<ImageData> PointLabelBuilder::MakeBadgeTextImages(
    const view::IRenderView& view, const std::shared_ptr<ImageData>& background,
    const TextLines& lines, const std::vector<font::TextFormat>& formats, float fontScale) {
    // The placeholder is static, so the reference stays valid without a background.
    const ImageData& plate = background ? *background : *nullImage();
    TextBlock text(fontsOf(view), lines, formats, fontScale);
    // Takes the larger of the two on each side, so neither is cut off. A 60 by 20 plate and a 40
    // by 30 text give 60 by 30, with the plate at (0, 5) and the text at (10, 0).
    const ImageData::Size size(std::max(plate.getWidth(), text.getSize().width),
                               std::max(plate.getHeight(), text.getSize().height));

    auto badge = MakeTransparentImage(size);
    badge->fillBitmap(plate, centered(plate.getSize(), size));

    // An outline is drawn behind what is already there, so the background would hide it.
    const ImageData::Point corner = centered(text.getSize(), size);
    // A stroked text is finished in an image of its own first, where its outlines have no
    // background to fall behind, and then laid over the plate.
    if (text.isStroked()) {
        badge->overlayBitmap(*text.toImage(), corner);
    } else {
        // Only the top is passed, since draw centres each line across the badge's full width
        // itself.
        text.draw(*badge, corner.y);
    }
    return badge;
}

}  // namespace zarvo::geometry::builder
