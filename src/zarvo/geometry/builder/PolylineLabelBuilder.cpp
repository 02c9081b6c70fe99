#include "zarvo/geometry/builder/PolylineLabelBuilder.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zarvo/common/StringUtils.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/font/IFontManager.h"
#include "zarvo/geometry/font/IFontRenderer.h"
#include "zarvo/geometry/label/ILabelManager.h"
#include "zarvo/geometry/label/drawing/LabelAtlas.h"
#include "zarvo/geometry/label/polyline/PolylineLabel.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/math/Scalar.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::geometry::builder {
namespace {

using image::ImageData;
using label::PolylineLabelChunkData;
using label::PolylineLabelStyleResult;
using style::TransitionType;

constexpr std::u32string_view kReverseCharacters = U"()!?~:;&<>-{}[]/'\"←→ ";
/// Free pixels around the contents of a strip, beside the text's own padding.
constexpr int kBorder = 2;
/// Free pixels below each stacked glyph.
constexpr int kStackGap = 1;
/// More padding than this would make a strip that no atlas holds.
constexpr std::uint32_t kMaxPadding = 4096;

struct StripGlyph : font::GlyphInfo {
    bool turned = false;

    /// The height of its cell in the vertical strip.
    [[nodiscard]] int step() const { return (turned ? cell.width : rows) + kStackGap; }
};

std::shared_ptr<ImageData> makeStrip(const ImageData::Size& size) {
    auto strip = std::make_shared<ImageData>(size, image::PixelFormat::RGBA);
    strip->fillColor(image::Color::Transparent());
    return strip;
}

/// The cell that starts at `corner`.
PolylineLabelChunkData cellAt(const Vector2f& corner, const Vector2f& halfSize) {
    return {.halfSize = halfSize,
            .center = corner + halfSize,
            .radius = std::max(halfSize.x, halfSize.y)};
}

/// One transparent cell, whose image all labels without a text and an icon share.
PolylineLabelStyleResult makeNullResult() {
    constexpr int kHalfSize = 2;
    static const auto image = [] {
        auto pixels = makeStrip({2 * kHalfSize, 2 * kHalfSize});
        return std::make_shared<label::DeferredImage>(pixels->getSize(),
                                                      [pixels] { return pixels; });
    }();
    return {.image = image, .hChunks = {cellAt({}, Vector2f::Splat(kHalfSize))}};
}

/// What a label's strips are drawn from. The strips keep it until their pixels are asked for.
struct StripSource {
    /// Null for a style without a text format.
    std::shared_ptr<font::IFontRenderer> font;
    std::string text;
    font::TextFormat format;
    float fontScale = 1.0f;
    std::shared_ptr<ImageData> icon;
};

/// Which strips a layout draws besides laying them out.
enum class StripPixels { None, Horizontal, Both };

/// Those of the text's characters that the font can render. A strip that passes an atlas's side is
/// never drawn, so the glyphs stop once both strips would.
std::vector<StripGlyph> renderGlyphs(font::IFontRenderer& font, std::string_view text,
                                     const font::TextFormat& format, float fontScale) {
    const font::RenderGlyphOption option{
        .size = math::saturatingCast<int>(format.aspectRatio *
                                          (fontScale * static_cast<float>(format.size))),
        .stroke = static_cast<int>(format.stroke)};

    std::vector<StripGlyph> glyphs;
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    const auto characters = font::ToCodePoints(common::StringUtils::Utf8ToUtf16(text));
    for (auto at = characters.begin(); at != characters.end();) {
        if (width > label::LabelAtlas::kSide && height > label::LabelAtlas::kSide) break;
        // A character and the marks over it take one cell.
        const char32_t character = *at;
        const auto marks = std::find_if_not(std::next(at), characters.end(), font::IsCombiningMark);
        auto glyph = font.renderCharGlyph(character, option, {std::next(at), marks});
        at = marks;
        if (!glyph) continue;
        // Ink to the left of the pen, like the tail of a "j", must not end up in a neighbour's
        // cell.
        if (glyph->left < 0) glyph->cell.width -= std::exchange(glyph->left, 0);
        glyphs.push_back({std::move(*glyph), PolylineLabelBuilder::IsReverse(character)});
        width += static_cast<std::uint32_t>(glyphs.back().cell.width);
        height += static_cast<std::uint32_t>(glyphs.back().step());
    }
    return glyphs;
}

/// Lays out the two strips of a style result, and draws those asked for. A glyph is drawn once,
/// into the horizontal strip, and copied from there into the vertical one. A strip that no atlas
/// holds is never drawn, so neither its pixels nor its cells are kept, and the label is not placed
/// in its direction.
class StripWriter {
public:
    /// Makes room for the icon, which may be null, and for the glyphs.
    StripWriter(const ImageData* icon, const std::vector<StripGlyph>& glyphs, int margin,
                StripPixels pixels)
        : _margin(margin), _x(margin), _y(margin) {
        auto& size = _result.size;
        auto& vSize = _result.vSize;
        if (icon) size = vSize = icon->getSize() + ImageData::Size(2 * kBorder, 2 * kBorder);
        for (const StripGlyph& glyph : glyphs) {
            const auto& cell = glyph.cell;
            size.width += cell.width;
            size.height = std::max<unsigned>(size.height, cell.height + 2 * margin);
            vSize.width = std::max<unsigned>(vSize.width,
                                             glyph.turned ? cell.height : cell.width + 2 * margin);
            vSize.height += glyph.step();
        }
        if (!glyphs.empty()) {
            size.width += 2 * margin;
            vSize.height += 2 * margin;
        }
        _holdsH = label::LabelAtlas::CanHold(size);
        _holdsV = label::LabelAtlas::CanHold(vSize);
        // The vertical strip is copied from the horizontal one.
        if (pixels != StripPixels::None && (_holdsH || _holdsV)) _image = makeStrip(size);
        if (pixels == StripPixels::Both && _holdsV) _vImage = makeStrip(vSize);
    }

