/*
 * Gives the tests of one widget layer their common ground: it builds the layer over a map view,
 * initialises and enables it, and turns each event the layer sends into a Click. Tests act on the
 * layer directly and read the result through takeClicks().
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/MapViewTest.h"
#include "zarvo/app/api/MapMultitouchNavigationManager.h"
#include "zarvo/app/event/GuiApplicationEvent.h"
#include "zarvo/gui/GuiLayerBase.h"

namespace zarvo::app::api::gui {

/// A map view, without gestures, with a widget layer of type Layer whose clicks are noted.
template <class Layer>
class WidgetLayerTest : public test::MapViewTest {
protected:
    struct Click {
        std::uint32_t type = 0;
        std::string gui;
        std::string component;
        Vector3d position;
    };

    explicit WidgetLayerTest(const GuiLayerData& data, float displayScale = 1.0F)
        : MapViewTest(256, 256, displayScale) {
        manager<MapMultitouchNavigationManager>().disableAllGestures();
        layer = std::make_shared<Layer>(
            engine().get(), &view(), data,
            base::event::makeListener([this](const base::event::Event& event) {
                // The cast is unchecked, so the layer may send this listener nothing but GUI
                // application events.
                const auto& gui = static_cast<const event::GuiApplicationEvent&>(event);
                clicks.push_back(
                    {event.type, gui.getGuiId(), gui.getGuiComponentId(), gui.getPosition()});
            }));
        layer->initialize();
        layer->enable();
    }
    // Runs before any member or the base is destroyed, so the layer is released while the engine,
    // the view and the click list that its listener uses still exist.
    ~WidgetLayerTest() override { layer->release(); }

    /// "<panel>/<component>" of each click noted since the last call.
    std::vector<std::string> takeClicks() {
        std::vector<std::string> names;
        // The exchange leaves the list empty, so no click is returned twice.
        for (const Click& click : std::exchange(clicks, {})) {
            names.push_back(click.gui + "/" + click.component);
        }
        return names;
    }

    std::shared_ptr<Layer> layer;
    std::vector<Click> clicks;
};

}  // namespace zarvo::app::api::gui
