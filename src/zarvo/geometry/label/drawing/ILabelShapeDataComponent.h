#pragma once

#include "zarvo/base/object/IObject.h"
#include "zarvo/geometry/label/Forward.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::geometry::label {

/// Turns the label parts of one frame into renderables, to be drawn in the order given. Engine
/// thread only.
class ILabelShapeDataComponent : public virtual base::object::IObject {
public:
    /// Starts a frame.
    virtual void reset() = 0;

    /// Add a part whose bound is made; an icon comes with its badges. An image must not change
    /// once it has been given. `label` is the part's, which a line names if it is left out.
    virtual void makeIcon(const IIcon& icon, const ILabel& label) = 0;
    virtual void makeText(const IText& text, const ILabel& label) = 0;

    /// Ends the frame. One without quads offers nothing.
    virtual void extractVisibleShape(scene::traverser::IShapeCollector& collector) = 0;
    virtual void release() = 0;
};

}  // namespace zarvo::geometry::label
