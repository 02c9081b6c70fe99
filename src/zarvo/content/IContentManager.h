#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "zarvo/base/command/ICommand.h"
#include "zarvo/base/invoke/IInvokable.h"
#include "zarvo/content/ContentType.h"
#include "zarvo/scene/layer/ITileLoader.h"

namespace zarvo::content {

class IDownloaderManager;
struct LoadingOption;

namespace reader {
class ITypeReader;
class ReadContext;
}  // namespace reader

enum class ContentManagerEvent : std::uint32_t {
    /// Ends an `excute` that delivered something; the view then needs drawing.
    Delivered = 2,
};

using LoadCallback = std::function<void(const std::shared_ptr<base::object::IObject>&)>;

/// Turns loading options into engine objects, from the memory cache, the disk cache or the network.
/// Each render view owns one, and so does the font manager. Used on the engine thread only.
class IContentManager : public virtual base::event::IEventDispatcher,
                        public scene::layer::ITileLoader {
public:
    using Task = std::function<void()>;

    /// Loads the tile as `load` does an option with the request's fields.
    std::shared_ptr<base::command::ICommand> loadTile(const scene::layer::TileRequest& request,
                                                      Completion completion) override;
    /// Asks the reader registered for the type.
    [[nodiscard]] bool isCacheable(
        const std::string& contentType,
        const std::shared_ptr<base::object::IObject>& result) const override;

    virtual void initialize() = 0;
    /// Stops every thread and drops the pending loads without calling back.
    virtual void release() = 0;

    /// Calls back from a later `excute`, unless the returned token is cancelled first. The object
    /// is the reader's result, its null data, or an empty ByteArray when there is no such reader.
    /// The token's status becomes Executed only when the content is fetched over the network.
    virtual std::shared_ptr<base::command::ICommand> load(const LoadingOption& option,
                                                          LoadCallback callback) = 0;
    /// Blocks until the object is there.
    virtual std::shared_ptr<base::object::IObject> loadSync(const LoadingOption& option) = 0;
    /// Takes a cached copy of any age, and never the network. Gives the reader's null data when
    /// there is none, or when the reader does not answer within `read`.
    virtual std::shared_ptr<base::object::IObject> loadSyncFromDiskCache(
        const LoadingOption& option) = 0;

    /// Runs the task on a reader worker, then the completion in a later `excute`. Cancelling the
    /// result before the task starts prevents both; a task that throws gets no completion. A
    /// manager without reader workers runs the task at once, on the calling thread, so that a
    /// host that reads on one thread waits for no other.
    ///
    /// A job for a read (`read`, from the read's completion) keeps the reader alive. If the job
    /// throws, or the reader is released before the completion, the read ends with the null data.
    virtual std::shared_ptr<base::command::ICommand> requestProcessing(
        Task task, Task completion, base::invoke::Priority priority,
        const std::shared_ptr<reader::ReadContext>& read = nullptr) = 0;

    /// Moves the loads on, within the execution time. Called once a frame.
    virtual void excute() = 0;
    virtual void setExcutionTime(std::uint32_t milliseconds) = 0;

    /// Cancels every pending load.
    virtual void reset() = 0;
    virtual void clearMemoryCache() = 0;
    virtual void clearDiskCache() = 0;
    /// The number of ordinary entries in the disk cache's index; -1 when it is not open.
    [[nodiscard]] virtual int getDiskCacheCount() const = 0;

    /// A reader that already serves the content type stays; the new one is linked all the same.
    virtual void addTypeReader(const std::shared_ptr<reader::ITypeReader>& reader) = 0;
    /// Throws std::runtime_error when no reader serves the type.
    [[nodiscard]] virtual std::shared_ptr<reader::ITypeReader> getTypeReader(
        const ContentType& type) const = 0;
    virtual void removeTypeReader(const ContentType& type) = 0;

    [[nodiscard]] virtual std::shared_ptr<IDownloaderManager> getDownloadManager() const = 0;
};

}  // namespace zarvo::content
