#pragma once

#include <vector>

#include "sample/city/City.h"

namespace zarvo::sample {

/// The block's buildings, the same each time. A tower follows the podium it stands on.
[[nodiscard]] std::vector<Building> buildOn(const Block& block);

}  // namespace zarvo::sample
