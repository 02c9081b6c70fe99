#pragma once

#include <memory>
#include <string>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/ApiObjectBase.h"
#include "zarvo/base/event/EventListener.h"
#include "zarvo/base/toolkit/TimeInterpolatorT.h"
#include "zarvo/gui/CustomSprite.h"
#include "zarvo/gui/IInternalLayer.h"
#include "zarvo/gui/SpriteGuiBase.h"

namespace zarvo::app::api::gui {

class InfoWindow;

/// The construction record of an info window.
struct InfoWindowData {
    std::string name{};
    int zOrder = 0;
    std::shared_ptr<builder::GuiComponentData> body{};
    /// May be empty.
    std::shared_ptr<builder::GuiComponentData> tail{};
    /// Of the body from the tail, in pixels before density scaling.
    Vector2f bodyOffset{0.0F, 0.0F};
    /// Of the tail from the anchor point, in pixels before density scaling.
    Vector2f anchorOffset{0.0F, 0.0F};
    /// The anchor, in map coordinates.
    Vector3d position{0.0, 0.0, 0.0};
    std::uint32_t reserved = 0;
    bool useDpScale = true;
};

/// What an info window offers.
class IInfoWindow : public IApiObject {
public:
    virtual void show() = 0;
    virtual void hide() = 0;
    [[nodiscard]] virtual bool isShow() const = 0;
    virtual void setZOrder(int zOrder) = 0;
    [[nodiscard]] virtual int getZOrder() const = 0;
    /// Zero while not enabled.
    [[nodiscard]] virtual const base::toolkit::SizeT<unsigned int>& getViewSize() const = 0;
    [[nodiscard]] virtual std::shared_ptr<component::GuiComponentBase> findComponent(
        const std::string& id) const = 0;
    virtual void setPosition(const Vector3d& position) = 0;
    [[nodiscard]] virtual const Vector3d& getPosition() const = 0;
    /// Moves the anchor linearly; the end is reported as a widget event of type 8.
    virtual void moveAt(const Vector3d& target, std::uint32_t milliseconds) = 0;

    /// Draws it this many pixels up the screen from its anchor, while a drop lets it fall. Its
    /// anchor and its moves stay on the ground; 0 draws it there again.
    virtual void setDropLift(double pixels) = 0;
    /// Where it is drawn: its anchor, or above it while it is lifted.
    [[nodiscard]] virtual Vector3d getDrawnPosition() const = 0;
};

/// The world panel of an info window: its body above its tail, each offset from the anchor.
class CustomInfoWindow final : public BillboardSpriteGuiBase {
public:
    struct Data {
        std::shared_ptr<builder::GuiComponentData> body{};
        std::shared_ptr<builder::GuiComponentData> tail{};
        Vector2f bodyOffset{0.0F, 0.0F};
        Vector2f anchorOffset{0.0F, 0.0F};
        std::shared_ptr<base::event::EventListener> clickDelegate{};
        bool useDpScale = true;
    };

    using BillboardSpriteGuiBase::BillboardSpriteGuiBase;

    /// Before initialize().
    void setData(const Data& data) { _data = data; }
    void updateViewTransform() override;

protected:
    void _doInitialize() override;
    void _doRelease() override;
    void _doShow() override {}
    void _doHide() override {}
    void _doClickable() override { _routing.subscribe(_data.clickDelegate); }
    void _doUnclickable() override { _routing.unsubscribe(_data.clickDelegate); }

private:
    [[nodiscard]] float _scale() const;

    Data _data;
    std::shared_ptr<component::GuiComponentBase> _bodyRoot;
    std::shared_ptr<component::GuiComponentBase> _tailRoot;
    builder::Clickables _clickables;
    ClickRouting _routing;
};

/// Moves an info window's anchor to a target over a time, on the engine's updates.
class InfoWindowMoveAt final : public ApiObjectBase<IApiObject> {
public:
    InfoWindowMoveAt(IAppEngine* engine, view::IRenderView* view, InfoWindow* owner);
    ~InfoWindowMoveAt() override;

    void moveAt(const Vector3d& target, std::uint32_t milliseconds);
    void stop();
    [[nodiscard]] bool isMoving() const { return _moving; }
    void onUpdate(const base::event::Event& event);

protected:
    void _doInitialize() override;
    void _doEnable() override;
    void _doDisable() override;
    void _doRelease() override;

private:
    void _listen(bool listen);

    base::toolkit::TimeInterpolatorT<float> _interpolator;
    InfoWindow* _owner;
    Vector3d _startPosition{};
    double _distance = 0.0;
    Vector3d _direction{};
    std::shared_ptr<base::event::EventListener> _updateListener;
    bool _moving = false;
    bool _listening = false;
};

/// An info window of the application, anchored to a map position.
class InfoWindow final : public ApiObjectBase<IInfoWindow> {
public:
    InfoWindow(IAppEngine* engine, view::IRenderView* view, IInternalLayer* layer,
               InfoWindowData data);
    ~InfoWindow() override;

    void show() override;
    void hide() override;
    [[nodiscard]] bool isShow() const override { return _shown; }
    void setZOrder(int zOrder) override;
    [[nodiscard]] int getZOrder() const override { return _data.zOrder; }
    [[nodiscard]] const base::toolkit::SizeT<unsigned int>& getViewSize() const override;
    [[nodiscard]] std::shared_ptr<component::GuiComponentBase> findComponent(
        const std::string& id) const override;
    void setPosition(const Vector3d& position) override;
    [[nodiscard]] const Vector3d& getPosition() const override { return _data.position; }
    void moveAt(const Vector3d& target, std::uint32_t milliseconds) override;
    void setDropLift(double pixels) override;
    [[nodiscard]] Vector3d getDrawnPosition() const override;

    /// Places the anchor without touching a running move.
    void setPositionFromAnimator(const Vector3d& position);
    /// Reports that a move ended where it did.
    void onMoveEnded();
    /// Places the billboard for the coming draw.
    void updateSpriteTransform();
    [[nodiscard]] const std::shared_ptr<scene::node::shape::IShape>& getShape() const;
    [[nodiscard]] const std::shared_ptr<CustomInfoWindow>& getPanel() const { return _panel; }
    [[nodiscard]] bool isMoving() const { return _moveAt.isMoving(); }

protected:
    void _doInitialize() override;
    void _doRelease() override;
    void _doEnable() override;
    void _doDisable() override;

private:
    IInternalLayer* _layer;
    InfoWindowData _data;
    std::shared_ptr<CustomInfoWindow> _panel;
    InfoWindowMoveAt _moveAt;
    double _dropLift = 0.0;
    bool _shown = false;

    void _pushPosition();
};

}  // namespace zarvo::app::api::gui
