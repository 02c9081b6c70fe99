#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "zarvo/geometry/font/FontCacheOption.h"
#include "zarvo/geometry/font/Glyph.h"

namespace zarvo::base::container {
class ByteArray;
}

namespace zarvo::geometry::font {

/// The size of a glyph's em square and the width of its outline, in pixels.
struct FtGlyphScaleInfo {
    int width = 0;
    int height = 0;
    int stroke = 0;
};

/// One FreeType library with its caches and the fonts given to it, shared by their renderers.
/// FreeType is not thread-safe, so the calls take turns. Unless initialised, it finds nothing.
class FtCacheContext {
public:
    using FaceDeleteFunction = std::function<void(const std::string& name)>;

    /// Sizes come from style documents; beyond this many pixels there is no glyph.
    static constexpr int kMaxGlyphSize = 2048;

    FtCacheContext();
    ~FtCacheContext();

    bool initialize(const FontCacheOption& option);
    /// Drops every font without announcing it.
    void finalize();

    /// The function hears of each font that leaves the cache, which FreeType may decide on any
    /// thread. No lock is held while it runs.
    void setFuncFaceDelete(FaceDeleteFunction function);

    /// Registers the font unless its name is known. False, and not registered, if it is unusable.
    bool lookupFaceInCache(const std::string& name,
                           std::shared_ptr<const base::container::ByteArray> bytes);
    void removeFaceFromCache(const std::string& name);

    /// 0 if the font is unknown or lacks the character.
    [[nodiscard]] std::uint32_t lookupCharIndexInCache(const std::string& name, char32_t character);
    /// Null if the glyph cannot be rasterised. A size past `kMaxGlyphSize` is told once for each
    /// size.
    [[nodiscard]] std::shared_ptr<const Glyph> lookupGlyphInCache(const std::string& name,
                                                                  const FtGlyphScaleInfo& scale,
                                                                  std::uint32_t glyphIndex);
    /// The font's reach at the size of its latest glyph look-up, zero before the first; none if
    /// the font is unknown.
    [[nodiscard]] std::optional<FaceVerticalLimits> getFaceVerticalLimits(const std::string& name);

private:
    class Library;

    template <typename Result, typename Use>
    Result _withLibrary(Use use);

    void _warnTooLarge(const FtGlyphScaleInfo& scale);

    std::mutex _mutex;
    std::unique_ptr<Library> _library;
    FaceDeleteFunction _onFaceDelete;
    /// The sizes past the largest glyph told so far, at most `kMaxToldSizes`.
    std::set<std::tuple<int, int, int>> _toldTooLarge;
};

}  // namespace zarvo::geometry::font
