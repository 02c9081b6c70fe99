#pragma once

#include <map>
#include <memory>
#include <string>

#include "zarvo/gui/GuiLayerBase.h"
#include "zarvo/gui/InfoWindow.h"
#include "zarvo/gui/WidgetTable.h"

namespace zarvo::app::api::gui {

class IInfoWindowLayer : public IGuiLayer {
public:
    /// A window whose name is taken gives the one stored.
    virtual std::shared_ptr<InfoWindow> addInfoWindow(const InfoWindowData& data) = 0;
    /// The placeholder for a name that is not stored.
    [[nodiscard]] virtual std::shared_ptr<InfoWindow> getInfoWindow(
        const std::string& id) const = 0;
    virtual void removeInfoWindow(const std::string& id) = 0;
    virtual void clearAllInfoWindows() = 0;
};

/// The info windows of the application, by id, placed anew before every draw of the view.
class InfoWindowLayer final : public GuiLayerBase<IInfoWindowLayer> {
public:
    InfoWindowLayer(IAppEngine* engine, view::IRenderView* view, const GuiLayerData& data,
                    std::shared_ptr<base::event::EventListener> clickDelegate);
    ~InfoWindowLayer() override;

    std::shared_ptr<InfoWindow> addInfoWindow(const InfoWindowData& data) override;
    [[nodiscard]] std::shared_ptr<InfoWindow> getInfoWindow(const std::string& id) const override;
    void removeInfoWindow(const std::string& id) override;
    void clearAllInfoWindows() override;

    void onPreDraw(const base::event::Event& event);

protected:
    void _doInitialize() override;
    void _doRelease() override;
    void _doEnable() override;
    void _doDisable() override;

private:
    WidgetTable<InfoWindow> _infoWindows;
    std::shared_ptr<base::event::EventListener> _preDrawListener;
    bool _listening = false;
};

}  // namespace zarvo::app::api::gui