    /// Lays out the strips of `source`, and draws those asked for, as each time before.
    static StripWriter LayOut(const StripSource& source, StripPixels pixels);

    void addIcon(const ImageData& icon) {
        const auto [x, y, width, height] = icon.getBounds();
        if (_image) _image->fillBitmap(icon, {_x, (_height() - height) / 2});
        if (_vImage) _vImage->fillBitmap(icon, {(_columnWidth() - width) / 2, _y});
        _addCells(width, height, 0, 0);
        _x += _margin;
        _y += _margin;
    }

    void addGlyph(const StripGlyph& glyph, const font::IFontRenderer& font,
                  const font::RenderBitmapOption& option) {
        const auto& cell = glyph.cell;
        if (!_image) {
            _addCells(cell.width, glyph.step(), glyph.left + option.stroke, option.stroke);
            return;
        }
        const ImageData::Point pen(_x, (_height() - cell.height) / 2);
        const font::TextGlyphsInfo alone{.glyphs = {glyph.glyph}, .rect = cell};
        ImageData& strip = *_image;
        if (option.stroke > 0) {
            font.glyphToBitmapWithStroke(strip, pen, alone, option);
        } else {
            const int overhang = glyph.left - glyph.glyph->fill.left;
            font.glyphToBitmap(strip, {pen.x + overhang, pen.y}, alone, option);
        }

        if (_vImage && glyph.turned) {
            _vImage->fillBitmapReverseWH(strip, {pen.x, pen.y, glyph.step(), cell.height},
                                         _inColumn(cell.height));
        } else if (_vImage) {
            const int inkTop = pen.y + cell.height + cell.y - (glyph.top + option.stroke);
            _vImage->fillBitmap(strip, {pen.x, inkTop, cell.width, glyph.rows},
                                _inColumn(cell.width));
        }
        _addCells(cell.width, glyph.step(), glyph.left + option.stroke, option.stroke);
    }

    [[nodiscard]] bool isEmpty() const { return _empty; }
    /// The strips drawn, each null unless it was asked for and an atlas holds it.
    [[nodiscard]] std::shared_ptr<ImageData> image() const { return _holdsH ? _image : nullptr; }
    [[nodiscard]] const std::shared_ptr<ImageData>& vImage() const { return _vImage; }

    /// The layout, with a strip for each direction that an atlas holds, drawn from `source` when
    /// its pixels are asked for.
    PolylineLabelStyleResult finish(const std::shared_ptr<const StripSource>& source) && {
        if (_holdsH) {
            _result.image = std::make_shared<label::DeferredImage>(_result.size, [source] {
                return LayOut(*source, StripPixels::Horizontal).image();
            });
        }
        if (_holdsV) {
            _result.vImage = std::make_shared<label::DeferredImage>(
                _result.vSize, [source] { return LayOut(*source, StripPixels::Both).vImage(); });
        }
        if (!_holdsH) {
            _result.hChunks.clear();
            _result.hOverlapSum = 0;
        }
        if (!_holdsV) {
            _result.vChunks.clear();
            _result.vOverlapSum = 0;
        }
        return std::move(_result);
    }

private:
    int _height() const { return static_cast<int>(_result.size.height); }
    int _columnWidth() const { return static_cast<int>(_result.vSize.width); }

