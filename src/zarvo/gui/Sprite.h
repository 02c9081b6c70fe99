#pragma once

#include <memory>
#include <string>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/ApiObjectBase.h"
#include "zarvo/gui/CustomSprite.h"
#include "zarvo/gui/IGui.h"
#include "zarvo/gui/IInternalLayer.h"
#include "zarvo/math/algebra/EulerAngle.h"

namespace zarvo::app::api::gui {

/// What every screen-fixed widget object offers.
class ISprite : public IApiObject {
public:
    virtual void show() = 0;
    virtual void hide() = 0;
    [[nodiscard]] virtual bool isShow() const = 0;
    virtual void setViewOrigin(const LayoutInfo& origin) = 0;
    /// Density-independent pixels from the origin.
    virtual void setViewPosition(const Vector2f& position) = 0;
    /// Radians about the screen normal.
    virtual void setViewOrientation(float angle) = 0;
    virtual void setZOrder(int zOrder) = 0;
    [[nodiscard]] virtual int getZOrder() const = 0;
};

/// The construction record of a sprite.
struct SpriteData {
    std::string name{};
    std::shared_ptr<builder::GuiComponentData> component{};
    int zOrder = 0;
    IGui::ViewTransform viewTransform{};
};

/// The layer, z-order, requested transform and shown flag of a screen-fixed widget object. Owned by
/// its widget layer; frame thread only.
template <class I>
class SpriteBase : public ApiObjectBase<I> {
public:
    void show() override {
        if (_shown || !_layer || !_layer->getInternalLayer()) return;
        _shown = true;
        if (this->isEnable()) _doShow();
    }
    void hide() override {
        if (!_shown || !_layer || !_layer->getInternalLayer()) return;
        _shown = false;
        if (this->isEnable()) _doHide();
    }
    [[nodiscard]] bool isShow() const override { return _shown; }
    void setViewOrigin(const LayoutInfo& origin) override {
        _viewTransform.origin = origin;
        if (this->isEnable()) _changed(&SpriteBase::_updateOrigin);
    }
    void setViewPosition(const Vector2f& position) override {
        _viewTransform.position = position;
        if (this->isEnable()) _changed(&SpriteBase::_updatePosition);
    }
    void setViewOrientation(float angle) override {
        _viewTransform.orientation = EulerAnglef(0.0F, 0.0F, angle).toQuaternion();
        if (this->isEnable()) _changed(&SpriteBase::_updateRoll);
    }
    [[nodiscard]] const IGui::ViewTransform& getViewTransform() const { return _viewTransform; }
    void setZOrder(int zOrder) override {
        _zOrder = zOrder;
        // Applied at once, hidden or not, so that the next show draws at this order.
        _doChangeZOrder();
        _requestDraw();
    }
    [[nodiscard]] int getZOrder() const override { return _zOrder; }

protected:
    SpriteBase(IAppEngine* engine, view::IRenderView* view, IInternalLayer* layer, std::string id)
        : ApiObjectBase<I>(engine, view, std::move(id)), _layer(layer) {}

    virtual void _doShow() = 0;
    virtual void _doHide() = 0;
    virtual void _doChangeZOrder() = 0;
    virtual void _updatePosition() = 0;
    virtual void _updateOrigin() = 0;
    virtual void _updateRoll() = 0;

    void _requestDraw() {
        if (this->_engine) this->_engine->needDrawing();
    }

    IInternalLayer* _layer;
    int _zOrder = 0;
    IGui::ViewTransform _viewTransform{};
    bool _shown = false;

private:
    void _changed(void (SpriteBase::*update)()) {
        (this->*update)();
        _requestDraw();
    }
};

/// A screen-fixed widget object drawn by one panel of type Panel: the hooks that only pass the
/// requested state on to the panel.
template <class I, class Panel>
class PanelSpriteBase : public SpriteBase<I> {
protected:
    using SpriteBase<I>::SpriteBase;

    void _doEnable() override {
        if (this->_shown) this->_doShow();
    }
    void _doDisable() override {
        if (this->_shown) this->_doHide();
    }
    void _doChangeZOrder() override {
        if (_panel) _panel->setZOrder(this->_zOrder);
    }
    void _updatePosition() override {
        if (!_panel) return;
        _panel->setViewPosition(this->_viewTransform.position);
        _panel->updateViewTransform();
    }
    void _updateOrigin() override {
        if (!_panel) return;
        _panel->setViewPositionOrigin(this->_viewTransform.origin);
        _panel->updateViewTransform();
    }
    void _updateRoll() override {
        if (!_panel) return;
        _panel->setViewOrientation(this->_viewTransform.orientation);
        _panel->updateViewTransform();
    }

    std::shared_ptr<Panel> _panel;
};

/// A sprite of the application: a tree of components on the screen.
class Sprite final : public PanelSpriteBase<ISprite, CustomSprite> {
public:
    Sprite(IAppEngine* engine, view::IRenderView* view, IInternalLayer* layer, SpriteData data);
    ~Sprite() override;

    /// Empty when the sprite has no panel or no such component.
    [[nodiscard]] std::shared_ptr<component::GuiComponentBase> findComponent(
        const std::string& id) const;
    [[nodiscard]] const std::shared_ptr<scene::node::shape::IShape>& getShape() const;
    [[nodiscard]] const std::shared_ptr<CustomSprite>& getPanel() const { return _panel; }

protected:
    void _doInitialize() override;
    void _doRelease() override;
    void _doShow() override;
    void _doHide() override;

private:
    SpriteData _data;
};

}  // namespace zarvo::app::api::gui
