/*
 * Gets renderables drawn by placing them in named collectors next to those that the view's own
 * geometry manager fills. The first addRenderable() on a view swaps that manager for a wrapper,
 * which forwards the getters and adds its collectors at each extraction. A collector is drawn only
 * if a pass of the technique lists its name, which is what bindLayer() arranges. The two calls can
 * come in either order, but bindLayer() needs the technique to be set.
 */
#include "tests/support/TestLayers.h"

#include <stdexcept>
#include <utility>

#include "tests/support/Quad.h"
#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/effect/IEffectPass.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/graphics/texture/ITexture.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/math/algebra/Matrix4.h"
#include "zarvo/scene/traverser/ShapeCollector.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::test {
namespace {

/// Stands in front of a view's geometry manager to add collectors to each frame.
class ExtraLayers final : public base::object::ObjectBase<geometry::IGeometryManager> {
public:
    explicit ExtraLayers(std::shared_ptr<IGeometryManager> inner) : _inner(std::move(inner)) {}

    scene::traverser::IShapeCollector& collector(const std::string& layer) {
        auto& collector = _collectors[layer];
        // A new name starts with an empty pointer, which is filled here. Later calls with that
        // name get the same collector, so its renderables add up.
        if (!collector) collector = std::make_shared<scene::traverser::ShapeCollector>(0);
        return *collector;
    }

    void initialize() override {}
    void release() override {
        _collectors.clear();
        _inner->release();
    }
    void extractScene(scene::CollectorTable& collectors) override {
        _inner->extractScene(collectors);
        // Joins the table after the inner manager has filled it. The collectors are shared and not
        // emptied here, so a renderable that was added once is offered at each extraction.
        collectors.insert(_collectors.begin(), _collectors.end());
    }

    const std::shared_ptr<geometry::style::IStyleManager>& getStyleManager() const override {
        return _inner->getStyleManager();
    }
    const std::shared_ptr<geometry::style::ILabelStyleManager>& getLabelStyleManager()
        const override {
        return _inner->getLabelStyleManager();
    }
    const std::shared_ptr<geometry::label::ILabelManager>& getLabelManager() const override {
        return _inner->getLabelManager();
    }
    const std::shared_ptr<geometry::font::IFontManager>& getFontManager() const override {
        return _inner->getFontManager();
    }

private:
    std::shared_ptr<IGeometryManager> _inner;
    scene::CollectorTable _collectors;
};

std::shared_ptr<graphics::texture::ITexture> makeStripes(graphics::device::IGraphicsDevice& device,
                                                         const std::vector<image::Color>& colors) {
    // One texel for each colour: four colours on a quad 8 units wide make stripes of 2 units.
    const auto width = static_cast<int>(colors.size());
    const auto image = std::make_shared<image::ImageData>(width, 1, image::PixelFormat::RGBA);
    for (int x = 0; x < width; ++x) {
        image->setColor({x, 0}, colors[x]);
    }
    // Nearest filtering keeps the edges between stripes sharp; linear filtering would blend
    // neighbouring colours.
    constexpr auto kNearest = graphics::SamplerFilterType::Nearest;
    auto texture = device.createTexture2D(width, 1, image::PixelFormat::RGBA, {kNearest, kNearest});
    texture->upload(image);
    return texture;
}

}  // namespace

std::shared_ptr<graphics::renderable::IRenderable> makeGroundQuad(
    graphics::device::IGraphicsDevice& device, const GroundQuad& quad) {
    auto model = Matrix4d::Identity();
    // The centre goes into the double precision matrix while the corners stay small floats around
    // zero, so a quad far from the origin keeps its exact shape. A size of (4, 2) gives corners
    // (-2, -1) and (2, 1).
    model.setTranslation(quad.center);
    const auto half = quad.size / 2.0F;
    auto renderable = makeQuad(device, {-half.x, -half.y, half.x, half.y}, model);
    renderable->getMaterial()->addTexture(graphics::texture::TextureLayer::Diffuse,
                                          makeStripes(device, quad.stripes));
    return renderable;
}

void addRenderable(view::IRenderView& view, const std::string& layer,
                   std::shared_ptr<const graphics::renderable::IRenderable> renderable) {
    auto layers = std::dynamic_pointer_cast<ExtraLayers>(view.getGeometryManager());
    // The cast succeeds once a wrapper is in place, so later calls reuse it and its collectors
    // instead of wrapping it again.
    if (!layers) {
        layers = std::make_shared<ExtraLayers>(view.getGeometryManager());
        view.setGeometryManager(layers);
    }
    layers->collector(layer).addRenderable(std::move(renderable));
    view.needDrawingAtNextFrame();
}

void addQuad(view::IRenderView& view, const std::string& layer, const GroundQuad& quad) {
    addRenderable(view, layer, makeGroundQuad(*view.getGraphicsDevice(), quad));
}

void bindLayer(view::IRenderView& view, const std::string& pass, const std::string& layer,
               int order) {
    const auto& passes = view.getEffectTechnique()->getPasses(pass);
    // Without this check a misspelt pass name would bind nothing, and the layer would just be
    // absent from the picture.
    if (passes.empty()) throw std::invalid_argument("the technique has no pass named " + pass);
    for (const auto& each : passes) {
        each->addLayerInfo({layer, order});
    }
    view.needDrawingAtNextFrame();
}

}  // namespace zarvo::test
