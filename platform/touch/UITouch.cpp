/*
 * Gives a touch's window location in the coordinates of a view.
 */
#include "zarvo/platform/UITouch.h"

#include "zarvo/platform/UIView.h"

namespace zarvo::platform {

CGPoint UITouch::locationInView(const UIView& view) const {
    return view.convertFromWindow(location);
}

}  // namespace zarvo::platform
