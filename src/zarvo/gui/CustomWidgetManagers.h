#pragma once

#include <map>
#include <memory>
#include <string>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/base/event/EventListener.h"
#include "zarvo/gui/CustomSprite.h"
#include "zarvo/gui/InfoWindow.h"

namespace zarvo::app::api {

/// Named info windows on a layer of their own, each shown and hidden on its own. No view registers
/// it; whoever makes one adds it to the view's registry. Frame thread only.
class CustomInfoWindowManager final : public ApiManager<CustomInfoWindowManager> {
public:
    static constexpr char _Name[] = "custom_info_window_manager";

    struct InfoWindowData {
        std::uint32_t zOrder = 0;
        std::shared_ptr<gui::builder::GuiComponentData> body{};
        /// May be empty.
        std::shared_ptr<gui::builder::GuiComponentData> tail{};
        /// EPSG:3857 metres and metres of height.
        Vector3d position{};
        Vector2f bodyOffset{};
        Vector2f tailOffset{};
        bool displayScaling = true;
    };

    CustomInfoWindowManager(IAppEngine* engine, view::IRenderView* view)
        : ApiManager(engine, view) {}

    /// Hidden at first; a taken name keeps the window stored.
    void addSprite(const std::string& name, const InfoWindowData& data);
    void removeSprite(const std::string& name);
    void show(const std::string& name);
    void hide(const std::string& name);
    void setPosition(const std::string& name, const Vector3d& position);
    [[nodiscard]] std::shared_ptr<gui::CustomInfoWindow> getWindow(const std::string& name) const;

    void onClick(const base::event::Event& event);
    void preDraw(const base::event::Event& event);

private:
    struct InfoWindowInfo {
        std::shared_ptr<gui::CustomInfoWindow> widget;
        bool shown = false;
    };

    void _doInitialize() override;
    void _doRelease() override;
    void _doEnable() override;
    void _doDisable() override;

    std::shared_ptr<scene::layer::ILayer> _layer;
    std::shared_ptr<base::event::EventListener> _preDrawListener;
    std::shared_ptr<base::event::EventListener> _clickListener;
    std::map<std::string, InfoWindowInfo> _windows;
};

/// Named screen sprites on a layer of their own. No view registers it. Frame thread only.
class CustomSpriteManager final : public ApiManager<CustomSpriteManager> {
public:
    static constexpr char _Name[] = "custom_sprite_manager";

    struct SpriteData {
        gui::IGui::ViewTransform viewTransform{};
        std::uint32_t zOrder = 0;
        std::shared_ptr<gui::builder::GuiComponentData> component{};
    };

    CustomSpriteManager(IAppEngine* engine, view::IRenderView* view) : ApiManager(engine, view) {}

    void addSprite(const std::string& name, const SpriteData& data);
    void removeSprite(const std::string& name);
    void show(const std::string& name);
    void hide(const std::string& name);
    [[nodiscard]] std::shared_ptr<gui::CustomSprite> getSprite(const std::string& name) const;

    void onClick(const base::event::Event& event);

private:
    struct SpriteInfo {
        std::shared_ptr<gui::CustomSprite> widget;
        bool shown = false;
    };

    void _doInitialize() override;
    void _doRelease() override;
    void _doEnable() override;
    void _doDisable() override;

    std::shared_ptr<scene::layer::ILayer> _layer;
    std::shared_ptr<base::event::EventListener> _clickListener;
    std::map<std::string, SpriteInfo> _sprites;
};

}  // namespace zarvo::app::api
