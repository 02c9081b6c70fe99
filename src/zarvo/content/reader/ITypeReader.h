#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "zarvo/base/command/ICommand.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/base/invoke/IInvokable.h"
#include "zarvo/content/ContentType.h"

namespace zarvo::base::io {
class Uri;
}

namespace zarvo::content {
class IContentManager;
struct LoadingOption;
}  // namespace zarvo::content

namespace zarvo::content::reader {

using ReadCompletion = std::function<void(const std::shared_ptr<base::object::IObject>&)>;

/// Turns the bytes of one content type into an engine object. Owned by the content manager that it
/// is added to, and called on the engine thread; heavy work goes to `requestProcessing`.
class ITypeReader : public virtual base::object::IObject {
public:
    /// Calls the completion once, on the engine thread: before returning, or from the completion of
    /// a processing job. After a failed download the bytes are empty, never null.
    virtual void read(const std::shared_ptr<base::container::ByteArray>& bytes,
                      const std::shared_ptr<base::command::ICommand>& token,
                      ReadCompletion completion) = 0;

    /// The result for bytes that the reader cannot use, recognised by identity.
    [[nodiscard]] virtual std::shared_ptr<base::object::IObject> getNullData() const = 0;

    /// Whether a result may go into the memory cache, and its bytes stay in the disk cache.
    [[nodiscard]] virtual bool isCacheable(
        const std::shared_ptr<base::object::IObject>& result) const = 0;

    /// The shortest body that can hold content. A shorter one is an empty answer, which the reader
    /// answers with its null data though nothing is wrong with it.
    [[nodiscard]] virtual std::uint32_t getMinimumContentLength() const = 0;

    [[nodiscard]] virtual const ContentType& getContentType() const = 0;

    /// The request that the next `read` serves. A job must copy what it needs of it.
    virtual void setOption(const std::shared_ptr<LoadingOption>& option) = 0;
    virtual void setCurrentURL(const std::shared_ptr<base::io::Uri>& uri) = 0;

    virtual void setContentManager(IContentManager* manager) = 0;
    /// Null before the reader is added to a manager, and after `release`.
    [[nodiscard]] virtual IContentManager* getContentManager() const = 0;

    /// The priority of the reader's processing jobs.
    virtual void setPriority(base::invoke::Priority priority) = 0;
    [[nodiscard]] virtual base::invoke::Priority getPriority() const = 0;

    virtual void release() = 0;
};

}  // namespace zarvo::content::reader
