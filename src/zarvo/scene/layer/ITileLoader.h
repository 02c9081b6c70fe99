#pragma once

#include <functional>
#include <memory>
#include <string>

#include "zarvo/base/cache/DiskCacheType.h"
#include "zarvo/base/command/ICommand.h"
#include "zarvo/base/invoke/IInvokable.h"
#include "zarvo/base/io/Uri.h"
#include "zarvo/base/object/IObject.h"
#include "zarvo/scene/TileKey.h"

namespace zarvo::scene::layer {

/// The content of one tile as a layer asks for it: its address, the settings of the layer's
/// content option and the tile. The loader makes a request of its own from it.
struct TileRequest {
    base::io::Uri uri{};
    /// Selects the reader.
    std::string contentType = "unknown";
    base::invoke::Priority priority = base::invoke::Priority::Normal;
    TileKey tileKey{};
    std::string queueName = "default";
    base::cache::DiskCacheType diskCacheType = base::cache::DiskCacheType::None;
    bool useMemoryCache = false;
    /// Whether a load that fails for a cause that may pass is asked for again until it arrives or
    /// is cancelled, instead of being delivered as the reader's empty result.
    bool retriesPassingFailures = false;
};

/// What layers and their loading policies need of the view's content manager, which implements
/// it. Engine thread only.
class ITileLoader {
public:
    using Completion = std::function<void(const std::shared_ptr<base::object::IObject>&)>;

    virtual ~ITileLoader() = default;

    /// Calls back from a later frame with the reader's result, unless the returned token is
    /// cancelled first. The token's status becomes Executed only when the content is fetched over
    /// the network.
    virtual std::shared_ptr<base::command::ICommand> loadTile(const TileRequest& request,
                                                              Completion completion) = 0;

    /// Whether the reader of the content type would keep the result in its caches; a stand-in for
    /// content that failed is not kept.
    [[nodiscard]] virtual bool isCacheable(
        const std::string& contentType,
        const std::shared_ptr<base::object::IObject>& result) const = 0;
};

}  // namespace zarvo::scene::layer
