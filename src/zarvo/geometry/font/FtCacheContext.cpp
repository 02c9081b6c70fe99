#include "zarvo/geometry/font/FtCacheContext.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include <freetype/freetype.h>
#include <freetype/ftcache.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"

namespace zarvo::geometry::font {
namespace {

using base::container::ByteArray;
using common::kCoreTag;

constexpr FT_UInt kMaxOpenFaces = 128;
constexpr FT_Int kSelectedCharmap = -1;
constexpr FT_Fixed kStrokeUnitsPerPixel = 64;
constexpr FT_Pos kAdvanceUnitsPerPixel = 65536;
/// Every usable font has this character.
constexpr char32_t kProbeCharacter = U'.';
/// A font's rasterised glyphs are dropped when they take more than this.
constexpr std::size_t kMaxRasterBytes = 2U << 20;
/// Sizes past the largest glyph that are told before the told ones are forgotten.
constexpr std::size_t kMaxToldSizes = 1000;

template <auto Done>
struct Disposer {
    void operator()(auto* handle) const { Done(handle); }
};

template <typename Handle, auto Done>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Disposer<Done>>;
using OwnedGlyph = Owned<FT_Glyph, FT_Done_Glyph>;

bool succeeded(FT_Error error, const char* failure) {
    if (error != 0) common::log2Error(kCoreTag, "%s", failure);
    return error == 0;
}

/// Rasterises an outline, or with a stroker the band along its edges.
std::optional<GlyphBitmap> rasterize(FT_Glyph outline, FT_Stroker stroker) {
    // Each of these calls puts a new glyph in the place of its argument and leaves the old one.
    FT_Glyph glyph = outline;
    if (stroker && FT_Glyph_Stroke(&glyph, stroker, false) != 0) return std::nullopt;
    const OwnedGlyph stroked(stroker ? glyph : nullptr);
    if (glyph->format != FT_GLYPH_FORMAT_OUTLINE ||
        FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, false) != 0) {
        return std::nullopt;
    }
    const OwnedGlyph rendered(glyph);

    const auto& [root, left, top, source] = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    GlyphBitmap bitmap{.left = left,
                       .top = top,
                       .width = static_cast<int>(source.width),
                       .rows = static_cast<int>(source.rows)};
    bitmap.coverage.reserve(std::size_t{source.width} * source.rows);
    for (std::ptrdiff_t row = 0; row < bitmap.rows && bitmap.width > 0; ++row) {
        const unsigned char* first = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + source.width);
    }
    return bitmap;
}

FaceVerticalLimits limitsOf(FT_Size size) {
    const FT_Face face = size->face;
    if (face->units_per_EM == 0) return {};
    const auto toPixels = [&](int units) {
        return units * size->metrics.y_ppem / face->units_per_EM;
    };
    return {.maxAscender = toPixels(face->ascender), .minDescender = toPixels(face->descender)};
}

/// A registered font. Its address is the face's identifier in FreeType's caches.
struct FaceDescriptor {
    using GlyphKey = std::tuple<std::uint32_t, int, int, int>;

    std::string name;
    std::shared_ptr<const ByteArray> bytes;
    /// Set when FreeType has destroyed the face.
    bool closed = false;
    /// Those of the latest glyph looked up.
    FaceVerticalLimits limits{};
    /// Stroking a glyph costs far more than drawing it, and place names share most of theirs.
    std::map<GlyphKey, std::shared_ptr<const Glyph>> glyphs{};
    std::size_t glyphBytes = 0;

    void remember(const GlyphKey& key, std::shared_ptr<const Glyph> glyph) {
        if (glyphBytes > kMaxRasterBytes) {
            glyphs.clear();
            glyphBytes = 0;
        }
        glyphBytes += sizeof(Glyph) + glyph->fill.coverage.size() +
                      (glyph->stroke ? glyph->stroke->coverage.size() : 0);
        glyphs.emplace(key, std::move(glyph));
    }
};

FT_Error ftcFaceRequester(FTC_FaceID id, FT_Library library, FT_Pointer, FT_Face* face) {
    auto* font = static_cast<FaceDescriptor*>(id);
    const auto length = static_cast<FT_Long>(font->bytes->getLength());
    if (const auto error = FT_New_Memory_Face(library, font->bytes->getBegin(), length, 0, face)) {
        common::log2Error(kCoreTag, "[FT_Error 0x%x] failed to load font from memory: %s, len[%d]",
                          error, common::LogText(font->name).c_str(), static_cast<int>(length));
        return error;
    }
    if (FT_Select_Charmap(*face, FT_ENCODING_UNICODE) != 0) {
        common::log2Debug(kCoreTag, "FT_Select_Charmap error");
    }
    (*face)->generic.data = font;
    (*face)->generic.finalizer = [](void* dying) {
        static_cast<FaceDescriptor*>(static_cast<FT_Face>(dying)->generic.data)->closed = true;
    };
    return 0;
}

}  // namespace

