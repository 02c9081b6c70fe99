/*
 * Makes the terrain, the layers and the layer policies of a panorama scene. Layers and policies
 * are returned by their interfaces, so callers do not depend on the concrete classes. The policy
 * makers are members of the general LayerFactory, defined here beside the panorama headers they
 * need.
 */
#include "zarvo/panorama/scene/factory/PanoramaFactories.h"

#include "zarvo/panorama/scene/layer/PanoramaLayers.h"
#include "zarvo/panorama/scene/layer/policy/PanoramaLayerPolicies.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTerrain.h"
#include "zarvo/physics/factory/BoundFactory.h"
#include "zarvo/scene/factory/LayerFactory.h"

namespace zarvo::scene::factory {
namespace {

using layer::ILayer;
using layer::policy::ILayerPolicy;

// Layer must derive from ILayer and have a constructor without arguments. The id is set before
// anyone else sees the layer.
template <class Layer>
std::shared_ptr<ILayer> makeLayer(const std::string& id) {
    auto layer = std::make_shared<Layer>();
    layer->setId(id);
    return layer;
}

}  // namespace

std::shared_ptr<terrain::PanoramaSphereTerrain> PanoramaTerrainFactory::CreatePanoramaSphereTerrain(
    view::IRenderView& view) {
    auto area = physics::factory::BoundFactory::CreateBoundingVolume(physics::BoundType::Sphere);
    // Each component of the unit vector is about 0.577, so the corner lies exactly kRadius from
    // the origin. Without normalizing it would lie about 1.73 times as far out. The two opposite
    // corners are 2 * kRadius apart, the diameter of the sphere.
    const Vector3d extreme = Vector3d(1, 1, 1).normalizedCopy() * terrain::sphere::kRadius;
    area->fromExtremes(-extreme, extreme);
    return std::make_shared<terrain::PanoramaSphereTerrain>(std::move(area), view);
}

std::shared_ptr<ILayer> PanoramaLayerFactory::CreatePanoramaSpherePreviewLayer(
    const std::string& id) {
    return makeLayer<layer::PanoramaSpherePreviewLayer>(id);
}

std::shared_ptr<ILayer> PanoramaLayerFactory::CreatePanoramaSphereTileLayer(const std::string& id) {
    return makeLayer<layer::PanoramaSphereTileLayer>(id);
}

std::shared_ptr<ILayer> PanoramaLayerFactory::CreatePanoramaSphereMaskingLayer(
    const std::string& id) {
    return makeLayer<layer::PanoramaSphereMaskingLayer>(id);
}

std::shared_ptr<ILayerPolicy> LayerFactory::CreatePanoramaPreviewLayerPolicy(
    const LayerPolicyOption& option) {
    // All three policy makers pass the option on as it came, so a rule about its values belongs in
    // the policy or with the caller.
    return std::make_shared<layer::policy::PanoramaPreviewLayerPolicy>(option);
}

std::shared_ptr<ILayerPolicy> LayerFactory::CreatePanoramaTileLayerPolicy(
    const LayerPolicyOption& option) {
    return std::make_shared<layer::policy::PanoramaTileLayerPolicy>(option);
}

std::shared_ptr<ILayerPolicy> LayerFactory::CreatePanoramaMaskingLayerPolicy(
    const LayerPolicyOption& option) {
    return std::make_shared<layer::policy::PanoramaMaskingLayerPolicy>(option);
}

}  // namespace zarvo::scene::factory
