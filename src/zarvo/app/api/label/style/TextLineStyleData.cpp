/*
 * Converts the look of a text line into a geometry text format, raising lengths that are too small
 * to their lower bounds.
 */
#include "zarvo/app/api/label/style/TextLineStyleData.h"

#include <algorithm>

namespace zarvo::app::api::label::style {
namespace {

// Clamps while the value is still signed: -1 cast directly would become 4,294,967,295.
std::uint32_t atLeastZero(std::int32_t pixels) {
    return static_cast<std::uint32_t>(std::max(pixels, 0));
}

}  // namespace

geometry::font::TextFormat TextLineStyleData::toGeometryData() const {
    return {.fontName = font,
            .size = atLeastZero(fontSize),
            .color = fontColor,
            .stroke = atLeastZero(strokeThickness),
            .strokeColor = strokeColor,
            .characterSpace = atLeastZero(charSpace),
            .lineSpace = std::max(1.0F, lineSpace),
            .aspectRatio = aspectRatio};
}

}  // namespace zarvo::app::api::label::style
