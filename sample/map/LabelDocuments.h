#pragma once

#include <string>

#include "sample/city/City.h"
#include "sample/map/TileFrame.h"

namespace zarvo::sample {

/// The places of a tile. A label's id is its place's index in `City::places`, and its id type is
/// "place". In Korean, the more important ones carry their Latin name too.
[[nodiscard]] std::string makeLabelDocument(const City& city, const TileFrame& frame,
                                            Language language);

}  // namespace zarvo::sample
