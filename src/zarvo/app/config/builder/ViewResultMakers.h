#pragma once

#include "zarvo/content/reader/JsonTypeReaderToViewResult.h"

namespace zarvo::app::config::builder {

/// How the reader of a map view's configuration makes a ViewResult: the base map and overlays of
/// its "maps", the terrain of MapSceneInfoMaker and the technique of either back end.
[[nodiscard]] const content::reader::MapViewResultMakers& GetMapViewResultMakers();

}  // namespace zarvo::app::config::builder
