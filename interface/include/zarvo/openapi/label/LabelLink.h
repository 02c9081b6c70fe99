#pragma once
#pragma GCC visibility push(default)

#include <memory>
#include <string>
#include <utility>

namespace zarvo::openapi {

class ViewBase;

/// The library's own way from a label layer, a label or a POI animator down to the engine; of no
/// use to hosts. It leads to one view's labels until it is cut, which its owner does when it drops
/// the object.
/// Installed because labels, their layers and animators hold one: a host never makes, calls or
/// keeps one.
class LabelLink {
public:
    /// What was removed when it was cut, for the warnings of the calls that come after.
    enum class Removed : unsigned char { nothing, object, layer, view };

    explicit LabelLink(std::weak_ptr<ViewBase> view) : _view(std::move(view)) {}

    void cut(Removed removed = Removed::object) {
        _view.reset();
        _removed = removed;
    }
    /// Cuts it because its view has gone, whose name the warnings give.
    void cutFromView(std::string viewName) {
        cut(Removed::view);
        _goneView = std::move(viewName);
    }
    [[nodiscard]] bool isCut() const { return _view.expired(); }
    /// Nothing while it leads to its view, and also once that view is gone.
    [[nodiscard]] Removed removed() const { return _removed; }
    [[nodiscard]] std::shared_ptr<ViewBase> view() const { return _view.lock(); }
    /// The name of the view that has gone, once it is cut for that.
    [[nodiscard]] const std::string& goneView() const { return _goneView; }

    /// Whether it still leads to that view.
    [[nodiscard]] bool leadsTo(const std::shared_ptr<ViewBase>& view) const {
        return view && _view.lock() == view;
    }

    /// Calls an operation of a bridge protocol with the arguments and the view's name. Once the
    /// link is cut or the view gone, it gives the result's empty value instead.
    template <class Operation, class... Arguments>
    auto send(Operation operation, Arguments&&... arguments) const;

private:
    std::weak_ptr<ViewBase> _view;
    Removed _removed = Removed::nothing;
    std::string _goneView;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
