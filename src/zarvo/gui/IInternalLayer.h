#pragma once

#include <memory>

#include "zarvo/base/event/EventListener.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::app::api::gui {

/// How a widget object reaches the widget layer that owns it. Frame thread only.
class IInternalLayer {
public:
    virtual ~IInternalLayer() = default;

    /// The scene layer the widget's panel draws into; null before initialisation and after
    /// release, when the widget cannot be shown.
    [[nodiscard]] virtual scene::layer::ILayer* getInternalLayer() const = 0;
    /// Hears the taps on the widget's clickable components.
    [[nodiscard]] virtual const std::shared_ptr<base::event::EventListener>& getClickDelegate()
        const = 0;
};

}  // namespace zarvo::app::api::gui
