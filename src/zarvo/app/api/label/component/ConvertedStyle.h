#pragma once

#include <memory>
#include <stdexcept>

#include "zarvo/app/api/label/style/ILevelStyle.h"
#include "zarvo/geometry/style/ILabelStyle.h"

namespace zarvo::app::api::label::component {

/// Throws std::invalid_argument unless there is a style and it is initialised.
template <class Unit>
[[nodiscard]] const geometry::style::ILabelStyle& GetConvertedStyle(
    const std::shared_ptr<style::ILevelStyle<Unit>>& style) {
    if (!style || !style->getStyle()) throw std::invalid_argument("a label needs a style");
    return *style->getStyle();
}

}  // namespace zarvo::app::api::label::component
