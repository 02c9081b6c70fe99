#pragma once

#include <memory>

#include "zarvo/base/object/IObject.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::geometry {

namespace font {
class IFontManager;
}
namespace label {
class ILabelManager;
}
namespace style {
class ILabelStyleManager;
class IStyleManager;
}  // namespace style

/// Holds the styles and the labels of the render view that owns it. Used on the frame thread.
class IGeometryManager : public virtual base::object::IObject {
public:
    /// Creates the style, label-style and label managers.
    virtual void initialize() = 0;
    /// Releases and drops them. The font manager is the engine's and stays.
    virtual void release() = 0;

    /// Places this frame's labels and adds their collectors to the table.
    virtual void extractScene(scene::CollectorTable& collectors) = 0;

    [[nodiscard]] virtual const std::shared_ptr<style::IStyleManager>& getStyleManager() const = 0;
    [[nodiscard]] virtual const std::shared_ptr<style::ILabelStyleManager>& getLabelStyleManager()
        const = 0;
    [[nodiscard]] virtual const std::shared_ptr<label::ILabelManager>& getLabelManager() const = 0;
    [[nodiscard]] virtual const std::shared_ptr<font::IFontManager>& getFontManager() const = 0;
};

}  // namespace zarvo::geometry
