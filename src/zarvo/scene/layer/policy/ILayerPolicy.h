#pragma once

#include <memory>

#include "zarvo/base/object/IObject.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::scene::layer::policy {

struct LayerPolicyOption {
    /// Makes added shapes appear gradually; may be empty.
    std::shared_ptr<animation::IShapeAnimator> animator{};
    /// Tiles of the layer's maximum level stand in for deeper ones.
    bool keepMaxLevel = false;
    /// Old tiles are kept while zooming out as well as in.
    bool zoomInOut = false;
    /// Shapes waiting to be merged into the layer are drawn meanwhile.
    bool drawWaitingContent = false;
};

/// Decides which tiles a layer loads, keeps and draws. Owned by the layer; engine thread only.
class ILayerPolicy : public virtual base::object::IObject {
public:
    virtual void enable() = 0;

    /// Stops loading and empties the layer.
    virtual void disable() = 0;
    virtual void extractVisibleShape(traverser::IShapeCollector& collector) = 0;
    virtual void reset() = 0;
    virtual void setLayer(ILayer* layer) = 0;
    [[nodiscard]] virtual const LayerPolicyOption& getOption() const = 0;
};

}  // namespace zarvo::scene::layer::policy
