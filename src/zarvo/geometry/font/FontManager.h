#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "zarvo/base/event/EventListener.h"
#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/font/FontCacheOption.h"
#include "zarvo/geometry/font/IFontManager.h"
#include "zarvo/geometry/font/IFontSource.h"

namespace zarvo::geometry::font {

class FtCacheContext;

/// Keeps the bundle's default font and fetches the others, through its font source, from
/// "<base address>/<font name>.otf".
class FontManager final : public base::object::ObjectBase<IFontManager> {
public:
    FontManager(std::unique_ptr<IFontSource> source, std::string baseAddress,
                const FontCacheOption& option);

    /// Names nothing: the manager has no text form.
    [[nodiscard]] std::string toString() const override { return {}; }

    bool initialize() override;
    void release() override;

    std::shared_ptr<IFontRenderer> getFont(const std::string& name) const override;
    void loadFont(const std::string& name, std::shared_ptr<FontCallback> callback) override;
    void cancelFontCallback(const std::string& name,
                            const std::shared_ptr<FontCallback>& callback) override;

    /// A font whose uses have all been given back may be evicted. Unknown names are ignored.
    void refFont(const std::string& name);
    void unrefFont(const std::string& name);

private:
    using Callbacks = std::deque<std::shared_ptr<FontCallback>>;

    struct FontRendererInfo {
        /// Null while the font is being downloaded, and after that has failed.
        std::shared_ptr<IFontRenderer> renderer{};
        std::uint32_t useCount = 0;
    };

    [[nodiscard]] std::string _addressOf(const std::string& name) const;
    bool _loadFontFromDiskCache(const std::string& name);
    void _download(const std::string& name);
    void _onDownloaded(const std::string& name, const std::shared_ptr<IObject>& result);
    bool _install(const std::string& name, const std::shared_ptr<IObject>& file);
    void _removeCacheItemsIfSizeExceeded();
    void _onFreetypeFaceCacheDelete(const std::string& name);

    const std::unique_ptr<IFontSource> _source;
    const std::string _baseAddress;
    const FontCacheOption _option;
    std::shared_ptr<FtCacheContext> _context;
    /// From initialize to release.
    bool _running = false;

    /// Who waits for each running download.
    std::unordered_map<std::string, Callbacks> _downloads;
    /// Those of the download that is just ending; one may still cancel another.
    std::pair<std::string, Callbacks> _finishing;
    /// Moves the downloads on, while there are any.
    base::event::Subscription _onUpdate;

    /// Guards what follows. Never held during a call into the cache context, which calls back.
    mutable std::mutex _mutex;
    std::unordered_map<std::string, FontRendererInfo> _fonts;
    std::shared_ptr<IFontRenderer> _defaultRenderer;
};

}  // namespace zarvo::geometry::font
