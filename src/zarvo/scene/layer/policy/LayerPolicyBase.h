#pragma once

#include <memory>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/scene/layer/policy/ILayerPolicy.h"

namespace zarvo::scene::layer::policy {

/// Holds a policy's layer and option, and draws every shape of a visible layer.
class LayerPolicyBase : public base::object::ObjectBase<ILayerPolicy> {
public:
    /// The policy gets an animator of its own: a clone of the option's, or one that does nothing.
    explicit LayerPolicyBase(const LayerPolicyOption& option);

    void extractVisibleShape(traverser::IShapeCollector& collector) override;
    void reset() override;
    void setLayer(ILayer* layer) override { _layer = layer; }
    const LayerPolicyOption& getOption() const override { return _option; }

protected:
    using IShape = node::shape::IShape;

    /// Collects the shape if it has anything to show, and returns whether it has.
    static bool _Offer(const std::shared_ptr<IShape>& shape, traverser::IShapeCollector& collector);

    /// Whether the camera is too high for the layer, or the layer has no tiles to go by.
    [[nodiscard]] bool _isBelowMinLevel() const;
    /// Takes the tile out of the layer, ending its animation.
    void _removeShape(const TileKey& key);
    void _removeAllShapes();

    /// The owner; null until `setLayer`.
    ILayer* _layer = nullptr;

private:
    LayerPolicyOption _option;
};

}  // namespace zarvo::scene::layer::policy
