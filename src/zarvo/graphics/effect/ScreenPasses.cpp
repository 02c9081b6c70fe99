/*
 * Implements the passes that draw a view's layers or one screen-filling quad. The layer passes go
 * through `_drawLayer`, which counts what it draws and enters the pass at the first renderable
 * that has something to show; `_leave` follows only if that count is above zero. The array pass
 * runs the same loop once per texture target, with a single count across them. The quad pass has
 * its own renderable and follows a fixed sequence instead.
 */
#include "zarvo/graphics/effect/ScreenPasses.h"

#include <utility>

#include "zarvo/common/ItemGuard.h"
#include "zarvo/common/Log.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/device/IRenderingContext.h"
#include "zarvo/graphics/effect/EffectParameterType.h"
#include "zarvo/graphics/effect/IRenderer.h"
#include "zarvo/graphics/effect/TargetBinding.h"
#include "zarvo/graphics/renderable/IRenderable.h"

namespace zarvo::graphics::effect {
namespace {

constexpr const char* kCloneSuffix = "_cloned";

}  // namespace

ScreenPass::ScreenPass(std::string name, const IRenderer& view,
                       std::shared_ptr<ShaderProgram> program)
    : PassBase(std::move(name), &view, std::move(program)) {}

std::shared_ptr<base::object::IObject> ScreenPass::memberwiseClone() const {
    // The clone is built from scratch and shares the program. The renderables that were left out
    // after a failure are not carried over, so the clone tries them again.
    auto clone = std::make_shared<ScreenPass>(getName() + kCloneSuffix, *_getView(), _getProgram());
    _copyStateTo(*clone);
    return clone;
}

int ScreenPass::_doExecute() {
    _captureChunkView();
    int drawn = 0;
    for (const auto& layer : getLayerInfos()) {
        _drawLayer(layer.name, drawn);
    }
    // A count above zero means that `_enter` was called, so the two stay paired.
    if (drawn > 0) _leave();
    return drawn;
}

void ScreenPass::_drawLayer(const std::string& layerName, int& drawn) {
    const IRenderer& view = *_getView();
    auto& device = *view.getGraphicsDevice();
    const float level = view.getEffectParameter(ViewEffectParameterType::ViewLevel).x;

    for (const auto& renderable : view.getRenderables(layerName)) {
        if (!renderable::isDrawnAt(renderable->getDrawnLevels(), level)) continue;
        _leftOut.run("drawing of layer", layerName, renderable, [&] {
            const auto& ranges = _rangesToDraw(*renderable);
            if (ranges.empty()) return;
            // The count doubles as the mark that the pass was entered, which is why it is shared
            // by all layers. Two layers that draw 3 and 2 renderables enter once and give 5. A
            // renderable counts once, however many ranges it has.
            if (drawn++ == 0) _enter();
            // The program comes first, since the parameters and attributes are bound for whichever
            // one is current. The textures go into the material before `_bindParameters` looks up
            // their handles.
            _useProgramFor(*renderable);
            updateTextures(*renderable);
            updateReadRenderTargets(*renderable);
            _bindParameters(*renderable);
            _bindVertexAttributes(*renderable);
            for (const renderable::IndexRange& range : ranges) {
                device.drawPrimitive(*renderable, range);
            }
        });
    }
}

void RenderTargetArrayScreenPass::addLayer(std::uint32_t target,
                                           std::vector<std::string> layerNames) {
    // Replaces the layers set earlier for this target. Target 0 here is the view's first texture
    // target, which a render pass addresses as index 1, its 0 being the host's surface.
    _layersByTarget[target] = std::move(layerNames);
}

std::shared_ptr<base::object::IObject> RenderTargetArrayScreenPass::memberwiseClone() const {
    auto clone = std::make_shared<RenderTargetArrayScreenPass>(getName() + kCloneSuffix,
                                                               *_getView(), _getProgram());
    _copyStateTo(*clone);
    clone->_layersByTarget = _layersByTarget;
    return clone;
}

int RenderTargetArrayScreenPass::_doExecute() {
    const auto& view = *_getView();
    SetClearValues(view, _clearValues);
    _captureChunkView();

    int drawn = 0;
    // The map runs by ascending index, so the highest target that exists is the one left bound.
    for (const auto& [index, layerNames] : _layersByTarget) {
        const auto target = view.getScreenRenderTarget(index);
        if (!target) {
            common::logErrorOnce("an effect pass names a render target that does not exist");
            continue;
        }
        BindTarget(view, *target);
        // Cleared even if its layers turn out to be empty, so that no image of an earlier frame
        // remains in it.
        _getContext().clearViewport(ClearMaskType::All);
        for (const auto& layerName : layerNames) {
            _drawLayer(layerName, drawn);
        }
    }

    // The clear values outlast this pass, so the view's own are put back for the clears that
    // follow.
    SetClearValues(view, view.getClearValues());
    if (drawn > 0) _leave();
    return drawn;
}

ScreenQuadPass::ScreenQuadPass(std::string name, const IRenderer& view,
                               std::shared_ptr<ShaderProgram> program, ScreenLayout layout)
    : PassBase(std::move(name), &view, std::move(program)),
      _layout(layout),
      _quad(ScreenQuad(layout).makeRenderable(*view.getGraphicsDevice())) {}

void ScreenQuadPass::prepareExecute() {
    // The quad is gone after `release`, and preparing then does nothing. `_doExecute` makes no
    // such test and needs the quad.
    if (_quad) ShowFirstTextureTarget(*_quad, *_getView());
}

void ScreenQuadPass::release() {
    PassBase::release();
    _quad.reset();
}

std::shared_ptr<base::object::IObject> ScreenQuadPass::memberwiseClone() const {
    auto clone = std::make_shared<ScreenQuadPass>(getName() + kCloneSuffix, *_getView(),
                                                  _getProgram(), _layout);
    _copyStateTo(*clone);
    return clone;
}

// There is no `_useProgramFor` here: the quad is drawn with the pass's own program, which `_enter`
// binds, and variants have no effect.
int ScreenQuadPass::_doExecute() {
    updateTextures(*_quad);
    updateReadRenderTargets(*_quad);
    _enter();
    _bindParameters(*_quad);
    _bindVertexAttributes(*_quad);
    _getView()->getGraphicsDevice()->drawPrimitive(*_quad, _quad->getIndexRange());
    _leave();
    return 1;
}

}  // namespace zarvo::graphics::effect
