#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "zarvo/openapi/animation/AnimationEffects.h"
#include "zarvo/openapi/gui/GuiTypes.h"
#include "zarvo/openapi/label/LabelLayerOptions.h"
#include "zarvo/openapi/label/PoiStyle.h"
#include "zarvo/openapi/shape/ShapeStyle.h"
#include "zarvo/openapi/shape/ShapeTypes.h"
#include "zarvo/openapi/view/ViewInfo.h"
#include "zarvo/openapi/view/ViewTypes.h"

namespace zarvo::openapi::enumerations {

/// The first and the last value of an enumeration that a public call takes; its values run from
/// one to the other without a gap.
template <class E>
struct Values;

template <class E, E First, E Last>
struct Between {
    static constexpr E kFirst = First;
    static constexpr E kLast = Last;
};

// clang-format off
template <> struct Values<TransitionType>
    : Between<TransitionType, TransitionType::none, TransitionType::scale> {};
template <> struct Values<PoiTextLayout>
    : Between<PoiTextLayout, PoiTextLayout::center, PoiTextLayout::right> {};
template <> struct Values<PoiTransformType>
    : Between<PoiTransformType, PoiTransformType::map, PoiTransformType::decal> {};
template <> struct Values<CompetitionType>
    : Between<CompetitionType, CompetitionType::none, CompetitionType::lower> {};
template <> struct Values<CompetitionUnit>
    : Between<CompetitionUnit, CompetitionUnit::poi, CompetitionUnit::iconFirst> {};
template <> struct Values<OrderingType>
    : Between<OrderingType, OrderingType::rank, OrderingType::closerFromLeftBottom> {};
template <> struct Values<LangType>
    : Between<LangType, LangType::korean, LangType::chinese> {};
template <> struct Values<PoiScaleType>
    : Between<PoiScaleType, PoiScaleType::small, PoiScaleType::xLarge> {};
template <> struct Values<GestureType>
    : Between<GestureType, GestureType::singleTap, GestureType::tapAndPan> {};
template <> struct Values<PolylineCapType>
    : Between<PolylineCapType, PolylineCapType::round, PolylineCapType::roundArrow> {};
template <> struct Values<ShapeLayerPassType>
    : Between<ShapeLayerPassType, ShapeLayerPassType::vector, ShapeLayerPassType::route> {};
template <> struct Values<VerticalAlign>
    : Between<VerticalAlign, VerticalAlign::top, VerticalAlign::bottom> {};
template <> struct Values<HorizontalAlign>
    : Between<HorizontalAlign, HorizontalAlign::left, HorizontalAlign::right> {};
template <> struct Values<LayoutArrangement>
    : Between<LayoutArrangement, LayoutArrangement::vertical, LayoutArrangement::horizontal> {};
template <> struct Values<InterpolationMethodType>
    : Between<InterpolationMethodType, InterpolationMethodType::linear,
              InterpolationMethodType::easeInOut> {};
template <> struct Values<ViewInfoType>
    : Between<ViewInfoType, ViewInfoType::map, ViewInfoType::vialook> {};
// clang-format on

template <class E>
constexpr std::int64_t NumberOf(E value) {
    return static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value));
}

/// Whether the value is one of its enumeration's.
template <class E>
constexpr bool IsOneOf(E value) {
    return NumberOf(value) >= NumberOf(Values<E>::kFirst) &&
           NumberOf(value) <= NumberOf(Values<E>::kLast);
}

/// Why the value cannot be taken, as "its language, 42, is none of its values, 0 to 3", or nothing
/// when it is one of them. `name` is how the warning calls it.
template <class E>
std::optional<std::string> FaultOf(E value, const std::string& name) {
    if (IsOneOf(value)) return std::nullopt;
    return name + ", " + std::to_string(NumberOf(value)) + ", is none of its values, " +
           std::to_string(NumberOf(Values<E>::kFirst)) + " to " +
           std::to_string(NumberOf(Values<E>::kLast));
}

/// The same for both halves of an alignment, as "its origin's vertical alignment, 3, is none of its
/// values, 0 to 2".
inline std::optional<std::string> FaultOf(const GuiAlignment& alignment, const std::string& name) {
    if (auto fault = FaultOf(alignment.vAlign, name + "'s vertical alignment")) return fault;
    return FaultOf(alignment.hAlign, name + "'s horizontal alignment");
}

}  // namespace zarvo::openapi::enumerations
