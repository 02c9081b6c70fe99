#pragma once

#include <optional>
#include <string>

#include "interface/records/Amounts.h"
#include "interface/records/Colours.h"
#include "interface/records/Offsets.h"
#include "zarvo/openapi/label/PoiStyle.h"
#include "zarvo/openapi/label/TextStyle.h"
#include "zarvo/openapi/label/WaveTextStyle.h"
#include "zarvo/openapi/route/RouteRecords.h"
#include "zarvo/openapi/shape/ShapeStyle.h"

namespace zarvo::openapi::styles {

// Why a style cannot be drawn, as "its style 0's look 1's colour (nan, 0, 0, 1) is not finite":
// the first colour or number of it that is not finite. Nothing when every one is.

/// "its style 0's look 1's ", as a fault names where in the set it lies.
inline std::string WhereOf(std::size_t style, std::size_t look) {
    return "its style " + std::to_string(style) + "'s look " + std::to_string(look) + "'s ";
}

inline std::optional<std::string> FaultOf(const TextStyle& style, const std::string& where) {
    if (auto fault = colours::FaultOf(style.fontColor, where + "font colour")) return fault;
    if (auto fault = colours::FaultOf(style.strokeColor, where + "stroke colour")) return fault;
    if (auto fault = amounts::FaultOfNumber(style.lineSpace, where + "line space")) return fault;
    return amounts::FaultOfNumber(style.aspectRatio, where + "aspect ratio");
}

inline std::optional<std::string> FaultOf(const PolygonStyleSet& set) {
    for (std::size_t i = 0; i < set.styles.size(); ++i) {
        for (std::size_t j = 0; j < set.styles[i].styles.size(); ++j) {
            const PerLevelPolygonStyle& look = set.styles[i].styles[j];
            if (auto fault = colours::FaultOf(look.color, WhereOf(i, j) + "colour")) return fault;
            if (auto fault = colours::FaultOf(look.strokeColor, WhereOf(i, j) + "stroke colour")) {
                return fault;
            }
        }
    }
    return std::nullopt;
}

inline std::optional<std::string> FaultOf(const PolylineStyleSet& set) {
    for (std::size_t i = 0; i < set.styles.size(); ++i) {
        for (std::size_t j = 0; j < set.styles[i].styles.size(); ++j) {
            const PerLevelPolylineStyle& look = set.styles[i].styles[j];
            if (auto fault = colours::FaultOf(look.bodyColor, WhereOf(i, j) + "body colour")) {
                return fault;
            }
            if (auto fault = colours::FaultOf(look.strokeColor, WhereOf(i, j) + "stroke colour")) {
                return fault;
            }
        }
    }
    return std::nullopt;
}

inline std::optional<std::string> FaultOf(const RouteStyleSet& set) {
    for (std::size_t i = 0; i < set.styles.size(); ++i) {
        for (std::size_t j = 0; j < set.styles[i].styles.size(); ++j) {
            const PerLevelRouteStyle& look = set.styles[i].styles[j];
            if (look.width == 0) return WhereOf(i, j) + "width is 0, and a route needs 1 pixel";
            if (auto fault = colours::FaultOf(look.color, WhereOf(i, j) + "colour")) return fault;
            if (auto fault = colours::FaultOf(look.strokeColor, WhereOf(i, j) + "stroke colour")) {
                return fault;
            }
        }
    }
    for (std::size_t i = 0; i < set.patterns.size(); ++i) {
        const std::string name = "its pattern " + std::to_string(i) + "'s distance";
        if (auto fault = amounts::FaultOfNumber(set.patterns[i].distance, name)) return fault;
    }
    return std::nullopt;
}

inline std::optional<std::string> FaultOf(const PoiStyle& style) {
    for (std::size_t i = 0; i < style.styles.size(); ++i) {
        const PerLevelPoiStyle& look = style.styles[i];
        const std::string where = "its look " + std::to_string(i) + "'s ";
        if (auto fault = offsets::FaultOf(look.iconStyle.anchorPoint, where + "anchor point")) {
            return fault;
        }
        if (auto fault = amounts::FaultOfNumber(look.padding, where + "padding")) return fault;
        if (!look.textStyle) continue;
        const auto& lines = look.textStyle->textLineStyles;
        for (std::size_t j = 0; j < lines.size(); ++j) {
            if (auto fault =
                    FaultOf(lines[j].textStyle, where + "text line " + std::to_string(j) + "'s ")) {
                return fault;
            }
        }
    }
    return std::nullopt;
}

inline std::optional<std::string> FaultOf(const WaveTextStyle& style) {
    for (std::size_t i = 0; i < style.styles.size(); ++i) {
        if (auto fault =
                FaultOf(style.styles[i].textStyle, "its look " + std::to_string(i) + "'s ")) {
            return fault;
        }
    }
    return std::nullopt;
}

/// The end of the line that tells of the first size or spacing of the text style that the
/// engine's signed 32 bits cannot hold, as "its look 0's text line 1's font size, 4294967296, lies
/// above the most it takes, 2147483647, and stands for it"; nothing when each fits.
inline std::optional<std::string> CapOfSizes(const TextStyle& style, const std::string& where) {
    if (auto cap = amounts::CapOfStored<std::int32_t>(style.fontSize, where + "font size")) {
        return cap;
    }
    if (auto cap =
            amounts::CapOfStored<std::int32_t>(style.strokeThickness, where + "stroke thickness")) {
        return cap;
    }
    return amounts::CapOfStored<std::int32_t>(style.charSpace, where + "character space");
}

inline std::optional<std::string> CapOfSizes(const PoiStyle& style) {
    for (std::size_t i = 0; i < style.styles.size(); ++i) {
        if (!style.styles[i].textStyle) continue;
        const auto& lines = style.styles[i].textStyle->textLineStyles;
        for (std::size_t j = 0; j < lines.size(); ++j) {
            const std::string where =
                "its look " + std::to_string(i) + "'s text line " + std::to_string(j) + "'s ";
            if (auto cap = CapOfSizes(lines[j].textStyle, where)) return cap;
        }
    }
    return std::nullopt;
}

inline std::optional<std::string> CapOfSizes(const WaveTextStyle& style) {
    for (std::size_t i = 0; i < style.styles.size(); ++i) {
        if (auto cap =
                CapOfSizes(style.styles[i].textStyle, "its look " + std::to_string(i) + "'s ")) {
            return cap;
        }
    }
    return std::nullopt;
}

/// The end of the line that tells of the first look whose level lies beyond the engine's 32 bits,
/// as "its look 1's level, 4294967296, lies above the most it takes, 2147483647, and stands for
/// it"; nothing when every level fits. Such a level stands at the nearer end, where it never
/// applies or always does, as it would have.
template <class Looks>
std::optional<std::string> CapOfLevels(const Looks& looks) {
    for (std::size_t i = 0; i < looks.size(); ++i) {
        if (auto cap = amounts::CapOfStored<std::int32_t>(
                looks[i].level, "its look " + std::to_string(i) + "'s level")) {
            return cap;
        }
    }
    return std::nullopt;
}

}  // namespace zarvo::openapi::styles
