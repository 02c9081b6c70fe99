/*
 * Ties the common view description to map views: construction is inherited, and only the choice of
 * manager and the copy are specific to maps.
 */
#pragma once

#include <memory>

#include "zarvo/app/config/ViewInfoBase.h"

namespace zarvo::app::config {

/// Describes a map view.
class MapViewInfo final : public ViewInfoBase {
public:
    using ViewInfoBase::ViewInfoBase;

    std::shared_ptr<IViewManager> createViewManager(IAppEngine* engine,
                                                    view::IRenderView* view) const override;
    std::shared_ptr<IObject> memberwiseClone() const override;
};

}  // namespace zarvo::app::config
