/*
 * Keeps a render view's style, label-style and label managers together with a font manager that is
 * handed in. The first three exist only between `initialize` and `release`; outside that span
 * their getters give null pointers.
 */
#pragma once

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/IGeometryManager.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::geometry {

/// The styles and labels of the render view that owns it.
class GeometryManager final : public base::object::ObjectBase<IGeometryManager> {
public:
    GeometryManager(view::IRenderView& view, std::shared_ptr<font::IFontManager> fontManager)
        : _view(view), _fontManager(std::move(fontManager)) {}

    void initialize() override;
    void release() override;
    void extractScene(scene::CollectorTable& collectors) override;

    // Gives a reference to the member itself, so a caller that needs the manager beyond `release`
    // must copy the pointer.
    const std::shared_ptr<style::IStyleManager>& getStyleManager() const override {
        return _styleManager;
    }
    const std::shared_ptr<style::ILabelStyleManager>& getLabelStyleManager() const override {
        return _labelStyleManager;
    }
    const std::shared_ptr<label::ILabelManager>& getLabelManager() const override {
        return _labelManager;
    }
    const std::shared_ptr<font::IFontManager>& getFontManager() const override {
        return _fontManager;
    }

private:
    view::IRenderView& _view;
    // Set once by the constructor and left alone by `release`, so a later `initialize` finds it in
    // place.
    std::shared_ptr<font::IFontManager> _fontManager;
    std::shared_ptr<style::IStyleManager> _styleManager;
    std::shared_ptr<style::ILabelStyleManager> _labelStyleManager;
    std::shared_ptr<label::ILabelManager> _labelManager;
};

}  // namespace zarvo::geometry
