/*
 * Draws text into bitmaps and shows each bitmap as one quad. A label holds a single text field
 * with one format, while a box splits its text into lines, and lines into segments of one format
 * each. Setters only mark the bitmap dirty; the bitmap pass then measures the text, updates the
 * content and layout sizes and draws. The vertex pass builds its quad from that content size, so
 * it relies on the bitmap pass having run first.
 */
#include "zarvo/gui/component/Texts.h"

#include <algorithm>
#include <limits>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/common/StringUtils.h"
#include "zarvo/geometry/font/TextField.h"
#include "zarvo/geometry/serialization/PrimitiveData.h"
#include "zarvo/gui/GuiBase.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/math/Scalar.h"

namespace zarvo::app::api::gui::component {

namespace {

using geometry::font::TextField;
using geometry::font::TextFormat;
using geometry::serialization::PrimitiveData;

constexpr std::uint32_t kLabelSize = 14;
const image::Color kLabelColor{0x333333FF};
constexpr std::uint32_t kBoxSize = 24;
const image::Color kBoxColor{0x242432FF};

// Gives null when there is no owner or no engine; the text fields are then created with a null
// font manager.
std::shared_ptr<geometry::font::IFontManager> fontManagerOf(const GuiBase* owner) {
    if (!owner || !owner->getEngine()) return nullptr;
    return owner->getEngine()->getFontManager();
}

// Negative values and NaN fail the comparison and become 0, so neither reaches the conversion to
// unsigned.
unsigned int whole(float value) {
    return value > 0.0F ? math::saturatingCast<unsigned int>(value) : 0U;
}

}  // namespace

TextLabel::TextLabel(GuiBase* owner, std::string id) : GuiComponentBase(owner, std::move(id)) {
    _name = "TextLabel";
    _rectCount = 1;
    _alignment = {Vertical::Middle, Horizontal::Left};
    _textField = std::make_shared<TextField>(fontManagerOf(owner));
    _textField->setSize(kLabelSize);
    _textField->setColor(kLabelColor);
    _textField->setText(std::string_view("label"));
}

TextLabel::TextLabel(GuiBase* owner, const TextFormat& format, std::string id)
    : GuiComponentBase(owner, std::move(id)) {
    _name = "TextLabel";
    _rectCount = 1;
    _alignment = {Vertical::Middle, Horizontal::Left};
    _textField = std::make_shared<TextField>(fontManagerOf(owner));
    _textField->setTextFormat(format);
    _textField->setText(std::string_view("label"));
}

TextLabel::~TextLabel() = default;

void TextLabel::setText(const std::string& utf8) {
    // release() drops the text field, so the setters do nothing after it.
    if (!_textField) return;
    _textField->setText(std::string_view(utf8));
    _bitmapDirty = true;
}

void TextLabel::setTextFormat(const TextFormat& format) {
    if (!_textField) return;
    _textField->setTextFormat(format);
    _bitmapDirty = true;
}

const TextFormat& TextLabel::getTextFormat() const {
    // Static, so that the returned reference stays valid when the label has no text field.
    static const TextFormat kNone;
    return _textField ? _textField->getTextFormat() : kNone;
}

void TextLabel::release() {
    GuiComponentBase::release();
    _textField.reset();
}

void TextLabel::_doUpdatingBitmap() {
    if (!_textField) return;
    // A fixed size replaces the measured one entirely; the text is not measured then.
    if (_usingFixedSize) {
        _contentSize = _fixedSize;
    } else {
        const auto size = _textField->getPixelSize();
        _contentSize = {static_cast<float>(size.width), static_cast<float>(size.height)};
    }
    _calculateLayoutSize();
    // Read after the layout calculation, so that it picks up any change made there to the content
    // size. An empty text that measures 0 x 0 keeps _textSize at 0 x 0 but still gets a 1 x 1
    // bitmap.
    _textSize = {whole(_contentSize.x), whole(_contentSize.y)};
    // A bitmap needs at least one pixel, which the layout does not count.
    const unsigned int width = std::max(_textSize.width, 1U);
    const unsigned int height = std::max(_textSize.height, 1U);
    _bitmap = std::make_shared<image::ImageData>(width, height, image::PixelFormat::RGBA);
    const image::Color background = _textField->getTextFormat().backgroundColor;
    if (background.getAlpha() == 0) {
        _bitmap->clear();
        _textField->drawBitmap(*_bitmap, {0, 0});
    } else {
        // The text gets a transparent layer of its own, which is then laid over the filled
        // background.
        image::ImageData text(width, height, image::PixelFormat::RGBA);
        text.fillColor(image::Color::Transparent());
        _bitmap->fillColor(background);
        _textField->drawBitmap(text, {0, 0});
        _bitmap->drawBitmap(text);
    }
}

void TextLabel::_doUpdatingVertex(const std::shared_ptr<base::container::ByteArray>& bytes) {
    const Vector2f min = _topLeft();
    // The content size is unscaled: 100 x 20 at a dp scale of 2 covers 200 x 40 panel pixels.
    const Vector2f max = min + _contentSize * _dpScale;
    // Magnified, a text's background still ends at its own edge rather than fading into the atlas.
    const auto [uvMin, uvMax] = _edgeExactTexture(min, max);
    PrimitiveData::FillSpriteQuadVertices(*bytes, _vertexColor(), {min, max, uvMin, uvMax});
    _finishQuads(min, max);
}

TextBox::TextBox(GuiBase* owner, std::string id) : GuiComponentBase(owner, std::move(id)) {
    _name = "TextBox";
    _rectCount = 1;
    _alignment = {Vertical::Middle, Horizontal::Left};
    _defaultFormat.size = kBoxSize;
    _defaultFormat.color = kBoxColor;
    // Gives the box a bitmap to show before any text has been drawn.
    _bitmap = MakeFilledBitmap(1, 1, image::Color::Transparent());
}

TextBox::~TextBox() = default;

void TextBox::setText(const std::string& utf8) {
    setText(common::StringUtils::Utf8ToUtf16(utf8));
}

void TextBox::setText(const std::wstring& text) {
    _text = text;
    _lines.clear();
    // Must come before the split and the length count, or each "\r" would stay in its line and
    // shift the format positions after it.
    common::StringUtils::ReplaceAll(&_text, L"\r\n", L"\n");
    common::StringUtils::Tokenize(&_lines, _text, L"\n");
    const auto length = static_cast<std::int64_t>(_text.size());
    const auto lines = static_cast<std::int64_t>(_lines.size());
    // Format positions do not count line breaks. "ab\ncd" has length 5 and 2 lines, so the end is
    // 5 - 2 + 1 = 4. The signed arithmetic lets a negative result be clamped to 0 instead of
    // wrapping.
    _endPosition = static_cast<std::uint32_t>(std::max<std::int64_t>(length - lines + 1, 0));
    _bitmapDirty = true;
}

// The format applies from this position up to the next listed one. Formats outlive setText(), and
// a position keeps the first format it was given until clearFormat(), because try_emplace does not
// overwrite.
void TextBox::setTextFormat(std::uint32_t textPosition, const TextFormat& format) {
    _formats.try_emplace(textPosition, format);
    // Kept in order as they come, which is mostly at the end.
    _formatPositions.insert(std::ranges::upper_bound(_formatPositions, textPosition), textPosition);
    _bitmapDirty = true;
}

void TextBox::clearFormat() {
    _formatPositions.clear();
    _formats.clear();
    _bitmapDirty = true;
}

void TextBox::release() {
    GuiComponentBase::release();
    _formats.clear();
    _formatPositions.clear();
    _lines.clear();
}

std::shared_ptr<TextField> TextBox::_getTextField(const std::wstring& text,
                                                  const TextFormat& format) const {
    auto field = std::make_shared<TextField>(fontManagerOf(_owner));
    field->setTextFormat(format);
    field->setText(text);
    return field;
}

// Switches to the format that starts at _nextChange, then aims at the following position. After
// the last position the target is the end of the text, so the current format runs on to there.
void TextBox::_setNextFormat() {
    const auto found = _formats.find(_nextChange);
    if (found != _formats.end()) _currentFormat = found->second;
    if (_nextPositionIndex + 1 < _formatPositions.size()) {
        ++_nextPositionIndex;
        _nextChange = _formatPositions[_nextPositionIndex];
    } else {
        _nextChange = _endPosition;
    }
}

void TextBox::_doUpdatingBitmap() {
    struct Segment {
        std::shared_ptr<TextField> field;
        TextField::Size size;
    };
    std::vector<std::vector<Segment>> lines;
    _segmentTexts.clear();

    if (_formatPositions.empty()) {
        for (const std::wstring& line : _lines) {
            auto field = _getTextField(line, _defaultFormat);
            lines.push_back({{field, field->getPixelSize()}});
            _segmentTexts.push_back({line});
        }
    } else {
        // Text before the first listed position takes the default format. When the first position
        // is 0, its format is current from the start and the next target is the second position.
        if (_formatPositions.front() != 0) {
            _currentFormat = _defaultFormat;
            _nextChange = _formatPositions.front();
            _nextPositionIndex = 0;
        } else {
            // Key 0 is present here, since positions and formats are added and cleared together,
            // so the lookup inserts nothing.
            _currentFormat = _formats[0];
            _nextPositionIndex = 1;
            _nextChange = _formatPositions.size() > 1 ? _formatPositions[1] : _endPosition;
        }
        _runningPosition = 0;
        for (const std::wstring& line : _lines) {
            std::vector<Segment>& segments = lines.emplace_back();
            std::vector<std::wstring>& texts = _segmentTexts.emplace_back();
            const auto add = [&](const std::wstring& text) {
                auto field = _getTextField(text, _currentFormat);
                segments.push_back({field, field->getPixelSize()});
                texts.push_back(text);
            };
            // The running position carries on from line to line without counting the break, in
            // step with the format positions.
            const auto lineEnd = static_cast<std::uint32_t>(_runningPosition + line.size());
            std::wstring rest = line;
            while (_runningPosition < lineEnd) {
                const auto end = static_cast<std::uint32_t>(_runningPosition + rest.size());
                if (end < _nextChange) {
                    add(rest);
                    _runningPosition = end;
                    break;
                }
                // The format changes inside the rest of the line, so only the part before the
                // change is added. For "abcd" with formats at 0 and 2, the first round adds "ab"
                // and switches, and the second adds "cd".
                if (end > _nextChange) {
                    const std::size_t count = _nextChange - _runningPosition;
                    add(rest.substr(0, count));
                    rest.erase(0, count);
                    _runningPosition = _nextChange;
                    _setNextFormat();
                } else {
                    // The format changes exactly at the line's end: the switch happens now, so the
                    // next line starts in the new format.
                    add(rest);
                    _runningPosition = end;
                    _setNextFormat();
                }
            }
        }
    }

    std::vector<TextField::Size> lineSizes;
    unsigned int width = 0;
    unsigned int height = 0;
    // Segments sit side by side, so their widths add up and the tallest sets the line height: 30 x
    // 24 and 20 x 14 give 50 x 24. Lines stack, so the widest sets the width and the heights add
    // up.
    for (const auto& segments : lines) {
        TextField::Size size{0U, 0U};
        for (const Segment& segment : segments) {
            size.width += segment.size.width;
            size.height = std::max(size.height, segment.size.height);
        }
        lineSizes.push_back(size);
        width = std::max(width, size.width);
        height += size.height;
    }
    _contentSize = {static_cast<float>(width), static_cast<float>(height)};
    if (_usingFixedSize) _contentSize = _fixedSize;
    _calculateLayoutSize();

    _textSize = {whole(_contentSize.x), whole(_contentSize.y)};
    // A bitmap needs at least one pixel, which the layout does not count.
    const unsigned int bitmapWidth = std::max(_textSize.width, 1U);
    const unsigned int bitmapHeight = std::max(_textSize.height, 1U);
    _bitmap =
        std::make_shared<image::ImageData>(bitmapWidth, bitmapHeight, image::PixelFormat::RGBA);
    _bitmap->fillColor(image::Color::Transparent());

    const float contentWidth = _contentSize.x;
    const float contentHeight = _contentSize.y;
    int y = 0;
    // The alignment is drawn into the bitmap. It shifts the block of lines only where the content
    // height differs from the text's: 40 pixels of text in a fixed height of 100 start at 30. In a
    // box that is too small the offset turns negative, which the float arithmetic allows.
    switch (_alignment.vertical) {
        case Vertical::Middle: y = static_cast<int>((contentHeight - height) * 0.5F); break;
        case Vertical::Bottom: y = static_cast<int>(contentHeight - height); break;
        default: break;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto lineWidth = static_cast<float>(lineSizes[i].width);
        int x = 0;
        // Each line is aligned by its own width, so short lines move further than long ones.
        switch (_alignment.horizontal) {
            case Horizontal::Center: x = static_cast<int>((contentWidth - lineWidth) * 0.5F); break;
            case Horizontal::Right: x = static_cast<int>(contentWidth - lineWidth); break;
            default: break;
        }
        const int bottom = y + static_cast<int>(lineSizes[i].height);
        for (const Segment& segment : lines[i]) {
            segment.field->drawBitmap(*_bitmap,
                                      {x, bottom - static_cast<int>(segment.size.height)});
            x += static_cast<int>(segment.size.width);
        }
        y = bottom;
    }
}

void TextBox::_doUpdatingVertex(const std::shared_ptr<base::container::ByteArray>& bytes) {
    const Vector2f min = _topLeft();
    const Vector2f max = min + _contentSize * _dpScale;
    // Magnified, a text's background still ends at its own edge rather than fading into the atlas.
    const auto [uvMin, uvMax] = _edgeExactTexture(min, max);
    // One quad however many lines and segments there are, matching the _rectCount of 1.
    PrimitiveData::FillSpriteQuadVertices(*bytes, _vertexColor(), {min, max, uvMin, uvMax});
    _finishQuads(min, max);
}

}  // namespace zarvo::app::api::gui::component
