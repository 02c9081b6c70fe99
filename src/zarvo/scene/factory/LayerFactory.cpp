/*
 * Creates layers, their policies and shape animators, and returns them as interfaces. Layers go
 * through makeLayer(), which sets the id, and sub-layers through makeSubLayer(), which also joins
 * them to their parent. Label layers are entered in the view's label registry too, if it has one.
 * A new layer is in no scene manager yet; addLayer() there connects it to terrain and camera.
 */
#include "zarvo/scene/factory/LayerFactory.h"

#include "zarvo/scene/layer/DummyLayer.h"
#include "zarvo/scene/layer/LabelLayers.h"
#include "zarvo/scene/layer/OrderedLayer.h"
#include "zarvo/scene/layer/RasterLayers.h"
#include "zarvo/scene/layer/WgmLayer.h"
#include "zarvo/scene/layer/XgmLayer.h"
#include "zarvo/scene/layer/policy/EmptyLayerPolicy.h"
#include "zarvo/scene/layer/policy/KeepingVisibleNode.h"
#include "zarvo/scene/layer/policy/LeafNode.h"
#include "zarvo/scene/layer/policy/VisibleAndAdjacentNode.h"
#include "zarvo/scene/layer/policy/VisibleNode.h"
#include "zarvo/scene/layer/policy/animation/ShapeAnimators.h"

