/*
 * Packs line styles that vary by zoom level into one texture, together with their dash patterns.
 * The palette first reserves a place for each style, because the texture's size follows from the
 * columns and bands handed out. It then allocates the image, writes the solid and dash rows at the
 * top and lets the styles write their own texels below. Building a style also sets its texture
 * coordinates, edge levels, stroke and dash flags and visibility.
 */
#include "zarvo/geometry/style/palette/PalletePerLevelStyles.h"

#include <algorithm>
#include <numeric>

#include "zarvo/geometry/raster/TransparentImage.h"
#include "zarvo/math/Scalar.h"

namespace zarvo::geometry::style {
namespace {

using image::Color;
using image::ImageData;

constexpr int kMaxSide = 2048;
constexpr int kBandHeight = 3;
constexpr int kSolidRowWidth = 3;

int truncated(float value) {
    return math::saturatingCast<int>(value);
}

/// The most columns that hold a whole number of styles.
int bandWidthFor(std::int64_t minLevel, std::int64_t maxLevel) {
    // Both ends count: levels 0 to 20 make 21 columns, 2048 / 21 = 97 styles fit, and the band is
    // 2037 wide. The lower clamp keeps the divisor above zero for a reversed range.
    const auto levels = std::clamp<std::int64_t>(maxLevel - minLevel + 1, 1, kMaxSide);
    return static_cast<int>(kMaxSide / levels * levels);
}

std::uint32_t sideFor(std::int64_t texels) {
    // The cap comes before the narrowing cast, so a huge count cannot wrap round to a small side.
    return math::getPowerNumber(
        static_cast<std::uint32_t>(std::min<std::int64_t>(texels, kMaxSide)));
}

std::int64_t periodOf(const DashStyleData& dash) {
    return std::accumulate(dash.dashArray.begin(), dash.dashArray.end(), std::int64_t{0});
}

void writeSolidRow(ImageData& palette) {
    palette.setColor({0, 0}, Color(1, 0, 1, 255));
    palette.fillColor(Color(0, 1, 1, 255), {1, 0, kSolidRowWidth - 1, 1});
}

void writeDashRow(ImageData& palette, int row, const DashStyleData& dash) {
    palette.setColor({0, row}, Color(periodOf(dash), dash.scaled, dash.scale, 255));

    int start = 0;
    bool drawn = true;
    // Lengths 4 and 2 give texels 1 to 4 the values (0, 4, 1) and texels 5 and 6 the values (4, 2,
    // 0). A length of zero advances nothing but still switches between drawn and gap.
    for (const std::uint8_t length : dash.dashArray) {
        if (start >= kMaxSide) break;
        palette.fillColor(Color(start, length, drawn ? 1 : 0, 255), {1 + start, row, length, 1});
        start += length;
        drawn = !drawn;
    }
}

/// Hands out columns from left to right, band after band, and never splits a style.
class BandCursor {
public:
    BandCursor(int bandWidth, int firstRow) : _bandWidth(bandWidth), _next(0, firstRow) {}

    ImageData::Point take(int columns) {
        // Testing x > 0 lets a style wider than the band start at column 0 instead of first
        // leaving an empty band behind.
        if (_next.x > 0 && _next.x + columns > _bandWidth) _startBand();
        const ImageData::Point place = _next;
        _next.x += columns;
        _columnsTaken += columns;
        if (_next.x >= _bandWidth) _startBand();
        return place;
    }

    std::int64_t getWidth() const { return std::min<std::int64_t>(_columnsTaken, _bandWidth); }
    int getHeight() const { return _next.y + kBandHeight; }

private:
    void _startBand() { _next = {0, _next.y + kBandHeight}; }

