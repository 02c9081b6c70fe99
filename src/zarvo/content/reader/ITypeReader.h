#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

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

/// The read of one reader that a content manager started, as the content manager knows it.
class ReadContext;

/// Ends a read: call it once, with the result. A content manager's completion also names its read,
/// and a reader passes that on to the processing jobs it requests for the read, and to a reader
/// that it has read for it.
class ReadCompletion {
public:
    using Function = std::function<void(const std::shared_ptr<base::object::IObject>&)>;

    ReadCompletion() = default;
    /// A completion that names no read.
    template <class End>
    requires(!std::same_as<std::remove_cvref_t<End>, ReadCompletion> &&
             std::constructible_from<Function, End>) ReadCompletion(End&& end)
        : _end(std::forward<End>(end)) {}
    ReadCompletion(Function end, std::shared_ptr<ReadContext> read)
        : _end(std::move(end)), _read(std::move(read)) {}

    void operator()(const std::shared_ptr<base::object::IObject>& result) const { _end(result); }
    explicit operator bool() const noexcept { return static_cast<bool>(_end); }

    /// Null unless a content manager made it.
    [[nodiscard]] const std::shared_ptr<ReadContext>& getRead() const { return _read; }
    /// Another end for the same read.
    [[nodiscard]] ReadCompletion withEnd(Function end) const { return {std::move(end), _read}; }

private:
    Function _end;
    std::shared_ptr<ReadContext> _read;
};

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