namespace zarvo::scene::factory {

namespace {

using namespace layer;
using namespace layer::policy;
using namespace layer::policy::animation;

/// The option of the policies that no configuration describes.
LayerPolicyOption builtInOption() {
    // Only zoomInOut is set here; the other fields keep the defaults of LayerPolicyOption.
    return {.zoomInOut = true};
}

// The caller names the concrete class, and the remaining arguments go to its constructor. The id
// is set before the layer is handed on, so whoever registers it next finds it in place.
template <class Kind>
std::shared_ptr<Kind> makeLayer(const std::string& id, const auto&... arguments) {
    auto layer = std::make_shared<Kind>(arguments...);
    layer->setId(id);
    return layer;
}

// A parent that is null or no IXgmLayer gives a null result, and no sub-layer is made.
template <class Kind>
std::shared_ptr<Kind> makeSubLayer(const std::shared_ptr<ILayer>& parent, const std::string& id) {
    const auto xgmLayer = std::dynamic_pointer_cast<IXgmLayer>(parent);
    if (!xgmLayer) return nullptr;
    auto subLayer = makeLayer<Kind>(id, xgmLayer);
    // The parent gets a reference here, while the sub-layer was given a shared pointer to the
    // parent. The id is already set when the parent sees it.
    xgmLayer->addSubLayer(*subLayer);
    return subLayer;
}

}  // namespace

std::shared_ptr<ILayer> LayerFactory::CreateLayer(const std::string& id) {
    return makeLayer<Layer<>>(id);
}

std::shared_ptr<ILayer> LayerFactory::CreateDummyLayer(const std::string& id) {
    return makeLayer<DummyLayer>(id);
}

std::shared_ptr<ILayer> LayerFactory::CreateOrderedLayer(const std::string& id) {
    return makeLayer<OrderedLayer>(id);
}

std::shared_ptr<ILayer> LayerFactory::CreateXgmLayer(const std::string& id) {
    return makeLayer<XgmLayer>(id);
}

std::shared_ptr<ILayer> LayerFactory::CreateLabelLayer(const view::IRenderView& view,
                                                       const std::string& id) {
    // The registry may be null: the label layer is then still created, with that null passed to
    // its constructor, but it is entered nowhere.
    const auto labels = labelRegistryOf(view);
    const auto layer = makeLayer<LabelLayer>(id, labels);
    if (labels) labels->addSceneLabelLayer(id, layer);
    return layer;
}

std::shared_ptr<ILayer> LayerFactory::CreateSubLayer(const std::shared_ptr<ILayer>& parent,
                                                     const std::string& id) {
    return makeSubLayer<XgmSubLayer>(parent, id);
}

std::shared_ptr<ILayer> LayerFactory::CreateSubRasterMeshLayer(
    const std::shared_ptr<ILayer>& parent, const std::string& id) {
    return makeSubLayer<RasterMeshSubLayer>(parent, id);
}

std::shared_ptr<ILayer> LayerFactory::CreateSubLabelLayer(const view::IRenderView& view,
                                                          const std::shared_ptr<ILayer>& parent,
                                                          const std::string& id) {
    const auto labels = labelRegistryOf(view);
    const auto layer = makeSubLayer<LabelSubLayer>(parent, id);
    // Two things can be absent: the layer, if the parent did not fit, and the registry. Only with
    // both is there something to enter, so a refused parent leaves the registry untouched.
    if (layer && labels) labels->addSceneLabelLayer(id, layer);
    return layer;
}

std::shared_ptr<ILayerPolicy> LayerFactory::CreateEmptyLayerPolicy() {
    return std::make_shared<EmptyLayerPolicy>(builtInOption());
}

std::shared_ptr<ILayerPolicy> LayerFactory::CreateVisibleNode(const LayerPolicyOption& option) {
    return std::make_shared<VisibleNode>(option);
}

// Takes the depth as a separate argument because it is not part of the option shared by the
// policies.
std::shared_ptr<ILayerPolicy> LayerFactory::CreateVisibleAndAdjacentNode(
    const LayerPolicyOption& option, int depth) {
    return std::make_shared<VisibleAndAdjacentNode>(option, depth);
}

std::shared_ptr<ILayerPolicy> LayerFactory::CreateKeepingVisibleNode(
    const LayerPolicyOption& option) {
    return std::make_shared<KeepingVisibleNode>(option);
}

std::shared_ptr<ILayerPolicy> LayerFactory::CreateTreeLeafNode(const LayerPolicyOption& option) {
    return std::make_shared<LeafNode>(option);
}

std::shared_ptr<ILayerPolicy> LayerFactory::CreateAutoRemoveUnvisibleContent(
    const LayerPolicyOption& option) {
    return std::make_shared<AutoRemoveUnvisibleContent>(option);
}

// Despite its name this returns a policy, not a layer; the function of the same name in
// MapLayerFactory makes the layer. It takes no option and uses the built-in one, as the empty
// policy does.
std::shared_ptr<ILayerPolicy> LayerFactory::CreateTerrainOverlayLayer() {
    return std::make_shared<TerrainOverlayPolicy>(builtInOption());
}

std::shared_ptr<IShapeAnimator> LayerFactory::CreateShapeAnimator(
    view::IRenderView& view, const ShapeAnimatorOption& option) {
    switch (option.type) {
        case ShapeAnimatorType::FadeIn: return std::make_shared<FadeInShapeAnimator>(view, option);
        case ShapeAnimatorType::GrowUp: return std::make_shared<GrowUpShapeAnimator>(view, option);
        case ShapeAnimatorType::ScaleUp:
            return std::make_shared<ScaleUpShapeAnimator>(view, option);
        // Any type without a case of its own gets the empty animator, so the result is never null
        // and callers can use it unchecked. A new animator type needs a case here, or it silently
        // ends up as the empty one.
        default: return CreateEmptyShapeAnimator();
    }
}

std::shared_ptr<IShapeAnimator> LayerFactory::CreateEmptyShapeAnimator() {
    return std::make_shared<EmptyShapeAnimator>();
}

std::shared_ptr<ILayer> MapLayerFactory::CreateWtmTerrain2dLayer(const std::string& id) {
    return makeLayer<WtmTerrain2dLayer>(id);
}

// Makes only the layer; its policy is not attached here.
std::shared_ptr<ILayer> MapLayerFactory::CreateTerrainOverlayLayer(const std::string& id) {
    return makeLayer<TerrainOverlayLayer>(id);
}

std::shared_ptr<ILayer> MapLayerFactory::CreateWgmLayer(const std::string& id) {
    return makeLayer<WgmLayer>(id);
}

}  // namespace zarvo::scene::factory
