#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "zarvo/base/object/IObject.h"
#include "zarvo/base/toolkit/PointT.h"
#include "zarvo/geometry/font/Glyph.h"
#include "zarvo/image/Color.h"

namespace zarvo::base::container {
class ByteArray;
}
namespace zarvo::image {
class ImageData;
}

namespace zarvo::geometry::font {

/// As a maximum width: the line may be of any length.
inline constexpr int kUnlimitedWidth = -1;

/// How text is laid out. Lengths are in pixels.
struct RenderGlyphOption {
    int size = 14;
    /// Added after each glyph.
    int characterSpace = 0;
    /// Glyph width divided by `size`.
    float aspectRatio = 1.0f;
    /// The width of the outline; 0 for none.
    int stroke = 0;
    int maxWidth = kUnlimitedWidth;
};

/// How a laid-out line is drawn. The spacing and the stroke must be those of its layout. The
/// colours' alphas do not count.
struct RenderBitmapOption {
    int characterSpace = 0;
    image::Color color{};
    image::Color strokeColor{};
    int stroke = 0;
};

/// Lays out and draws text in one font. Any thread may use it. A character that the font lacks is
/// shown as "?", or left out if that is missing too.
class IFontRenderer : public virtual base::object::IObject {
public:
    using Point = base::toolkit::PointT<int>;

    /// From then on it yields no glyphs.
    virtual void release() = 0;
    [[nodiscard]] virtual bool isLoaded() const = 0;
    /// False if the bytes are no font.
    virtual bool loadFontFromMemory(const std::string& name,
                                    std::shared_ptr<const base::container::ByteArray> bytes) = 0;

    // These two are for the size that was last rendered.
    [[nodiscard]] virtual int getFaceMaxAscender() const = 0;
    [[nodiscard]] virtual int getFaceMinDescender() const = 0;

    /// Lays out one line. It ends in "..." if the text is too wide, and is empty if even that is.
    [[nodiscard]] virtual TextGlyphsInfo renderTextGlyphs(std::wstring_view text,
                                                          const RenderGlyphOption& option) = 0;
    /// One character with the combining marks that follow it drawn over it; none for a character
    /// that draws nothing.
    [[nodiscard]] virtual std::optional<GlyphInfo> renderCharGlyph(
        char32_t character, const RenderGlyphOption& option, std::u32string_view marks = {}) = 0;

    // These draw a line with its top left corner at `origin`, clipped to the image. They throw
    // std::logic_error unless the image is RGBA or RGBA4444.
    virtual void glyphToBitmap(image::ImageData& image, Point origin, const TextGlyphsInfo& line,
                               const RenderBitmapOption& option) const = 0;
    virtual void glyphToBitmapWithStroke(image::ImageData& image, Point origin,
                                         const TextGlyphsInfo& line,
                                         const RenderBitmapOption& option) const = 0;
};

}  // namespace zarvo::geometry::font