    /// Where the next cell of the vertical strip starts, for contents of that width.
    ImageData::Point _inColumn(int width) const {
        return {static_cast<int>(_columnWidth() / 2 - 0.5 * width), _y};
    }

    /// Records the next cell of each strip, and moves on past it.
    void _addCells(int width, int step, int hOverlap, int vOverlap) {
        auto horizontal = cellAt(Vector2f(_x, 0), Vector2f(width * 0.5f, _height() / 2));
        _result.hOverlapSum += horizontal.hOverlap = static_cast<float>(hOverlap);
        _result.hChunks.push_back(horizontal);
        _x += width;

        auto vertical = cellAt(Vector2f(0, _y), Vector2f(_columnWidth() / 2, step * 0.5f));
        _result.vOverlapSum += vertical.vOverlap = static_cast<float>(vOverlap);
        _result.vChunks.push_back(vertical);
        _y += step;
    }

    const int _margin;
    bool _empty = true;
    std::shared_ptr<ImageData> _image;
    std::shared_ptr<ImageData> _vImage;
    /// Whether an atlas holds the horizontal and the vertical strip.
    bool _holdsH = true;
    bool _holdsV = true;
    /// The pens of the horizontal and the vertical strip.
    int _x;
    int _y;
    PolylineLabelStyleResult _result;
};

StripWriter StripWriter::LayOut(const StripSource& source, StripPixels pixels) {
    const auto glyphs =
        source.font ? renderGlyphs(*source.font, source.text, source.format, source.fontScale)
                    : std::vector<StripGlyph>();
    const auto padding = glyphs.empty() ? 0 : std::min(source.format.padding, kMaxPadding);
    StripWriter writer(source.icon.get(), glyphs, static_cast<int>(padding) + kBorder, pixels);
    writer._empty = glyphs.empty();
    if (source.icon) writer.addIcon(*source.icon);

    const font::RenderBitmapOption option{
        .color = source.format.color,
        .strokeColor = source.format.strokeColor,
        .stroke = std::max(static_cast<int>(source.format.stroke), 0)};
    for (const StripGlyph& glyph : glyphs)
        writer.addGlyph(glyph, *source.font, option);
    return writer;
}

/// Lays the strips out without drawing them: a road's name is drawn only once an atlas takes it.
PolylineLabelStyleResult renderStrips(const IGeometryManager& geometry, std::string_view text,
                                      const style::LabelStyleData& style) {
    const bool hasFormat = !style.text.formats.empty();
    const auto source = std::make_shared<const StripSource>(StripSource{
        .font = hasFormat ? geometry.getFontManager()->getFont("") : nullptr,
        .text = std::string(text),
        .format = hasFormat ? style.text.formats.front() : font::TextFormat{},
        .fontScale = geometry.getLabelManager()->getFontScale(),
        .icon = style.icon,
    });
    StripWriter writer = StripWriter::LayOut(*source, StripPixels::None);
    if (writer.isEmpty() && !source->icon) return makeNullResult();
    return std::move(writer).finish(source);
}

}  // namespace

std::shared_ptr<label::IPolylineLabel> PolylineLabelBuilder::BuildLabel(
    const view::IRenderView& view, const label::PolylineLabelData& data,
    const style::LabelStyleData& style) {
    auto label = MakeLabel(view, data);
    label->bindStyleResult(MakeLabelStyle(view, data.text, style));
    return label;
}

std::shared_ptr<label::IPolylineLabel> PolylineLabelBuilder::MakeLabel(
    const view::IRenderView& view, const label::PolylineLabelData& data) {
    auto label = std::make_shared<label::PolylineLabel>(view);
    label->makeLine(data.line);
    label->setData(data.label);
    return label;
}

PolylineLabelStyleResult PolylineLabelBuilder::MakeLabelStyle(const view::IRenderView& view,
                                                              const label::PolylineTextData& text,
                                                              const style::LabelStyleData& style) {
    const auto& geometry = view.getGeometryManager();
    PolylineLabelStyleResult result = renderStrips(*geometry, text.text, style);
    result.scale = style.scale;

    // Only the shared cell of a label with nothing to show has no vertical strip's size.
    const auto type = result.vSize.height > 0 ? TransitionType::Fade : TransitionType::None;
    result.iconTransition = geometry->getLabelManager()->getIconTransition({type, type});
    result.textTransition = geometry->getLabelManager()->getTextTransition({type, type});
    return result;
}

bool PolylineLabelBuilder::IsReverse(char32_t character) {
    return kReverseCharacters.find(character) != std::u32string_view::npos;
}

}  // namespace zarvo::geometry::builder
