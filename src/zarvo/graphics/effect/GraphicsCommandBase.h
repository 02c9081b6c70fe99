/*
 * Gives commands their name, z-order and view, so that a concrete command has little more to
 * supply than `execute` and `memberwiseClone`.
 */
#pragma once

#include <string>
#include <utility>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/graphics/effect/IGraphicsCommand.h"

namespace zarvo::graphics::effect {

/// An operation that draws no scene layer, on either back end. It needs no preparation.
class GraphicsCommandBase : public base::object::ObjectBase<IGraphicsCommand> {
public:
    const std::string& getName() const override { return _name; }
    int getZOrder() const override { return _zOrder; }
    void setZOrder(int zOrder) override { _zOrder = zOrder; }
    // Zero makes the technique skip `prepareExecute`, but not `execute`.
    int getRenderableCount() const override { return 0; }
    void prepareExecute() override {}
    void release() override {}
    bool isCommand() const override { return true; }

protected:
    GraphicsCommandBase(const IRenderer& view, std::string name)
        : _view(view), _name(std::move(name)) {}

    [[nodiscard]] const IRenderer& _getView() const { return _view; }

private:
    // A reference, so the view must outlive the command, and the command cannot be assigned to.
    const IRenderer& _view;
    std::string _name;
    int _zOrder = 0;
};

}  // namespace zarvo::graphics::effect
