#pragma once

#include "zarvo/app/PanoramaRequestOutcome.h"

namespace zarvo::panorama::event {

/// How a panorama request or search ended. It travels as the argument of the result event, and
/// the engine tells the host in the same numbers.
using PanoramaRequestEventActionType = app::PanoramaRequestOutcome;

}  // namespace zarvo::panorama::event
