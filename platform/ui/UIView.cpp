#include "zarvo/platform/UIView.h"

#include <algorithm>
#include <utility>

#include "zarvo/platform/CALayer.h"

namespace zarvo::platform {
namespace {

/// The views whose layout is due, oldest first. A view takes itself out when it is destroyed.
std::vector<UIView*>& pendingLayouts() {
    static std::vector<UIView*> views;
    return views;
}

}  // namespace

UIView::UIView(CGRect frame, std::shared_ptr<CALayer> layer)
    : _frame(frame), _layer(std::move(layer)) {
    if (_layer) _layer->setBounds(bounds());
    _setNeedsLayout();
}

UIView::~UIView() {
    std::erase(pendingLayouts(), this);
    for (const auto& subview : _subviews) {
        subview->_superview = nullptr;
    }
}

void UIView::setFrame(CGRect frame) {
    const CGSize before = std::exchange(_frame, frame).size;
    if (frame.size == before) return;

    if (_layer) _layer->setBounds(bounds());
    _setNeedsLayout();
    for (const auto& subview : _subviews) {
        subview->_followSuperview(before);
    }
}

void UIView::_followSuperview(CGSize before) {
    // A flexible side keeps its distance to the superview's edge, and never reaches beyond it.
    const auto follow = [](double start, double length, double was, double is) {
        const double margin = std::max(0.0, was - start - length);
        return std::max(0.0, is - start - margin);
    };
    const CGSize now = _superview->_frame.size;
    CGRect frame = _frame;
    if (_autoresizing.flexibleWidth) {
        frame.size.width = follow(frame.origin.x, frame.size.width, before.width, now.width);
    }
    if (_autoresizing.flexibleHeight) {
        frame.size.height = follow(frame.origin.y, frame.size.height, before.height, now.height);
    }
    setFrame(frame);
}

void UIView::addSubview(std::shared_ptr<UIView> view) {
    insertSubview(std::move(view), _subviews.size());
}

void UIView::insertSubview(std::shared_ptr<UIView> view, std::size_t index) {
    view->removeFromSuperview();
    view->_superview = this;
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, _subviews.size()));
    _subviews.insert(_subviews.begin() + place, std::move(view));
}

void UIView::removeFromSuperview() {
    if (!_superview) return;
    auto& siblings = std::exchange(_superview, nullptr)->_subviews;
    const auto entry = std::ranges::find(siblings, this, &std::shared_ptr<UIView>::get);
    // This may be the last reference; the view must outlive the change to the list.
    const auto self = std::move(*entry);
    siblings.erase(entry);
}

void UIView::_setNeedsLayout() {
    auto& pending = pendingLayouts();
    if (std::ranges::find(pending, this) == pending.end()) pending.push_back(this);
}

void UIView::layoutIfNeeded() {
    // Layout tells the host about new sizes, and the host may rearrange the views in answer.
    const auto subviews = _subviews;
    if (std::erase(pendingLayouts(), this) > 0) layoutSubviews();
    for (const auto& subview : subviews) {
        subview->layoutIfNeeded();
    }
}

void UIView::layoutPendingViews() {
    // A view that resizes itself while it is laid out waits for the next turn.
    auto& pending = pendingLayouts();
    for (std::size_t due = pending.size(); due > 0 && !pending.empty(); --due) {
        UIView* view = pending.front();
        pending.erase(pending.begin());
        view->layoutSubviews();
    }
}

CGPoint UIView::convertFromWindow(CGPoint point) const {
    for (const UIView* view = this; view; view = view->_superview) {
        point.x -= view->_frame.origin.x;
        point.y -= view->_frame.origin.y;
    }
    return point;
}

void UIView::addGestureRecognizer(std::shared_ptr<UIPanGestureRecognizer> recognizer) {
    _gestureRecognizers.push_back(std::move(recognizer));
}

void UIView::touchesBegan(const TouchSet& touches, const UIEvent& event) {
    if (_superview) _superview->touchesBegan(touches, event);
}

void UIView::touchesMoved(const TouchSet& touches, const UIEvent& event) {
    if (_superview) _superview->touchesMoved(touches, event);
}

void UIView::touchesEnded(const TouchSet& touches, const UIEvent& event) {
    if (_superview) _superview->touchesEnded(touches, event);
}

void UIView::touchesCancelled(const TouchSet& touches, const UIEvent& event) {
    if (_superview) _superview->touchesCancelled(touches, event);
}

}  // namespace zarvo::platform