    int _bandWidth;
    ImageData::Point _next;
    std::int64_t _columnsTaken = 0;
};

}  // namespace

bool PalletePerLevelStyle::CapWidth(StyleData& data) {
    const int stroke = std::max(truncated(data.strokeSize), 0);
    const float full = data.size + 2.0f * static_cast<float>(stroke);
    // Written as a negation so that a NaN width also leaves the data unchanged.
    if (!(full > static_cast<float>(kMaxFullWidth))) return false;
    // Size 300 with outlines of 50 is 400 wide. The outline becomes 50 * 255 / 400, truncated to
    // 31, and the body takes the rest, 255 - 62 = 193, so the sum is exactly 255.
    const auto cappedStroke =
        static_cast<int>(static_cast<float>(stroke) * static_cast<float>(kMaxFullWidth) / full);
    data.strokeSize = static_cast<float>(cappedStroke);
    data.size = static_cast<float>(kMaxFullWidth - 2 * cappedStroke);
    return true;
}

PalletePerLevelStyle::PalletePerLevelStyle(std::vector<StyleData> datas)
    : StyleBase(std::move(datas)) {
    // The width is one column per level; the palette reads it to reserve the style's place.
    _size = {static_cast<float>(_datas.size()), 4.0f};
}

void PalletePerLevelStyle::build(ImageData& image, const ImageData::Rect& rect) {
    const Vector2f uv = TexelCenter(image, rect.x, rect.y);
    _setUvs(uv, uv);

    int x = rect.x;
    std::int64_t dashIdSum = 0;
    // Past its own columns a shader reads a neighbour's, which may well differ.
    _edgeLevels = graphics::renderable::kEveryLevel;
    for (int level = 0; const StyleData& data : _datas) {
        // A level loses its bit when its edge looks like its body: no outline, or one of the same
        // colour. Levels past the last column keep theirs.
        if (!(data.strokeSize > 0.0f) || data.strokeColor == data.color) {
            _edgeLevels &= ~graphics::renderable::levelBit(level);
        }
        ++level;
        const int stroke = truncated(data.strokeSize);
        // Uses the truncated stroke, so both metrics agree: size 4.5 and stroke 1.75 give an
        // outline of 1 and a full width of 6.
        const int fullWidth = truncated(data.size + 2.0f * static_cast<float>(stroke));
        image.setColor({x, rect.y}, data.color);
        image.setColor({x, rect.y + 1}, data.strokeSize > 0.0f ? data.strokeColor : data.color);
        image.setColor({x, rect.y + 2}, Color(fullWidth, stroke, data.dashId, 0));

        _hasStroke = _hasStroke || stroke > 0;
        dashIdSum += data.dashId;
        ++x;
    }
    _hasDash = dashIdSum > 0;
    _visible = true;
}

PalletePerLevelStyles::PalletePerLevelStyles(std::string name, int minLevel, int maxLevel,
                                             std::vector<DashStyleData> dashes)
    : StylesBase(std::move(name), graphics::SamplerFilterType::Nearest),
      _dashes(std::move(dashes)),
      _bandWidth(bandWidthFor(minLevel, maxLevel)) {}

std::shared_ptr<ImageData> PalletePerLevelStyles::_doBuild() {
    const int dashCount = static_cast<int>(_dashes.size());
    BandCursor cursor(_bandWidth, dashCount + 1);
    // The pointers are borrowed from _styles, which must stay unchanged until the last loop has
    // built them.
    std::vector<std::pair<IStyle*, ImageData::Point>> places;
    places.reserve(_styles.size());
    for (const auto& [id, style] : _styles) {
        places.emplace_back(style.get(), cursor.take(truncated(style->getSize().x)));
    }

    std::int64_t width = std::max<std::int64_t>(cursor.getWidth(), kSolidRowWidth);
    for (const DashStyleData& dash : _dashes) {
        // The extra texel is the row's first one, which holds the pattern's description: a period
        // of 20 needs 21 columns.
        width = std::max(width, 1 + periodOf(dash));
    }
    auto palette = raster::MakeTransparentImage({sideFor(width), sideFor(cursor.getHeight())});

    writeSolidRow(*palette);
    for (int i = 0; i < dashCount; ++i) {
        writeDashRow(*palette, i + 1, _dashes[i]);
    }
    for (const auto& [style, place] : places) {
        if (place.y + kBandHeight <= kMaxSide) style->build(*palette, {place.x, place.y, 0, 0});
    }
    return palette;
}

}  // namespace zarvo::geometry::style
