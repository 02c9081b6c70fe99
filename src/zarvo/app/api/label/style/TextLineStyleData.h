#pragma once

#include <cstdint>
#include <string>

#include "zarvo/geometry/font/TextFormat.h"
#include "zarvo/image/Color.h"

namespace zarvo::app::api::label::style {

/// The look of one line of text. Lengths are in pixels.
struct TextLineStyleData {
    /// Empty for the default font.
    std::string font{};
    /// Added between characters; never less than 0.
    std::int32_t charSpace = 0;
    /// In line heights; never less than 1.
    float lineSpace = 1.0F;
    float aspectRatio = 1.0F;
    image::Color fontColor{0x000000FF};
    std::int32_t fontSize = 14;
    std::int32_t strokeThickness = 0;
    image::Color strokeColor = image::Color::Transparent();

    [[nodiscard]] geometry::font::TextFormat toGeometryData() const;
};

}  // namespace zarvo::app::api::label::style
