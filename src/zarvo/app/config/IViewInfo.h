#pragma once

#include <memory>

#include "zarvo/app/config/ViewInfoData.h"
#include "zarvo/base/object/IObject.h"

namespace zarvo::base::io {
class Uri;
}
namespace zarvo::view {
class IRenderView;
}
namespace zarvo::app {
class IAppEngine;
}

namespace zarvo::app::config {

class IViewManager;

/// Describes what a render view shows. It is handed to IAppEngine::makeView.
class IViewInfo : public virtual base::object::IObject {
public:
    /// A manager for this kind of view, not yet initialised.
    [[nodiscard]] virtual std::shared_ptr<IViewManager> createViewManager(
        IAppEngine* engine, view::IRenderView* view) const = 0;
    /// The address of the view's configuration.
    [[nodiscard]] virtual base::io::Uri getUri() const = 0;
    [[nodiscard]] virtual const ViewInfoData& getData() const = 0;
};

}  // namespace zarvo::app::config
