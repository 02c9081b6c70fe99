#pragma once

#include <functional>
#include <memory>
#include <string>

#include "zarvo/base/event/EventListener.h"
#include "zarvo/base/object/IObject.h"

namespace zarvo::geometry::font {

class FontRenderer;

/// Where a font manager's fonts come from: the resource bundle's default font, the disk cache and
/// the font server. The engine implements it over a content manager of its own; the font manager
/// owns it and uses it on the engine thread.
class IFontSource {
public:
    /// Runs on the engine thread with what the download brought; a file is a ByteArray.
    using Completion = std::function<void(const std::shared_ptr<base::object::IObject>& result)>;

    virtual ~IFontSource() = default;

    virtual void initialize() = 0;
    /// Drops the running downloads without calling back.
    virtual void release() = 0;

    /// Null only if the bundle has none.
    [[nodiscard]] virtual std::shared_ptr<FontRenderer> getDefaultFont() const = 0;
    [[nodiscard]] virtual std::string getDefaultFontName() const = 0;

    /// The font file at `address` from the disk cache alone.
    [[nodiscard]] virtual std::shared_ptr<base::object::IObject> loadFromDiskCache(
        const std::string& address) = 0;
    /// Fetches the font file at `address`. The completion runs from a delivery.
    virtual void load(const std::string& address, Completion completion) = 0;
    /// Delivers the downloads that ended once every engine update, until the subscription ends.
    [[nodiscard]] virtual base::event::Subscription deliverEveryUpdate() = 0;
};

}  // namespace zarvo::geometry::font
