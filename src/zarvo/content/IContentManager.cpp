/*
 * Implements the two tile loader calls on top of the manager's own virtual `load` and
 * `getTypeReader`, so each concrete manager shares them.
 */
#include "zarvo/content/IContentManager.h"

#include <utility>

#include "zarvo/content/LoadingOption.h"
#include "zarvo/content/reader/ITypeReader.h"

namespace zarvo::content {

std::shared_ptr<base::command::ICommand> IContentManager::loadTile(
    const scene::layer::TileRequest& request, Completion completion) {
    // Fields not named here keep the defaults of `LoadingOption`. The option is a temporary that
    // dies when this statement ends.
    return load({.uri = request.uri,
                 .contentType = request.contentType,
                 .priority = request.priority,
                 .tileKey = request.tileKey,
                 .queueName = request.queueName,
                 .diskCacheType = request.diskCacheType,
                 .useMemoryCache = request.useMemoryCache,
                 .retriesPassingFailures = request.retriesPassingFailures},
                std::move(completion));
}

bool IContentManager::isCacheable(const std::string& contentType,
                                  const std::shared_ptr<base::object::IObject>& result) const {
    // An unserved type makes `getTypeReader` throw, and the exception passes to the caller.
    return getTypeReader(contentType)->isCacheable(result);
}

}  // namespace zarvo::content
