#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/base/toolkit/SizeT.h"
#include "zarvo/geometry/font/IFontRenderer.h"
#include "zarvo/geometry/font/TextFormat.h"

namespace zarvo::geometry::font {

class IFontManager;

/// One line of text that can be measured and drawn into an image. One thread at a time.
///
/// It is empty until `setFont` or `setTextFormat` gives it a font. It keeps that renderer, so a
/// font that is downloaded later must be set again.
class TextField final : public base::object::ObjectBase<base::object::IObject> {
public:
    using Point = base::toolkit::PointT<int>;
    using Size = base::toolkit::SizeT<unsigned int>;

    static constexpr std::uint32_t kMaxStroke = 4;
    static constexpr std::uint32_t kMinPadding = 3;

    explicit TextField(std::shared_ptr<IFontManager> fontManager);
    /// A copy lays its text out anew.
    TextField(const TextField& other);
    /// The target keeps its own font manager.
    TextField& operator=(const TextField& other);

    /// Throws std::logic_error for malformed UTF-8.
    void setText(std::string_view utf8);
    void setText(std::wstring text);
    [[nodiscard]] const std::wstring& getText() const { return _text; }

    /// Takes the format as it is, without the limits of `setStroke` and `setPadding`.
    void setTextFormat(const TextFormat& format);
    [[nodiscard]] const TextFormat& getTextFormat() const { return _format; }

    void setFont(const std::string& name);
    void setSize(std::uint32_t pixels) { _editLayout().size = pixels; }
    /// At most kMaxStroke.
    void setStroke(std::uint32_t pixels);
    /// At least kMinPadding.
    void setPadding(std::uint32_t pixels);
    void setCharacterSpace(std::uint32_t pixels) { _editLayout().characterSpace = pixels; }
    void setLineSpace(float factor) { _editLayout().lineSpace = factor; }
    void setAspectRatio(float factor) { _editLayout().aspectRatio = factor; }

    void setColor(image::Color color) { _format.color = color; }
    void setStrokeColor(image::Color color) { _format.strokeColor = color; }
    void setBackgroundColor(image::Color color) { _format.backgroundColor = color; }

    /// The size with the padding, which `maxWidth` includes too. A measured text stays as it is
    /// until it is changed or drawn: another `maxWidth` alone has no effect.
    [[nodiscard]] Size getPixelSize(int maxWidth = kUnlimitedWidth);
    /// Draws the padded text with its top left corner at `point`. The background is not filled.
    void drawBitmap(image::ImageData& image, Point point, int maxWidth = kUnlimitedWidth);
    /// The line as it was last laid out.
    [[nodiscard]] const TextGlyphsInfo& getGlyphInfo() const { return _line; }

private:
    TextFormat& _editLayout() {
        _needsLayout = true;
        return _format;
    }
    void _doFontRender(int maxWidth);

    std::shared_ptr<IFontManager> _fontManager;
    std::wstring _text;
    TextFormat _format;
    std::shared_ptr<IFontRenderer> _renderer;
    TextGlyphsInfo _line;
    bool _needsLayout = true;
};

}  // namespace zarvo::geometry::font