/// What the context's lock guards.
class FtCacheContext::Library {
public:
    bool open(const FontCacheOption& option) {
        FT_Library library = nullptr;
        if (!succeeded(FT_Init_FreeType(&library), "failed to error initialize FreeType")) {
            return false;
        }
        _library.reset(library);

        // Text without outlines can do without a stroker.
        FT_Stroker stroker = nullptr;
        succeeded(FT_Stroker_New(library, &stroker), "failed to error initialize Stroker");
        _stroker.reset(stroker);

        FTC_Manager manager = nullptr;
        const auto error = FTC_Manager_New(library, kMaxOpenFaces, option.maxSizes, option.maxBytes,
                                           ftcFaceRequester, nullptr, &manager);
        _manager.reset(manager);
        return succeeded(error, "failed to init FTC_Manager") &&
               succeeded(FTC_CMapCache_New(manager, &_charMaps), "failed to init FTC_CMapCache") &&
               succeeded(FTC_ImageCache_New(manager, &_outlines), "failed to init FTC_ImageCache");
    }

    bool add(const std::string& name, std::shared_ptr<const ByteArray> bytes) {
        const auto font = _faces.try_emplace(name, FaceDescriptor{name, std::move(bytes)}).first;
        if (charIndex(name, kProbeCharacter) != 0) return true;
        // Better bytes may come later under the same name.
        _forget(font);
        return false;
    }

    void close(const std::string& name) {
        if (auto* font = _find(name)) font->closed = true;
    }

    /// Forgets the fonts whose faces are closed and returns their names.
    std::vector<std::string> sweep() {
        std::vector<std::string> names;
        for (auto font = _faces.begin(); font != _faces.end();) {
            if (font->second.closed) {
                names.push_back(font->first);
                font = _forget(font);
            } else {
                ++font;
            }
        }
        return names;
    }

    std::uint32_t charIndex(const std::string& name, char32_t character) {
        auto* font = _find(name);
        return font ? FTC_CMapCache_Lookup(_charMaps, font, kSelectedCharmap, character) : 0;
    }

    std::shared_ptr<const Glyph> glyph(const std::string& name, const FtGlyphScaleInfo& scale,
                                       std::uint32_t index) {
        auto* font = _find(name);
        if (!font) return nullptr;
        const FaceDescriptor::GlyphKey key{index, scale.width, scale.height, scale.stroke};
        if (const auto known = font->glyphs.find(key); known != font->glyphs.end()) {
            font->limits = known->second->limits;
            return known->second;
        }
        auto glyph = _render(*font, scale, index);
        if (glyph) {
            font->limits = glyph->limits;
            font->remember(key, glyph);
        }
        return glyph;
    }

    std::optional<FaceVerticalLimits> limits(const std::string& name) {
        const auto* font = _find(name);
        return font ? std::optional(font->limits) : std::nullopt;
    }

private:
    using Faces = std::unordered_map<std::string, FaceDescriptor>;

    FaceDescriptor* _find(const std::string& name) {
        const auto found = _faces.find(name);
        return found != _faces.end() ? &found->second : nullptr;
    }

    Faces::iterator _forget(Faces::iterator font) {
        FTC_Manager_RemoveFaceID(_manager.get(), &font->second);
        return _faces.erase(font);
    }

    std::shared_ptr<const Glyph> _render(FaceDescriptor& font, const FtGlyphScaleInfo& scale,
                                         std::uint32_t index) {
        FTC_ScalerRec scaler{.face_id = &font,
                             .width = static_cast<FT_UInt>(scale.width),
                             .height = static_cast<FT_UInt>(scale.height),
                             .pixel = 1,
                             .x_res = 0,
                             .y_res = 0};
        FT_Size size = nullptr;
        if (const auto error = FTC_Manager_LookupSize(_manager.get(), &scaler, &size)) {
            common::log2Debug(kCoreTag,
                              "failed to get FT_Size error: %d, char index %d, font: %s, size: %d",
                              error, static_cast<int>(index), font.name.c_str(), scale.height);
            return nullptr;
        }
        Glyph glyph{.limits = limitsOf(size)};

        // The outline stays the cache's, and is valid until the next look-up.
        FT_Glyph outline = nullptr;
        if (FTC_ImageCache_LookupScaler(_outlines, &scaler, FT_LOAD_NO_BITMAP, index, &outline,
                                        nullptr) != 0) {
            common::log2Debug(kCoreTag, "failed to FTC_ImageCache_LookupScaler index %d",
                              static_cast<int>(index));
            return nullptr;
        }
        glyph.advance = static_cast<int>(outline->advance.x / kAdvanceUnitsPerPixel);

        auto fill = rasterize(outline, nullptr);
        if (!fill) return nullptr;
        glyph.fill = std::move(*fill);

        if (scale.stroke > 0 && _stroker) {
            FT_Stroker_Set(_stroker.get(), scale.stroke * kStrokeUnitsPerPixel,
                           FT_STROKER_LINECAP_BUTT, FT_STROKER_LINEJOIN_ROUND, 0);
            glyph.stroke = rasterize(outline, _stroker.get());
            if (!glyph.stroke) return nullptr;
        }
        return std::make_shared<const Glyph>(std::move(glyph));
    }

