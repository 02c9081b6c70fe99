/*
 * Creates the asynchronous content manager from the given options and returns it, not yet
 * initialised, as an IContentManager.
 */
#include "zarvo/content/factory/ContentManagerFactory.h"

#include "zarvo/content/AsyncContentManager.h"

namespace zarvo::content::factory {

std::shared_ptr<IContentManager> CreateAsyncContentManager(const ContentManagerOption& option) {
    return std::make_shared<AsyncContentManager>(option);
}

}  // namespace zarvo::content::factory
