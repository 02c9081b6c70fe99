#pragma once

#include <memory>

#include "zarvo/base/command/ICommand.h"
#include "zarvo/base/invoke/IInvokable.h"
#include "zarvo/base/io/net/IDownloader.h"

namespace zarvo::content {

struct LoadingOption;

/// Gets the bytes of a request, from a fresh disk-cache entry or else from the network.
/// Owned by a content manager and used on the engine thread, where `excute` runs once a frame.
class IDownloaderManager : public virtual base::invoke::IInvokable {
public:
    /// The worker that runs the completions. It must be set first, and outlive `stop`.
    virtual void setInvoker(base::invoke::IInvokable& invoker) = 0;

    /// Until `stop`, the completion runs exactly once, also when the returned token is cancelled.
    virtual std::shared_ptr<base::command::ICommand> download(
        const std::shared_ptr<LoadingOption>& option,
        base::io::net::DownloadCallback completion) = 0;

    /// Keeps or drops the body that a download left in the disk cache, if it left one.
    virtual void confirmDiskCache(const std::shared_ptr<LoadingOption>& option, bool keep) = 0;

    /// Aborts the running downloads whose tokens are cancelled, without waiting for `excute`.
    virtual void reset() = 0;
};

}  // namespace zarvo::content