    // Each member needs those above it until it is destroyed.
    Faces _faces;
    Owned<FT_Library, FT_Done_FreeType> _library;
    Owned<FT_Stroker, FT_Stroker_Done> _stroker;
    Owned<FTC_Manager, FTC_Manager_Done> _manager;
    FTC_CMapCache _charMaps = nullptr;
    FTC_ImageCache _outlines = nullptr;
};

FtCacheContext::FtCacheContext() = default;
FtCacheContext::~FtCacheContext() = default;

/// Runs `use` under the lock, and then announces the faces that were closed meanwhile.
template <typename Result, typename Use>
Result FtCacheContext::_withLibrary(Use use) {
    std::unique_lock lock(_mutex);
    if (!_library) return {};
    Result result = use(*_library);

    if (const auto closed = _library->sweep(); !closed.empty() && _onFaceDelete) {
        const auto announce = _onFaceDelete;
        lock.unlock();
        std::ranges::for_each(closed, announce);
    }
    return result;
}

bool FtCacheContext::initialize(const FontCacheOption& option) {
    auto library = std::make_unique<Library>();
    if (!library->open(option)) library.reset();

    const std::scoped_lock lock(_mutex);
    _library = std::move(library);
    return _library != nullptr;
}

void FtCacheContext::finalize() {
    const std::scoped_lock lock(_mutex);
    _library.reset();
}

void FtCacheContext::setFuncFaceDelete(FaceDeleteFunction function) {
    const std::scoped_lock lock(_mutex);
    _onFaceDelete = std::move(function);
}

bool FtCacheContext::lookupFaceInCache(const std::string& name,
                                       std::shared_ptr<const ByteArray> bytes) {
    if (!bytes) return false;
    return _withLibrary<bool>([&](Library& library) { return library.add(name, bytes); });
}

void FtCacheContext::removeFaceFromCache(const std::string& name) {
    _withLibrary<bool>([&](Library& library) {
        library.close(name);
        return true;
    });
}

std::uint32_t FtCacheContext::lookupCharIndexInCache(const std::string& name, char32_t character) {
    return _withLibrary<std::uint32_t>(
        [&](Library& library) { return library.charIndex(name, character); });
}

std::shared_ptr<const Glyph> FtCacheContext::lookupGlyphInCache(const std::string& name,
                                                                const FtGlyphScaleInfo& scale,
                                                                std::uint32_t glyphIndex) {
    const auto [least, most] = std::minmax({scale.width, scale.height, scale.stroke});
    if (least < 0) return nullptr;
    if (most > kMaxGlyphSize) {
        _warnTooLarge(scale);
        return nullptr;
    }
    return _withLibrary<std::shared_ptr<const Glyph>>(
        [&](Library& library) { return library.glyph(name, scale, glyphIndex); });
}

void FtCacheContext::_warnTooLarge(const FtGlyphScaleInfo& scale) {
    {
        const std::scoped_lock lock(_mutex);
        if (_toldTooLarge.size() >= kMaxToldSizes) _toldTooLarge.clear();
        if (!_toldTooLarge.emplace(scale.width, scale.height, scale.stroke).second) return;
    }
    // Told without the lock: a log handler may draw a text.
    common::log2Warn(kCoreTag,
                     "a text at %d x %d pixels with an outline of %d passes the largest glyph of "
                     "%d pixels, and is left out",
                     scale.width, scale.height, scale.stroke, kMaxGlyphSize);
}

std::optional<FaceVerticalLimits> FtCacheContext::getFaceVerticalLimits(const std::string& name) {
    return _withLibrary<std::optional<FaceVerticalLimits>>(
        [&](Library& library) { return library.limits(name); });
}

}  // namespace zarvo::geometry::font
