#pragma once

#include <memory>
#include <string>

#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/layer/policy/ILayerPolicy.h"
#include "zarvo/scene/layer/policy/animation/IShapeAnimator.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::scene::factory {

/// Makes layers, their loading policies and the policies' animators. Engine thread only.
class LayerFactory {
public:
    using ILayer = layer::ILayer;
    using ILayerPolicy = layer::policy::ILayerPolicy;
    using LayerPolicyOption = layer::policy::LayerPolicyOption;
    using IShapeAnimator = layer::policy::animation::IShapeAnimator;
    using ShapeAnimatorOption = layer::policy::animation::ShapeAnimatorOption;

    static std::shared_ptr<ILayer> CreateLayer(const std::string& id);
    static std::shared_ptr<ILayer> CreateDummyLayer(const std::string& id);
    static std::shared_ptr<ILayer> CreateOrderedLayer(const std::string& id);
    static std::shared_ptr<ILayer> CreateXgmLayer(const std::string& id);
    /// Also registers the layer with the view's label manager.
    static std::shared_ptr<ILayer> CreateLabelLayer(const view::IRenderView& view,
                                                    const std::string& id);

    // These attach the new layer to its parent; they give null unless that is an xgm layer.
    static std::shared_ptr<ILayer> CreateSubLayer(const std::shared_ptr<ILayer>& parent,
                                                  const std::string& id);
    static std::shared_ptr<ILayer> CreateSubRasterMeshLayer(const std::shared_ptr<ILayer>& parent,
                                                            const std::string& id);
    /// Also registers the layer with the view's label manager.
    static std::shared_ptr<ILayer> CreateSubLabelLayer(const view::IRenderView& view,
                                                       const std::shared_ptr<ILayer>& parent,
                                                       const std::string& id);

    static std::shared_ptr<ILayerPolicy> CreateEmptyLayerPolicy();
    static std::shared_ptr<ILayerPolicy> CreateVisibleNode(const LayerPolicyOption& option);
    /// Loads the leaves that are at most `depth` levels coarser than the current one.
    static std::shared_ptr<ILayerPolicy> CreateVisibleAndAdjacentNode(
        const LayerPolicyOption& option, int depth);
    static std::shared_ptr<ILayerPolicy> CreateKeepingVisibleNode(const LayerPolicyOption& option);
    static std::shared_ptr<ILayerPolicy> CreateTreeLeafNode(const LayerPolicyOption& option);
    static std::shared_ptr<ILayerPolicy> CreateAutoRemoveUnvisibleContent(
        const LayerPolicyOption& option);
    /// The policy of a terrain overlay layer; MapLayerFactory makes the layer itself.
    static std::shared_ptr<ILayerPolicy> CreateTerrainOverlayLayer();

    // Defined beside the layers of PanoramaLayerFactory, which they serve.
    static std::shared_ptr<ILayerPolicy> CreatePanoramaPreviewLayerPolicy(
        const LayerPolicyOption& option);
    static std::shared_ptr<ILayerPolicy> CreatePanoramaTileLayerPolicy(
        const LayerPolicyOption& option);
    static std::shared_ptr<ILayerPolicy> CreatePanoramaMaskingLayerPolicy(
        const LayerPolicyOption& option);

    /// An unknown type gives an animator that does nothing.
    static std::shared_ptr<IShapeAnimator> CreateShapeAnimator(view::IRenderView& view,
                                                               const ShapeAnimatorOption& option);
    static std::shared_ptr<IShapeAnimator> CreateEmptyShapeAnimator();
};

/// Makes the layers that only map views have.
class MapLayerFactory {
public:
    static std::shared_ptr<layer::ILayer> CreateWtmTerrain2dLayer(const std::string& id);
    static std::shared_ptr<layer::ILayer> CreateTerrainOverlayLayer(const std::string& id);
    static std::shared_ptr<layer::ILayer> CreateWgmLayer(const std::string& id);
};

}  // namespace zarvo::scene::factory
