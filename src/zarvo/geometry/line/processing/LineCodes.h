#pragma once

#include <cstdint>

// The codes by which a distance-field vertex tells the line shader what to draw.
namespace zarvo::geometry::line::processing {

enum class LineType : std::int8_t {
    Stroke = 0,  ///< the wider casing drawn under a line
    Body = 1,    ///< the line itself, and polygon fills
};

enum class DashType : std::int8_t { Solid = 0, Dashed = 1 };

/// A vertex's place across the line, in quarters of the line's width.
enum class YDir : std::int8_t { CounterClockwise = -2, Center = 0, Halfway = 1, Clockwise = 2 };

/// A vertex's place along the line: at its point, or at the far end of a cap or join.
enum class XDir : std::int8_t { AtPoint = 0, Extended = 2 };

enum class CapType : std::int8_t { Round = 0, Square = 1 };

}  // namespace zarvo::geometry::line::processing
