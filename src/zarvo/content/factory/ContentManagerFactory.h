#pragma once

#include <memory>

#include "zarvo/content/ContentManagerOption.h"
#include "zarvo/content/IContentManager.h"

namespace zarvo::content::factory {

/// The caller then calls `initialize`, once the asset manager knows the cache directory.
[[nodiscard]] std::shared_ptr<IContentManager> CreateAsyncContentManager(
    const ContentManagerOption& option);

}  // namespace zarvo::content::factory
