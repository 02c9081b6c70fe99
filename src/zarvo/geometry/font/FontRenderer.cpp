/*
 * Turns text into glyphs with metrics, either a whole line cut to a maximum width with an ellipsis
 * or a single character with its marks, and hands finished lines to the painting functions. A
 * context and a font must be set before glyphs can be found. Rendering works on a copy of the face
 * taken under _lock, so a change of font meanwhile does not affect a call in progress. LineLayout
 * does the line setting and also measures the ellipsis whose width renderTextGlyphs then reserves.
 * _lock guards the face, the ellipsis widths and the vertical limits.
 */
#include "zarvo/geometry/font/FontRenderer.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "zarvo/common/Log.h"
#include "zarvo/geometry/font/FtCacheContext.h"
#include "zarvo/geometry/font/GlyphPainter.h"
#include "zarvo/math/Scalar.h"

namespace zarvo::geometry::font {
namespace {

using common::kCoreTag;
using Face = FontRenderer::Face;
using Pixels = std::int64_t;

constexpr std::u32string_view kEllipsis = U"...";
constexpr char32_t kReplacement = U'?';
/// How many glyphs may stand in the room that is kept for the ellipsis.
constexpr std::size_t kMaxGlyphsOnEllipsisSpace = 40;
// Wider lines are only reported in the log, not cut.
constexpr int kUsualMaxWidth = 512;

std::shared_ptr<const Glyph> glyphAt(const Face& face, std::uint32_t index,
                                     const RenderGlyphOption& option) {
    // FreeType uses index 0 for a missing glyph, and indexOf also returns 0 when there is no
    // context, so this test also keeps the null context from being used below.
    if (index == 0) return nullptr;
    // Size gives the height, and the aspect ratio stretches the width: size 20 with ratio 1.5 asks
    // for 30 by 20.
    const FtGlyphScaleInfo scale{
        .width = math::saturatingCast<int>(option.aspectRatio * static_cast<float>(option.size)),
        .height = option.size,
        .stroke = std::max(option.stroke, 0)};
    return face.context->lookupGlyphInCache(face.name, scale, index);
}

std::uint32_t indexOf(const Face& face, char32_t character) {
    return face.context ? face.context->lookupCharIndexInCache(face.name, character) : 0;
}

std::shared_ptr<const Glyph> glyphOrReplacement(const Face& face, char32_t character,
                                                const RenderGlyphOption& option) {
    const auto index = indexOf(face, character);
    // A character the font lacks becomes a question mark; the result is null if that has no glyph
    // either.
    return glyphAt(face, index != 0 ? index : indexOf(face, kReplacement), option);
}

/// Sets one line. Glyphs that end in the last `reserve` pixels wait until it is known whether the
/// rest of the text fits; if not, the ellipsis takes their place.
class LineLayout {
public:
    // Face and option are kept as references, so both must outlive the layout.
    LineLayout(const Face& face, const RenderGlyphOption& option, Pixels reserve)
        : _face(face),
          _option(option),
          _reserve(reserve),
          _maxWidth(option.maxWidth == kUnlimitedWidth ? std::numeric_limits<Pixels>::max()
                                                       : option.maxWidth) {}

    // Callable on a temporary only, because _finish moves the line out and leaves nothing for a
    // second run.
    TextGlyphsInfo run(std::u32string_view text) && {
        // With a maximum of 100 and a reserve of 20 the limit is 80. A glyph ending at 80 is
        // placed at once, one ending at 90 waits, and one ending at 101 drops the waiting ones and
        // brings in the ellipsis.
        const Pixels limit = std::max<Pixels>(_maxWidth - _reserve, 1);
        // With stroke 1, character space 2 and two glyphs of advance 10, the pen starts at 2, the
        // glyphs end at 12 and 24, and the line is 24 wide.
        Pixels pen = 2 * Pixels{std::max(_option.stroke, 0)};
        Pixels settledEnd = pen;
        Pixels width = 0;
        std::vector<std::shared_ptr<const Glyph>> waiting;

        std::shared_ptr<const Glyph> base;
        for (const char32_t character : text) {
            if (IsDefaultIgnorable(character)) continue;
            auto glyph = IsCombiningMark(character) ? _markOver(base.get(), character)
                                                    : glyphOrReplacement(_face, character, _option);
            if (!glyph) continue;
            // Marks do not become the base, so several in a row are all placed over the same
            // letter.
            if (!IsCombiningMark(character)) base = glyph;
            _measure(*glyph);

            const Pixels end = pen + glyph->advance;
            if (end > _maxWidth) {
                _appendEllipsis();
                return _finish(settledEnd + _reserve);
            }
            if (end <= limit) {
                // The step runs from the end of the previous glyph, so it includes the space
                // between them: 10 and then 12 in the example above.
                _append(std::move(glyph), end - std::exchange(settledEnd, end));
            } else if (waiting.size() < kMaxGlyphsOnEllipsisSpace) {
                waiting.push_back(std::move(glyph));
            } else {
                common::log2Error(kCoreTag,
                                  "-----------idxGlyphsOnEllipseSpace > maxGlyphsOnEllipseSpace");
            }
            width = end;
            pen = end + _option.characterSpace;
        }
        for (auto& glyph : waiting)
            _append(std::move(glyph), 0);
        return _finish(width);
    }

private:
    /// A mark the font has, over the glyph before it, or on its own at the start.
    std::shared_ptr<const Glyph> _markOver(const Glyph* base, char32_t mark) const {
        const auto glyph = glyphAt(_face, indexOf(_face, mark), _option);
        if (!glyph || !base) return glyph;
        return std::make_shared<const Glyph>(PlaceMarkOver(*base, *glyph, _option.characterSpace));
    }

