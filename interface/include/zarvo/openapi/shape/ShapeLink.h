#pragma once
#pragma GCC visibility push(default)

#include <memory>
#include <string>
#include <utility>

namespace zarvo::openapi {

class ViewBase;

/// The library's own way from a shape, its layer or an animator down to the engine; of no use to
/// hosts. It leads to one view's shape layers or to its dim screen, until it is cut.
/// Installed because shapes, their layers and animators hold one: a host never makes, calls or
/// keeps one.
class ShapeLink {
public:
    ShapeLink(std::weak_ptr<ViewBase> view, bool dimmed)
        : _view(std::move(view)), _dimmed(dimmed) {}

    [[nodiscard]] bool isDimmed() const { return _dimmed; }
    void setDimmed(bool dimmed) { _dimmed = dimmed; }

    /// Null once cut or gone.
    [[nodiscard]] std::shared_ptr<ViewBase> view() const { return _view.lock(); }
    void setView(std::weak_ptr<ViewBase> view) { _view = std::move(view); }
    void cut() { _view.reset(); }
    /// Cuts it because its view has gone, whose name the warnings give.
    void cutFromView(std::string viewName) {
        cut();
        _goneView = std::move(viewName);
    }
    /// The name of the view that has gone, once it is cut for that.
    [[nodiscard]] const std::string& goneView() const { return _goneView; }

    /// Whether both still lead to the same place.
    [[nodiscard]] bool joins(const ShapeLink& other) const {
        return !_view.expired() && _view.lock() == other._view.lock() && _dimmed == other._dimmed;
    }

    /// Calls an operation of a bridge protocol with the arguments and the view's name. Once the
    /// link is cut or the view gone, it gives the result's empty value instead.
    template <class Operation, class... Arguments>
    auto send(Operation operation, Arguments&&... arguments) const;

private:
    std::weak_ptr<ViewBase> _view;
    bool _dimmed;
    std::string _goneView;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
