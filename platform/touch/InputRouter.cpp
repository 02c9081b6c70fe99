/*
 * Turns fingers and scrolls into calls on the views under them. A view is looked up once, when a
 * finger or scroll begins, and keeps receiving it until the end, wherever it moves. `_contacts`
 * ties each accepted finger to its touch object and view; `_deliver` updates these touches in
 * place, groups them by view and makes the callbacks. Views are held weakly in between, so one
 * that is destroyed simply gets no more calls.
 */
#include "zarvo/platform/InputRouter.h"

#include <algorithm>
#include <chrono>

#include "zarvo/base/toolkit/SteadyClock.h"

namespace zarvo::platform {
namespace {

using Clock = base::toolkit::SteadyClock;

// Later subviews lie in front, hence the reverse walk. A subview is only found inside its parent's
// bounds, and the location stays in window coordinates all the way down.
std::shared_ptr<UIView> frontMostViewAt(const std::shared_ptr<UIView>& view, CGPoint location) {
    if (!view || !view->bounds().contains(view->convertFromWindow(location))) return nullptr;
    const auto& subviews = view->subviews();
    for (auto subview = subviews.rbegin(); subview != subviews.rend(); ++subview) {
        if (auto hit = frontMostViewAt(*subview, location)) return hit;
    }
    return view;
}

bool isOver(UITouchPhase phase) {
    return phase == UITouchPhase::ended || phase == UITouchPhase::cancelled;
}

/// The touches of one callback.
struct Batch {
    std::shared_ptr<UIView> view;
    TouchSet touches;
};

Batch& batchFor(std::vector<Batch>& batches, const std::shared_ptr<UIView>& view) {
    const auto batch = std::ranges::find(batches, view, &Batch::view);
    return batch != batches.end() ? *batch : batches.emplace_back(Batch{view, {}});
}

}  // namespace

void InputRouter::touchesBegan(const std::vector<Finger>& fingers) {
    std::vector<Finger> accepted;
    for (const Finger& finger : fingers) {
        const auto view = frontMostViewAt(_root.lock(), finger.location);
        // The contact is added within the loop, so fingers of the same call count too: of two that
        // land together on a single-touch view, the second is dropped. Passing on the accepted
        // ones alone keeps a repeated id from restarting a running touch.
        if (!view || !_accepts(finger, *view)) continue;
        _contacts.push_back({finger.id, std::make_shared<UITouch>(), view});
        accepted.push_back(finger);
    }
    _deliver(accepted, UITouchPhase::began, &UIView::touchesBegan);
}

bool InputRouter::_accepts(const Finger& finger, const UIView& view) const {
    return std::ranges::none_of(_contacts, [&](const Contact& contact) {
        return contact.id == finger.id ||
               (!view.isMultipleTouchEnabled() && contact.view.lock().get() == &view);
    });
}

void InputRouter::touchesMoved(const std::vector<Finger>& fingers) {
    _deliver(fingers, UITouchPhase::moved, &UIView::touchesMoved);
}

void InputRouter::touchesEnded(const std::vector<Finger>& fingers) {
    _deliver(fingers, UITouchPhase::ended, &UIView::touchesEnded);
}

void InputRouter::cancelTouches() {
    std::vector<Finger> fingers;
    fingers.reserve(_contacts.size());
    // The last known locations are used, as a cancellation brings none.
    for (const Contact& contact : _contacts) {
        fingers.push_back({contact.id, contact.touch->location});
    }
    _deliver(fingers, UITouchPhase::cancelled, &UIView::touchesCancelled);
}

void InputRouter::_deliver(const std::vector<Finger>& fingers, UITouchPhase phase,
                           Callback callback) {
    const double now = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();

    UIEvent event;
    std::vector<Batch> batches;
    for (const Contact& contact : _contacts) {
        event.allTouches.push_back(contact.touch);
        const auto finger = std::ranges::find(fingers, contact.id, &Finger::id);
        if (finger == fingers.end()) {
            contact.touch->phase = UITouchPhase::stationary;
            continue;
        }
        *contact.touch = {.phase = phase, .location = finger->location, .timestamp = now};
        if (const auto view = contact.view.lock()) {
            batchFor(batches, view).touches.push_back(contact.touch);
        }
    }
    // Finished contacts go before the callbacks run, so a callback that comes back into the router
    // meets a settled list. The event and the batches still hold the touches.
    std::erase_if(_contacts, [](const Contact& contact) { return isOver(contact.touch->phase); });

    for (const Batch& batch : batches) {
        (*batch.view.*callback)(batch.touches, event);
    }
}

void InputRouter::scrollBegan(CGPoint location) {
    // A scroll that has not ended is cancelled at its own view before the new one takes its place.
    cancelScroll();
    _scrolledView = frontMostViewAt(_root.lock(), location);
    _scroll(UIGestureRecognizerState::began, {}, {});
}

void InputRouter::scrollChanged(CGPoint translation, CGPoint velocity) {
    _scroll(UIGestureRecognizerState::changed, translation, velocity);
}

void InputRouter::scrollEnded(CGPoint translation, CGPoint velocity) {
    _scroll(UIGestureRecognizerState::ended, translation, velocity);
    _scrolledView.reset();
}

void InputRouter::cancelScroll() {
    _scroll(UIGestureRecognizerState::cancelled, _scrollTranslation, {});
    _scrolledView.reset();
}

void InputRouter::_scroll(UIGestureRecognizerState state, CGPoint translation, CGPoint velocity) {
    const auto view = _scrolledView.lock();
    if (!view) return;
    _scrollTranslation = translation;
    // A copy, so that the view's list may change during an update.
    const auto recognizers = view->gestureRecognizers();
    for (const auto& recognizer : recognizers) {
        recognizer->update(state, translation, velocity);
    }
}

}  // namespace zarvo::platform
