#pragma once

#include "zarvo/geometry/style/IStyleManager.h"
#include "zarvo/geometry/style/StyleManagerBase.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::geometry::style {

/// Owned by a view's geometry manager. Releasing a set drops its textures from the view's device.
class StyleManager final : public StyleManagerBase<IStyleManager, IStylesSet> {
public:
    explicit StyleManager(const view::IRenderView& view) : _view(view) {}

    void release() override;

private:
    std::shared_ptr<IStylesSet> _makeSet() const override;
    void _releaseSet(IStylesSet& set) const override;

    const view::IRenderView& _view;
};

}  // namespace zarvo::geometry::style
