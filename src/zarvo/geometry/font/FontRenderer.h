#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "zarvo/base/concurrency/Spinlock.h"
#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/font/IFontRenderer.h"

namespace zarvo::geometry::font {

class FtCacheContext;

/// The renderer of one font in a cache context. Shared by whoever draws text, on any thread.
class FontRenderer final : public base::object::ObjectBase<IFontRenderer> {
public:
    /// Must come before `loadFontFromMemory`.
    void setFtCacheContext(std::shared_ptr<FtCacheContext> context);

    void release() override;
    bool isLoaded() const override { return _loaded; }
    bool loadFontFromMemory(const std::string& name,
                            std::shared_ptr<const base::container::ByteArray> bytes) override;

    int getFaceMaxAscender() const override;
    int getFaceMinDescender() const override;

    TextGlyphsInfo renderTextGlyphs(std::wstring_view text,
                                    const RenderGlyphOption& option) override;
    std::optional<GlyphInfo> renderCharGlyph(char32_t character, const RenderGlyphOption& option,
                                             std::u32string_view marks = {}) override;

    void glyphToBitmap(image::ImageData& image, Point origin, const TextGlyphsInfo& line,
                       const RenderBitmapOption& option) const override;
    void glyphToBitmapWithStroke(image::ImageData& image, Point origin, const TextGlyphsInfo& line,
                                 const RenderBitmapOption& option) const override;

    /// Where the glyphs come from. Each call works on a copy, so that it holds no lock meanwhile.
    struct Face {
        std::shared_ptr<FtCacheContext> context;
        std::string name;
    };

private:
    /// The options that the width of an ellipsis depends on: size, spacing, aspect ratio, stroke.
    using EllipsisKey = std::tuple<int, int, float, int>;

    Face _getFace() const;
    void _setLimits(const FaceVerticalLimits& limits);
    /// The width of "..." in this font, measured once per key.
    std::int64_t _getEllipseInfo(const Face& face, const RenderGlyphOption& option);

    mutable base::concurrency::Spinlock _lock;
    Face _face;
    /// For the font in `_face`; emptied when that changes.
    std::map<EllipsisKey, std::int64_t> _ellipsisWidths;
    FaceVerticalLimits _limits;
    std::atomic<bool> _loaded = false;
};

}  // namespace zarvo::geometry::font
