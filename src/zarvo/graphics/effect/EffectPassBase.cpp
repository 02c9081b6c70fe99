/*
 * Holds the state that effect passes share and works out the value of each shader parameter for a
 * draw. The view's own vectors are read from the view on request, reserved values come from the
 * snapshot that `_captureView` takes, and the rest are asked of the renderable. `_captureView`
 * therefore has to run before reserved values are read, and `_captureChunkView` before
 * `_rangesToDraw` meets a renderable with chunks. Layers stay sorted on insertion, so drawing
 * needs no sort of its own.
 */
#include "zarvo/graphics/effect/EffectPassBase.h"

#include <algorithm>
#include <utility>

#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
#include "zarvo/graphics/effect/EffectParameterType.h"
#include "zarvo/graphics/effect/IRenderer.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/renderable/IRenderable.h"

namespace zarvo::graphics::effect {
namespace {

/// The widest fringe of the vector shaders, in pixels of "u_view_info".x (`kMaxFringePixels`).
constexpr double kMaxFringePixels = 16.0;

/// Beyond any palette's levels.
constexpr float kHighestLevel = 1024.0F;

Vector4d describeLense(const IRenderer::Lens& lense) {
    // The lens holds the angle of the longer side, and the shorter side's share of it.
    const double longer = lense.fov;
    const double shorter = longer * lense.aspectRatio;
    return lense.useFovY ? Vector4d(shorter, longer, lense.nearPlane, lense.farPlane)
                         : Vector4d(longer, shorter, lense.nearPlane, lense.farPlane);
}

}  // namespace

// Keeps a plain pointer that owns nothing. The capture methods dereference it unchecked, so it
// must not be null by then.
EffectPassBase::EffectPassBase(std::string name, const IRenderer* view)
    : _name(std::move(name)), _view(view) {}

void EffectPassBase::addLayerInfo(const LayerInfo& info) {
    // Names are unique in the list, which is why `removeLayerInfo` can stop at the first match.
    if (std::ranges::find(_layers, info.name, &LayerInfo::name) != _layers.end()) {
        common::log2Error(common::kCoreTag, "cannot insert duplicated layer to pass: %s",
                          common::LogText(info.name).c_str());
        return;
    }
    // `upper_bound` finds the place after the last equal order: adding order 5 to orders 0, 5, 5,
    // 9 inserts at index 3. The search relies on the list being sorted already.
    _layers.insert(std::ranges::upper_bound(_layers, info.order, {}, &LayerInfo::order), info);
}

void EffectPassBase::removeLayerInfo(const std::string& layerName) {
    const auto found = std::ranges::find(_layers, layerName, &LayerInfo::name);
    // An unknown name changes nothing, and erasing keeps the order of the others.
    if (found != _layers.end()) _layers.erase(found);
}

void EffectPassBase::setTexture(texture::TextureLayer layer,
                                const std::shared_ptr<texture::ITexture>& texture) {
    _textures.set(layer, texture);
}

// Changes the renderable's material and not the pass, hence const. The textures stay in the
// material after the draw.
void EffectPassBase::updateTextures(const renderable::IRenderable& renderable) const {
    for (const auto& [layer, texture] : _textures) {
        _ReplaceTexture(renderable, layer, texture);
    }
}

void EffectPassBase::_ReplaceTexture(const renderable::IRenderable& renderable,
                                     texture::TextureLayer layer,
                                     const std::shared_ptr<texture::ITexture>& texture) {
    material::IMaterial& material = *renderable.getMaterial();
    // Compares the pointers, not the contents, so a material that already holds this texture
    // object is left untouched.
    if (material.getTexture(layer) == texture) return;
    material.removeTexture(layer);
    material.addTexture(layer, texture);
}

void EffectPassBase::_captureView(const base::toolkit::SizeT<int>& drawingSize) {
    const auto& viewport = _view->getViewportRectangle();
    // Assigns the whole struct, so no field keeps a value from an earlier frame.
    _reserved = {
        .projection = _view->getProjectionTransform(),
        .view = _view->getReferenceViewMatrix(),
        .referenceCenter = _view->getReferenceCenter(),
        .lense = describeLense(_view->getLens()),
        .viewportSize = {viewport.width, viewport.height},
        .drawingSize = drawingSize,
    };
}

void EffectPassBase::_captureChunkView() {
    const Vector4f& viewInfo = _view->getEffectParameter(ViewEffectParameterType::ViewInfo);
    _chunkView.referenceCenter = _view->getReferenceCenter();
    // Uses the same projection and reference view matrix that `_captureView` stores, so culling
    // and drawing agree as long as both captures see the same camera.
    _chunkView.frustum.makeFrustumPlane(_view->getProjectionTransform() *
                                        _view->getReferenceViewMatrix());
    _chunkView.heightScale = _view->getEffectParameter(ViewEffectParameterType::ViewScale).z;
    // Widening `x` first makes the product a double rather than a float.
    _chunkView.groundPerStylePixel = double{viewInfo.x} * viewInfo.y;
    _chunkView.groundPerFringe = kMaxFringePixels * viewInfo.x;
    // As the shaders read it: below 0 or not a number is level 0.
    const float level = _view->getEffectParameter(ViewEffectParameterType::ViewLevel).x;
    // The comparison is false for NaN, which gives 0. The cap comes before the cast because
    // converting a float that is out of the integer's range is undefined. So 0.4 becomes 0, 2.7
    // becomes 2 and infinity becomes 1024.
    _chunkView.level = level >= 1 ? static_cast<std::size_t>(std::min(level, kHighestLevel)) : 0;
}

// Fills one mutable buffer that all calls on this pass share, so a caller has to finish with the
// ranges of one renderable before asking for the next.
const std::vector<renderable::IndexRange>& EffectPassBase::_rangesToDraw(
    const renderable::IRenderable& renderable) const {
    const renderable::IndexRange whole{renderable.getIndexOffset(), renderable.getIndexLength()};
    if (const auto& chunks = renderable.getIndexChunks()) {
        renderable::CollectVisibleRuns(*chunks, whole, renderable.getModelTransform(), _chunkView,
                                       _ranges);
    } else {
        // Without chunks there is exactly one range and no visibility test.
        _ranges.assign(1, whole);
    }
    return _ranges;
}

bool EffectPassBase::_getViewParameterValue(EffectParameterType type, ParameterValue& value) const {
    // Any other type goes to the snapshot, which answers false for values that need a renderable.
    if (groupOf(type) != EffectParameterGroup::ViewVector) {
        return _getViewDependentParameterValue(type, value);
    }
    // The cast works only while each view vector has the same number in both enums.
    value.setVector(_view->getEffectParameter(static_cast<ViewEffectParameterType>(type)));
    return true;
}

bool EffectPassBase::_getParameterValue(EffectParameterType type,
                                        const renderable::IRenderable& renderable,
                                        ParameterValue& value) const {
    const EffectParameterGroup group = groupOf(type);
    if (group == EffectParameterGroup::ViewVector) return _getViewParameterValue(type, value);

    // Asks through the virtual method, so that a back end's additions are found. A reserved
    // parameter without a value fails here and is never looked up in the renderable.
    if (group == EffectParameterGroup::Reserved) {
        if (_getReservedParameterValue(type, renderable.getModelTransform(), value)) return true;
        common::logErrorOnce("reserved param value is empty");
        return false;
    }

    if (renderable.tryGetParameter(type, value)) return true;
    const std::string message = _view->getName() + " view, invalid renderable param: " +
                                std::string(EffectParameterTypeToString(type)) +
                                "    pass: " + _name;
    common::logErrorOnce(message.c_str());
    return false;
}

bool EffectPassBase::_getReservedParameterValue(EffectParameterType type, const Matrix4d& model,
                                                ParameterValue& value) const {
    // Only the model matrix differs between renderables; everything else comes from the snapshot
    // of the frame.
    return _reserved.getValue(type, model, value);
}

}  // namespace zarvo::graphics::effect
