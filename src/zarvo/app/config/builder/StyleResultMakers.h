#pragma once

#include "zarvo/content/reader/JsonTypeReaderToStyleResult.h"

namespace zarvo::app::config::builder {

/// How the style reader makes a StyleResult: the fonts and categories of the file, and the style
/// and label-style sets that the geometry builds from it at the view's label scale.
[[nodiscard]] const content::reader::StyleResultMakers& GetStyleResultMakers();

}  // namespace zarvo::app::config::builder
