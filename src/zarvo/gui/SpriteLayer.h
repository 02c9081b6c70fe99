#pragma once

#include <map>
#include <memory>
#include <string>

#include "zarvo/gui/GuiLayerBase.h"
#include "zarvo/gui/Sprite.h"
#include "zarvo/gui/WidgetTable.h"

namespace zarvo::app::api::gui {

class ISpriteLayer : public IGuiLayer {
public:
    /// A sprite whose name is taken gives the one stored.
    virtual std::shared_ptr<Sprite> addSprite(const SpriteData& data) = 0;
    /// The placeholder for a name that is not stored.
    [[nodiscard]] virtual std::shared_ptr<Sprite> getSprite(const std::string& id) const = 0;
    virtual void removeSprite(const std::string& id) = 0;
    virtual void clearAllSprites() = 0;
};

/// The sprites of the application, by id.
class SpriteLayer final : public GuiLayerBase<ISpriteLayer> {
public:
    SpriteLayer(IAppEngine* engine, view::IRenderView* view, const GuiLayerData& data,
                std::shared_ptr<base::event::EventListener> clickDelegate);
    ~SpriteLayer() override;

    std::shared_ptr<Sprite> addSprite(const SpriteData& data) override;
    [[nodiscard]] std::shared_ptr<Sprite> getSprite(const std::string& id) const override;
    void removeSprite(const std::string& id) override;
    void clearAllSprites() override;

protected:
    void _doInitialize() override;
    void _doRelease() override;

private:
    WidgetTable<Sprite> _sprites;
};

}  // namespace zarvo::app::api::gui
