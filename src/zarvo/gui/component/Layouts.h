#pragma once

#include <memory>

#include "zarvo/gui/component/GuiComponentBase.h"

namespace zarvo::app::api::gui::component {

/// A component that lays its children out in a grid over a background of one colour.
class GuiComponentLayoutBase : public GuiComponentBase {
public:
    GuiComponentLayoutBase(GuiBase* owner, std::string id);

    /// The alignment arguments are not used: each child carries its own.
    virtual void addChild(const std::shared_ptr<GuiComponentBase>& child, Vertical vertical,
                          Horizontal horizontal) = 0;
    void addChild(const std::shared_ptr<GuiComponentBase>& child) {
        addChild(child, Vertical::Top, Horizontal::Left);
    }
    virtual void removeChildren();

protected:
    void _doShow() override {}
    void _doHide() override {}
    void _doUpdatingVertex(const std::shared_ptr<base::container::ByteArray>& bytes) override;
};

/// Children side by side, in one row.
class HorizontalLayout final : public GuiComponentLayoutBase {
public:
    HorizontalLayout(GuiBase* owner, std::string id);
    using GuiComponentLayoutBase::addChild;
    void addChild(const std::shared_ptr<GuiComponentBase>& child, Vertical vertical,
                  Horizontal horizontal) override;
};

/// Children stacked, in one column.
class VerticalLayout final : public GuiComponentLayoutBase {
public:
    VerticalLayout(GuiBase* owner, std::string id);
    using GuiComponentLayoutBase::addChild;
    void addChild(const std::shared_ptr<GuiComponentBase>& child, Vertical vertical,
                  Horizontal horizontal) override;
};

}  // namespace zarvo::app::api::gui::component
