#pragma once

#include <memory>

#include "zarvo/gui/Compass.h"
#include "zarvo/gui/GuiLayerBase.h"
#include "zarvo/gui/ScaleBar.h"

namespace zarvo::app::api::gui {

class ISystemGuiLayer : public IGuiLayer {
public:
    /// Made at the first request.
    virtual std::shared_ptr<Compass> getCompass() = 0;
    virtual std::shared_ptr<ScaleBar> getScaleBar() = 0;
};

/// The built-in widgets of a map view: the compass and the scale bar.
class SystemGuiLayer final : public GuiLayerBase<ISystemGuiLayer> {
public:
    SystemGuiLayer(IAppEngine* engine, view::IRenderView* view, const GuiLayerData& data,
                   std::shared_ptr<base::event::EventListener> clickDelegate);
    ~SystemGuiLayer() override;

    std::shared_ptr<Compass> getCompass() override;
    std::shared_ptr<ScaleBar> getScaleBar() override;

protected:
    void _doRelease() override;

private:
    std::shared_ptr<Compass> _compass;
    std::shared_ptr<ScaleBar> _scaleBar;
};

}  // namespace zarvo::app::api::gui
