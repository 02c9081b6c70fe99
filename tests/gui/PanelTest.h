#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/MapViewTest.h"
#include "zarvo/app/api/CommonFunc.h"
#include "zarvo/gui/SpriteGuiBase.h"
#include "zarvo/gui/component/GuiComponentBase.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/scene/layer/ILayer.h"

namespace zarvo::app::api::gui {

/// A screen panel whose components a test makes.
class TestPanel final : public SpriteGuiBase {
public:
    using Build = std::function<void(TestPanel&)>;

    TestPanel(IAppEngine* engine, view::IRenderView* view, Build build)
        : SpriteGuiBase(engine, view, GenerateAutoId()), _build(std::move(build)) {}

    int clickableCalls = 0;
    int unclickableCalls = 0;

protected:
    void _doInitialize() override {
        if (_build) _build(*this);
    }
    void _doRelease() override {}
    void _doShow() override {}
    void _doHide() override {}
    void _doClickable() override { ++clickableCalls; }
    void _doUnclickable() override { ++unclickableCalls; }

private:
    Build _build;
};

/// A map view with a widget layer drawn by the "sprite" pass.
class PanelTest : public test::MapViewTest {
protected:
    explicit PanelTest(float displayScale = 1.0F) : MapViewTest(256, 256, displayScale) {
        _layer = MakeSpriteLayer(*engine(), view(), "widgets", kButtonInteraction);
        _layer->setCollisionable(true);
        EnableSpriteLayer(view(), *_layer);
    }

    /// A panel in the layer, initialised; shown unless told otherwise. It lives as long as the
    /// test.
    std::shared_ptr<TestPanel> addPanel(TestPanel::Build build, const IGui::ViewTransform& at = {},
                                        bool show = true) {
        auto panel = std::make_shared<TestPanel>(engine().get(), &view(), std::move(build));
        panel->setViewTransform(at);
        panel->setLayer(_layer.get());
        panel->initialize();
        if (show) panel->show();
        _panels.push_back(panel);
        return panel;
    }

    [[nodiscard]] scene::layer::ILayer& layer() { return *_layer; }

    /// An opaque RGBA image of one colour.
    static std::shared_ptr<image::ImageData> filled(unsigned int width, unsigned int height,
                                                    image::Color color) {
        return component::MakeFilledBitmap(width, height, color);
    }

private:
    std::shared_ptr<scene::layer::ILayer> _layer;
    std::vector<std::shared_ptr<TestPanel>> _panels;
};

}  // namespace zarvo::app::api::gui
