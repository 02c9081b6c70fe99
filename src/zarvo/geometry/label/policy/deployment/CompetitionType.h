#pragma once

#include <cstdint>

namespace zarvo::geometry::label::policy::deployment {

/// Whom a policy's labels compete with. Upper: they avoid those of earlier policies that have
/// Lower. Same: they avoid each other. Lower: later policies that have Upper avoid them.
enum class CompetitionType : std::uint32_t {
    None = 0,
    All = 1,
    Upper = 2,
    UpperLower = 3,
    UpperSame = 4,
    Same = 5,
    SameLower = 6,
    Lower = 7,
};

enum class CompetitionUnit : std::uint32_t {
    /// A label is shown only if both its icon and its text find room.
    Poi = 0,
    /// All icons are placed first, and the texts get what room is left.
    IconFirst = 1,
};

}  // namespace zarvo::geometry::label::policy::deployment
