#pragma once

#include <functional>
#include <memory>
#include <string>

#include "zarvo/base/object/IObject.h"

namespace zarvo::geometry::font {

class IFontRenderer;

/// Runs on the engine thread when a font's download ends, well or badly.
using FontCallback = std::function<void()>;

/// The fonts of an engine, which owns it. `getFont` may be called on any thread; the rest belongs
/// to the engine thread.
class IFontManager : public virtual base::object::IObject {
public:
    virtual bool initialize() = 0;
    /// Drops the running downloads without calling back.
    virtual void release() = 0;

    /// The default font stands in for one that is not loaded. Null only if the bundle has none.
    [[nodiscard]] virtual std::shared_ptr<IFontRenderer> getFont(const std::string& name) const = 0;

    /// Counts a use of the font and downloads it if need be. A font that is loaded or in the disk
    /// cache is usable at once, and then there is no callback. The callback may be null.
    virtual void loadFont(const std::string& name, std::shared_ptr<FontCallback> callback) = 0;
    virtual void cancelFontCallback(const std::string& name,
                                    const std::shared_ptr<FontCallback>& callback) = 0;
};

}  // namespace zarvo::geometry::font
