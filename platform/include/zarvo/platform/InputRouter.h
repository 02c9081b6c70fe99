#pragma once
#pragma GCC visibility push(default)

#include <cstdint>
#include <memory>
#include <vector>

#include "zarvo/platform/UIView.h"
#include "zarvo/platform/Visibility.h"

namespace zarvo::platform {

/// A finger as the host's window system reports it.
struct Finger {
    /// Any number that no other finger has while this one is down.
    std::int64_t id = 0;

    /// In points, in the space that the root view's frame is given in.
    CGPoint location{};
};

/// The way in for the host's input. It finds the front-most view under a landing finger or a
/// beginning scroll and sends that view the rest of the gesture. Main thread only.
class InputRouter {
public:
    /// The router does not keep the view alive.
    explicit InputRouter(std::weak_ptr<UIView> root) : _root(std::move(root)) {}

    /// Fingers given in one call arrive in one callback. Unknown fingers are ignored.
    void touchesBegan(const std::vector<Finger>& fingers);
    void touchesMoved(const std::vector<Finger>& fingers);
    void touchesEnded(const std::vector<Finger>& fingers);

    /// Takes back every finger that is down, as when the window loses the focus.
    void cancelTouches();

    /// A continuous scroll with the pointer at a location. The translation counts from the
    /// beginning, in points; the velocity is in points per second.
    void scrollBegan(CGPoint location);
    void scrollChanged(CGPoint translation, CGPoint velocity = {});
    void scrollEnded(CGPoint translation, CGPoint velocity = {});
    void cancelScroll();

private:
    struct Contact {
        std::int64_t id = 0;
        std::shared_ptr<UITouch> touch;
        std::weak_ptr<UIView> view;
    };

    using Callback = void (UIView::*)(const TouchSet&, const UIEvent&);

    ZARVO_LIBRARY_ONLY bool _accepts(const Finger& finger, const UIView& view) const;
    ZARVO_LIBRARY_ONLY void _deliver(const std::vector<Finger>& fingers, UITouchPhase phase,
                                     Callback callback);
    ZARVO_LIBRARY_ONLY void _scroll(UIGestureRecognizerState state, CGPoint translation,
                                    CGPoint velocity);

    std::weak_ptr<UIView> _root;
    std::vector<Contact> _contacts;
    std::weak_ptr<UIView> _scrolledView;
    CGPoint _scrollTranslation;
};

}  // namespace zarvo::platform

#pragma GCC visibility pop
