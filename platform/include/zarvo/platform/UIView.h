#pragma once
#pragma GCC visibility push(default)

#include <memory>
#include <vector>

#include "zarvo/platform/Geometry.h"
#include "zarvo/platform/UIPanGestureRecognizer.h"
#include "zarvo/platform/UITouch.h"
#include "zarvo/platform/Visibility.h"

namespace zarvo::platform {

class CALayer;

/// Which of a view's sides grow and shrink with its superview.
struct UIViewAutoresizing {
    bool flexibleWidth = false;
    bool flexibleHeight = false;
};

/// A rectangle of the host's window that takes touches and may have a layer to draw into. A view
/// owns its subviews. Main thread only.
class UIView {
public:
    /// The layer, if there is one, follows the size of the view from now on.
    explicit UIView(CGRect frame = {}, std::shared_ptr<CALayer> layer = nullptr);
    virtual ~UIView();

    UIView(const UIView&) = delete;
    UIView& operator=(const UIView&) = delete;

    /// In points, in the space of the superview.
    [[nodiscard]] CGRect frame() const { return _frame; }
    [[nodiscard]] CGRect bounds() const { return {.size = _frame.size}; }

    /// Flexible subviews follow at once; layout follows with the next turn of the run loop.
    void setFrame(CGRect frame);
    void setAutoresizing(UIViewAutoresizing autoresizing) { _autoresizing = autoresizing; }

    [[nodiscard]] const std::shared_ptr<CALayer>& layer() const { return _layer; }

    [[nodiscard]] UIView* superview() const { return _superview; }

    /// From back to front.
    [[nodiscard]] const std::vector<std::shared_ptr<UIView>>& subviews() const { return _subviews; }
    void addSubview(std::shared_ptr<UIView> view);
    void insertSubview(std::shared_ptr<UIView> view, std::size_t index);
    void removeFromSuperview();

    /// Carries out the layout that is due for this view and its subviews, without waiting.
    void layoutIfNeeded();

    /// Carries out the layout that is due for any view. The run loop starts each turn with this.
    static void layoutPendingViews();

    /// Converts from the space that the outermost view's frame is given in.
    [[nodiscard]] CGPoint convertFromWindow(CGPoint point) const;

    /// Without it, a finger that lands while another is on the view is ignored. Off by default.
    [[nodiscard]] bool isMultipleTouchEnabled() const { return _multipleTouchEnabled; }
    void setMultipleTouchEnabled(bool enabled) { _multipleTouchEnabled = enabled; }

    void addGestureRecognizer(std::shared_ptr<UIPanGestureRecognizer> recognizer);
    [[nodiscard]] const std::vector<std::shared_ptr<UIPanGestureRecognizer>>& gestureRecognizers()
        const {
        return _gestureRecognizers;
    }

    /// Each of the four passes the touches on to the superview unless it is overridden.
    virtual void touchesBegan(const TouchSet& touches, const UIEvent& event);
    virtual void touchesMoved(const TouchSet& touches, const UIEvent& event);
    virtual void touchesEnded(const TouchSet& touches, const UIEvent& event);
    virtual void touchesCancelled(const TouchSet& touches, const UIEvent& event);

protected:
    /// Runs once for a new view and once after its size has changed.
    virtual void layoutSubviews() {}

private:
    ZARVO_LIBRARY_ONLY void _setNeedsLayout();
    ZARVO_LIBRARY_ONLY void _followSuperview(CGSize before);

    CGRect _frame;
    std::shared_ptr<CALayer> _layer;
    UIViewAutoresizing _autoresizing;
    UIView* _superview = nullptr;
    std::vector<std::shared_ptr<UIView>> _subviews;
    std::vector<std::shared_ptr<UIPanGestureRecognizer>> _gestureRecognizers;
    bool _multipleTouchEnabled = false;
};

}  // namespace zarvo::platform

#pragma GCC visibility pop