    void _measure(const Glyph& glyph) {
        const GlyphBitmap& ink = glyph.outer();
        // Both bounds start at 0, so the box always touches the baseline. Ink with top 12 and 15
        // rows gives a bottom of -3 and a height of 15.
        _top = std::max(_top, ink.top);
        _bottom = std::min(_bottom, ink.top - ink.rows);
    }

    void _append(std::shared_ptr<const Glyph> glyph, Pixels advance) {
        _line.glyphs.push_back(std::move(glyph));
        // Steps are stored in 16 bits, so only values from 0 to 65535 are kept whole.
        _line.advances.push_back(static_cast<std::uint16_t>(advance));
    }

    void _appendEllipsis() {
        for (const char32_t character : kEllipsis) {
            const auto glyph = glyphAt(_face, indexOf(_face, character), _option);
            if (!glyph) return;
            _measure(*glyph);
            _append(glyph, glyph->advance);
        }
    }

    TextGlyphsInfo _finish(Pixels width) {
        if (width > kUsualMaxWidth) common::log2Warn(kCoreTag, "result.width > 512");
        // The sum is kept in 64 bits until here and is clamped before it is narrowed to the int of
        // the rectangle.
        width = std::clamp<Pixels>(width, 0, std::numeric_limits<int>::max());
        _line.rect = {0, _bottom, static_cast<int>(width), _top - _bottom};
        return std::move(_line);
    }

