/*
 * Converts route segments to projected points and route style sets to the engine's style tables.
 * Segments name their style by index and style entries name their pattern by index, so the lists
 * are converted in order and without leaving any element out. Levels are clamped against the
 * engine's own highest level, which is read through the ViewContext, as the pattern images are.
 */
#include "bridge/convert/RouteDataConverter.h"

#include <algorithm>

#include "bridge/convert/Conversions.h"
#include "bridge/convert/ZVCoordConverter.h"
#include "bridge/module/ViewContext.h"
#include "interface/records/Amounts.h"
#include "zarvo/app/AppInfo.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::bridge {
namespace {

namespace route = app::api::route;

// The result is never null: a failed lookup yields a fresh one-pixel image.
std::shared_ptr<image::ImageData> imageOf(const ViewContext& context,
                                          const std::optional<platform::UIImage>& image) {
    if (auto stored = context.getImageData(image)) return stored;
    // Undecodable: a route must not be left without its pattern's image.
    return std::make_shared<image::ImageData>(1, 1, image::PixelFormat::RGBA);
}

/// A look from below level 0 holds from level 0, one past the highest level never applies: the
/// engine's levels count from 0.
std::uint32_t levelOf(std::int64_t level, int maxLevel) {
    // With a highest level of 21 the top is 22, so level -3 becomes 0 and level 40 becomes 22. A
    // negative maximum counts as 0, which keeps the clamp's bounds in order. Clamping must precede
    // the cast, as a negative level would wrap to a huge unsigned one.
    const std::int64_t top = std::max(maxLevel, 0) + 1;
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(level, 0, top));
}

float widthOf(std::uint64_t width) {
    // A float holds whole numbers exactly up to 16,777,216; a greater width may be rounded.
    return static_cast<float>(width);
}

/// A negative index stands for no pattern and one past the last for the last, however wide.
std::int32_t patternIndexOf(std::int64_t index) {
    return openapi::amounts::Held<std::int32_t>(index);
}

}  // namespace

std::vector<route::RoutePointsData> RouteDataConverter::getPointsData(
    const std::vector<openapi::RouteSegment>& segments) {
    std::vector<route::RoutePointsData> converted;
    converted.reserve(segments.size());
    for (const auto& segment : segments) {
        converted.push_back({ZVCoordConverter::to3857(segment.points),
                             openapi::amounts::Held<std::uint32_t>(segment.styleIndex)});
    }
    return converted;
}

route::style::RouteMultiStyleDatas RouteDataConverter::getMultiStyleData(
    const std::string& styleSetID, const std::vector<openapi::RouteStyle>& styles,
    const std::vector<openapi::RoutePattern>& patterns, const ViewContext& context) {
    const int maxLevel = context.engine.getAppInfo().maxStyleLevel;
    route::style::RouteMultiStyleDatas datas{.id = styleSetID};
    for (const auto& pattern : patterns) {
        datas.patterns.push_back(
            {.patternImage = imageOf(context, pattern.pattern),
             .distance = pattern.distance,
             .symbolImage = pattern.symbol ? imageOf(context, pattern.symbol) : nullptr,
             .pinStart = pattern.pinStart,
             .pinEnd = pattern.pinEnd});
    }
    for (const auto& style : styles) {
        // The list is added before its entries are read, so a style without entries still takes
        // its place and later styles keep their index.
        auto& entries = datas.styles.emplace_back();
        for (const auto& entry : style.styles) {
            entries.push_back({.level = levelOf(entry.level, maxLevel),
                               .data = {.width = widthOf(entry.width),
                                        .color = uiColorToNative(entry.color),
                                        .strokeWidth = widthOf(entry.strokeWidth),
                                        .strokeColor = uiColorToNative(entry.strokeColor),
                                        .patternIndex = patternIndexOf(entry.patternIndex)}});
        }
    }
    return datas;
}

}  // namespace zarvo::bridge
