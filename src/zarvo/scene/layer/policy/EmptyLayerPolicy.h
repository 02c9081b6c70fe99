#pragma once

#include "zarvo/scene/layer/policy/LayerPolicyBase.h"

namespace zarvo::scene::layer::policy {

/// Loads nothing: the layer's owner adds the shapes, which stay until the layer is disabled.
class EmptyLayerPolicy : public LayerPolicyBase {
public:
    using LayerPolicyBase::LayerPolicyBase;

    void enable() override {}
    void disable() override { _removeAllShapes(); }
    void reset() override {}
};

/// Loads nothing, and drops each shape as soon as it is not drawn. It disables its layer when the
/// camera rises above the layer's minimum level.
class AutoRemoveUnvisibleContent final : public EmptyLayerPolicy {
public:
    using EmptyLayerPolicy::EmptyLayerPolicy;

    void extractVisibleShape(traverser::IShapeCollector& collector) override;
};

}  // namespace zarvo::scene::layer::policy
