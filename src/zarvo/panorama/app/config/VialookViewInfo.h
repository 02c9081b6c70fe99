/*
 * Supplies the two type-specific steps of a street-level panorama's description: making the
 * manager that runs the view, and copying itself as a VialookViewInfo.
 */
#pragma once

#include "zarvo/app/config/ViewInfoBase.h"

namespace zarvo::app::config {

/// Describes a panorama view.
class VialookViewInfo final : public ViewInfoBase {
public:
    using ViewInfoBase::ViewInfoBase;

    std::shared_ptr<IViewManager> createViewManager(IAppEngine* engine,
                                                    view::IRenderView* view) const override;
    std::shared_ptr<IObject> memberwiseClone() const override;
};

}  // namespace zarvo::app::config
