#include "zarvo/base/LibName.h"

namespace zarvo::base {

static_assert(sizeof(ZARVO_LIB_NAME) == 8 + 1, "ZARVO_LIB_NAME must be 8 ASCII characters");

const std::string LibName = ZARVO_LIB_NAME;

}  // namespace zarvo::base