    const Face& _face;
    const RenderGlyphOption& _option;
    const Pixels _reserve;
    const Pixels _maxWidth;
    TextGlyphsInfo _line;
    int _top = 0;
    int _bottom = 0;
};

int wholeAspectRatio(const RenderGlyphOption& option) {
    // Serves the log messages, whose format prints the ratio as an integer.
    return math::saturatingCast<int>(option.aspectRatio);
}

}  // namespace

void FontRenderer::setFtCacheContext(std::shared_ptr<FtCacheContext> context) {
    const std::scoped_lock lock(_lock);
    _face.context = std::move(context);
    // The stored widths were measured with the former context and may not fit the next one.
    _ellipsisWidths.clear();
}

void FontRenderer::release() {
    _loaded = false;
    setFtCacheContext(nullptr);
}

bool FontRenderer::loadFontFromMemory(const std::string& name,
                                      std::shared_ptr<const base::container::ByteArray> bytes) {
    const auto context = _getFace().context;
    // Runs on a copy of the context pointer with _lock free; the name is entered only on success,
    // so a failed load leaves the previous one in place.
    const bool loaded = context && context->lookupFaceInCache(name, std::move(bytes));

    const std::scoped_lock lock(_lock);
    if (loaded) {
        _face.name = name;
        _ellipsisWidths.clear();
    }
    return _loaded = loaded;
}

int FontRenderer::getFaceMaxAscender() const {
    const std::scoped_lock lock(_lock);
    // Holds the limits of the glyph rendered last, so it follows the size of the latest call and
    // has no measured value before the first.
    return _limits.maxAscender;
}

int FontRenderer::getFaceMinDescender() const {
    const std::scoped_lock lock(_lock);
    return _limits.minDescender;
}

TextGlyphsInfo FontRenderer::renderTextGlyphs(std::wstring_view text,
                                              const RenderGlyphOption& option) {
    const Face face = _getFace();
    const bool limited = option.maxWidth != kUnlimitedWidth;
    // With no stroke, a character space of 1 and dots of advance 4, the ellipsis measures 4 + 1 +
    // 4 + 1 + 4 = 14 and the reserve is 15. A negative space cannot push it below 0.
    const Pixels reserve =
        limited ? std::max<Pixels>(option.characterSpace + _getEllipseInfo(face, option), 0) : 0;
    // Without this, no pixel would be left for text before the ellipsis; the caller gets an empty
    // line instead.
    if (limited && option.maxWidth <= reserve) {
        common::log2Error(kCoreTag, "max width is too short to render glyphs, %d, %d, %d, %d",
                          option.size, option.characterSpace, option.stroke,
                          wholeAspectRatio(option));
        return {};
    }

    auto line = LineLayout(face, option, reserve).run(ToCodePoints(text));
    if (limited && line.rect.width > option.maxWidth) {
        common::log2Error(kCoreTag, "error occured while making ellipse glyphs, %d, %d, %d, %d",
                          option.size, option.characterSpace, option.stroke,
                          wholeAspectRatio(option));
    }
    // An empty line leaves the earlier limits untouched.
    if (!line.glyphs.empty()) _setLimits(line.glyphs.back()->limits);
    return line;
}

std::optional<GlyphInfo> FontRenderer::renderCharGlyph(char32_t character,
                                                       const RenderGlyphOption& option,
                                                       std::u32string_view marks) {
    if (IsDefaultIgnorable(character)) return std::nullopt;
    const Face face = _getFace();
    auto glyph = glyphOrReplacement(face, character, option);
    if (!glyph) return std::nullopt;
    for (const char32_t mark : marks) {
        const auto ink =
            IsDefaultIgnorable(mark) ? nullptr : glyphAt(face, indexOf(face, mark), option);
        // Marks that the font lacks are left out rather than replaced by a question mark. A new
        // glyph is built each time, since the cached one is shared and const.
        if (ink) glyph = std::make_shared<const Glyph>(WithMark(*glyph, *ink));
    }
    _setLimits(glyph->limits);

    const auto [ascender, descender] = glyph->limits;
    const GlyphBitmap& ink = glyph->outer();
    const int strokeRows = ink.rows - glyph->fill.rows;
    const int left = ink.left + (glyph->stroke ? option.stroke : 0);
    // With ascender 16, descender -4, 10 rows of fill and 12 of outline, strokeRows is 2. The cell
    // then starts at -6 and is 22 high, so its top stays at 16 and the extra rows lie at the
    // bottom.
    GlyphInfo info{
        .glyph = glyph,
        .cell = {0, descender - strokeRows, left + ink.width, ascender + strokeRows - descender},
        .rows = ink.rows,
        .left = left,
        .top = glyph->fill.top};
    // A cell ends with its ink, and a space has none: it is widened by half a glyph's width, as
    // wide as an int holds, and not at all for a width that is no number or below 0.
    if (character == U' ') {
        // At size 20 and ratio 1 a space with no ink gets a cell 10 wide.
        const auto half =
            math::saturatingCast<int>(option.aspectRatio * static_cast<float>(option.size) * 0.5f);
        info.cell.width =
            math::saturatingCast<int>(std::int64_t{info.cell.width} + std::max(half, 0));
    }
    return info;
}

void FontRenderer::glyphToBitmap(image::ImageData& image, Point origin, const TextGlyphsInfo& line,
                                 const RenderBitmapOption& option) const {
    // Painting needs only the line, which owns its glyphs, so it takes no lock and still works
    // after release.
    PaintLine(image, origin, line, option);
}

void FontRenderer::glyphToBitmapWithStroke(image::ImageData& image, Point origin,
                                           const TextGlyphsInfo& line,
                                           const RenderBitmapOption& option) const {
    PaintOutlinedLine(image, origin, line, option);
}

std::int64_t FontRenderer::_getEllipseInfo(const Face& face, const RenderGlyphOption& option) {
    // The maximum width is not part of the key, because the ellipsis is measured without one.
    const EllipsisKey key{option.size, option.characterSpace, option.aspectRatio, option.stroke};
    {
        const std::scoped_lock lock(_lock);
        if (const auto known = _ellipsisWidths.find(key); known != _ellipsisWidths.end()) {
            return known->second;
        }
    }
    RenderGlyphOption unlimited = option;
    unlimited.maxWidth = kUnlimitedWidth;
    // Measured with _lock free, since the layout calls into the context. Two threads may both
    // measure the same key, which costs time but gives the same width. The reserve of 0 is what
    // keeps an ellipsis from needing room for another.
    const Pixels width = LineLayout(face, unlimited, 0).run(kEllipsis).rect.width;

    const std::scoped_lock lock(_lock);
    // A font that came meanwhile has widths of its own.
    if (_face.name == face.name && _face.context == face.context) _ellipsisWidths[key] = width;
    return width;
}

FontRenderer::Face FontRenderer::_getFace() const {
    const std::scoped_lock lock(_lock);
    // The copy shares ownership of the context, which therefore lives at least until the caller is
    // done with it.
    return _face;
}

void FontRenderer::_setLimits(const FaceVerticalLimits& limits) {
    const std::scoped_lock lock(_lock);
    _limits = limits;
}

}  // namespace zarvo::geometry::font
