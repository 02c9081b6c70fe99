#pragma once

#include <memory>
#include <string>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/ApiObjectBase.h"
#include "zarvo/base/event/EventListener.h"
#include "zarvo/gui/IInternalLayer.h"

namespace zarvo::app::api::gui {

/// The construction record of a widget layer.
struct GuiLayerData {
    /// Also the id of its scene layer and of its entry in the "sprite" pass.
    std::string name;
    /// Orders whole widget layers in the "sprite" pass.
    int zOrder = 0;
};

/// What every widget layer offers.
class IGuiLayer : public IApiObject {
public:
    virtual void setVisible(bool visible) = 0;
    [[nodiscard]] virtual bool isVisible() const = 0;
};

/// The scene-layer work that the three widget layers share: the layer is made at initialisation,
/// put into the scene, the touch interaction and the "sprite" pass while enabled, and shown or
/// hidden as a whole. Owned by the view's widget manager; frame thread only.
class GuiLayerCore {
public:
    GuiLayerCore(IAppEngine* engine, view::IRenderView* view, GuiLayerData data);

    void create();
    void enable();
    void disable();
    void release();
    /// Applied now when enabled, else at the next enable.
    void setVisible(bool visible, bool enabled);
    [[nodiscard]] bool isVisible() const { return _visible; }
    [[nodiscard]] scene::layer::ILayer* get() const { return _sceneLayer.get(); }

private:
    IAppEngine* _engine;
    view::IRenderView* _view;
    GuiLayerData _data;
    std::shared_ptr<scene::layer::ILayer> _sceneLayer;
    bool _visible = true;
};

template <class I>
class GuiLayerBase : public ApiObjectBase<I>, public IInternalLayer {
public:
    void setVisible(bool visible) override { _core.setVisible(visible, this->isEnable()); }
    [[nodiscard]] bool isVisible() const override { return _core.isVisible(); }
    [[nodiscard]] scene::layer::ILayer* getInternalLayer() const override { return _core.get(); }
    [[nodiscard]] const std::shared_ptr<base::event::EventListener>& getClickDelegate()
        const override {
        return _clickDelegate;
    }

protected:
    GuiLayerBase(IAppEngine* engine, view::IRenderView* view, const GuiLayerData& data,
                 std::shared_ptr<base::event::EventListener> clickDelegate)
        : ApiObjectBase<I>(engine, view, data.name),
          _core(engine, view, data),
          _clickDelegate(std::move(clickDelegate)) {}

    void _doInitialize() override { _core.create(); }
    void _doEnable() override { _core.enable(); }
    void _doDisable() override { _core.disable(); }
    void _doRelease() override { _core.release(); }

    GuiLayerCore _core;
    std::shared_ptr<base::event::EventListener> _clickDelegate;
};

}  // namespace zarvo::app::api::gui
