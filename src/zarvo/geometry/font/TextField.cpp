/*
 * Keeps one line of text with its format and lays it out only when it is measured or drawn.
 * Setters that affect the layout raise `_needsLayout`, and the next measure or draw has the held
 * renderer fill `_line`. A draw that follows a measure reuses that layout, even if its `maxWidth`
 * differs.
 */
#include "zarvo/geometry/font/TextField.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "zarvo/common/Log.h"
#include "zarvo/common/StringUtils.h"
#include "zarvo/geometry/font/IFontManager.h"

namespace zarvo::geometry::font {

TextField::TextField(std::shared_ptr<IFontManager> fontManager)
    : _fontManager(std::move(fontManager)) {}

TextField::TextField(const TextField& other) : TextField(other._fontManager) {
    *this = other;
}

TextField& TextField::operator=(const TextField& other) {
    if (this == &other) return *this;
    _text = other._text;
    // Going through `_editLayout` raises the flag, which is why `_line` need not be copied.
    _editLayout() = other._format;
    _renderer = other._renderer;
    return *this;
}

void TextField::setText(std::string_view utf8) {
    setText(common::StringUtils::Utf8ToUtf16(utf8));
}

void TextField::setText(std::wstring text) {
    _text = std::move(text);
    _needsLayout = true;
}

void TextField::setTextFormat(const TextFormat& format) {
    _format = format;
    // Also raises `_needsLayout`, which the plain assignment above does not.
    setFont(format.fontName);
}

void TextField::setFont(const std::string& name) {
    _editLayout().fontName = name;
    try {
        // If this throws, the previous renderer stays in use although `fontName` already holds the
        // new name.
        if (_fontManager) _renderer = _fontManager->getFont(name);
    } catch (const std::exception& error) {
        common::log2Info(common::kCoreTag, "%s", error.what());
    }
}

void TextField::setStroke(std::uint32_t pixels) {
    _editLayout().stroke = std::min(pixels, kMaxStroke);
}

void TextField::setPadding(std::uint32_t pixels) {
    _editLayout().padding = std::max(pixels, kMinPadding);
}

TextField::Size TextField::getPixelSize(int maxWidth) {
    if (_needsLayout) _doFontRender(maxWidth);
    return {_line.rect.width + 2 * _format.padding, _line.rect.height + 2 * _format.padding};
}

void TextField::drawBitmap(image::ImageData& image, Point point, int maxWidth) {
    if (_needsLayout) _doFontRender(maxWidth);
    // The width limit is not stored with the line, so the next use must lay out again with its
    // own.
    _needsLayout = true;
    if (!_renderer) return;

    // The sum is unsigned and wraps for a negative `point`; the cast brings it back: x -10 with
    // padding 3 gives -7.
    const Point origin(static_cast<int>(point.x + _format.padding),
                       static_cast<int>(point.y + _format.padding));
    const RenderBitmapOption option{.characterSpace = static_cast<int>(_format.characterSpace),
                                    .color = _format.color,
                                    .strokeColor = _format.strokeColor,
                                    .stroke = static_cast<int>(_format.stroke)};
    if (option.stroke > 0) {
        _renderer->glyphToBitmapWithStroke(image, origin, _line, option);
    } else {
        _renderer->glyphToBitmap(image, origin, _line, option);
    }
}

void TextField::_doFontRender(int maxWidth) {
    _needsLayout = false;
    RenderGlyphOption option{.size = static_cast<int>(_format.size),
                             .characterSpace = static_cast<int>(_format.characterSpace),
                             .aspectRatio = _format.aspectRatio,
                             .stroke = static_cast<int>(_format.stroke)};
    if (maxWidth != kUnlimitedWidth) {
        const auto room = maxWidth - 2 * std::int64_t{_format.padding};
        // A negative room must not get through, as -1 means unlimited: `maxWidth` 5 with padding 3
        // leaves 5 - 6 = -1, which becomes 0.
        option.maxWidth = room > 0 ? static_cast<int>(room) : 0;
    }
    _line = _renderer ? _renderer->renderTextGlyphs(_text, option) : TextGlyphsInfo{};
}

}  // namespace zarvo::geometry::font
