#pragma once

#include <memory>

#include "tests/support/GLSurface.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestStyles.h"
#include "tests/support/TestTerrain.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/factory/LabelStyleFactory.h"
#include "zarvo/geometry/serialization/IShapeData.h"
#include "zarvo/geometry/style/ILabelStyleManager.h"
#include "zarvo/geometry/style/IStyleManager.h"
#include "zarvo/geometry/style/LabelStyleData.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/TileKey.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::fuzz {

/// A view over a flat terrain that knows the styles the seeds name, into which inputs become shapes
/// exactly as a tile reader makes them: imported, then turned into meshes on the device.
struct FuzzedView {
    /// The name of the style sets, and of the collections in them, that the seeds use.
    static constexpr const char* kStyles = "map";
    static constexpr scene::TileKey kKey{15, 100, 200};

    FuzzedView() {
        test::installTerrain(view);
        using geometry::style::StyleData;
        using image::Color;
        const auto lines = test::makePalette(
            kStyles,
            {StyleData{.color = Color(0xFF0000FF),
                       .size = 6,
                       .strokeSize = 1,
                       .strokeColor = Color(0x000000FF),
                       .cap = 1},
             StyleData{.color = Color(0x0000FFFF), .size = 3, .cap = 3, .dashId = 1}},
            {{.dashArray = {4, 2}}});
        view.getGeometryManager()->getStyleManager()->addStylesSet(
            test::makeStylesSet(kStyles, std::vector{lines}));

        using geometry::factory::LabelStyleFactory;
        const auto names = LabelStyleFactory::CreateStyles(kStyles);
        geometry::style::LabelStyleData look;
        look.text.formats.push_back({.size = 12, .color = Color(0x000000FF)});
        names->addStyle(0, LabelStyleFactory::CreateStyle(look));
        const auto labelSet = LabelStyleFactory::CreateStylesSet();
        labelSet->setName(kStyles);
        labelSet->initialize();
        labelSet->addStyles(names);
        view.getGeometryManager()->getLabelStyleManager()->addStylesSet(labelSet);
    }

    /// Builds the shape as the engine thread does when a reader delivers it.
    void makeShape(const geometry::serialization::IShapeData& data) {
        // Building it is the test; the shape itself is not kept.
        [[maybe_unused]] const auto shape =
            data.toShape(view.getSceneManager().get(), view.getGraphicsDevice(),
                         view.getGeometryManager().get());
    }

    /// Import failures are logged; a fuzzer has no use for the lines.
    test::LogCapture log;
    test::GLSurface surface{16, 16};
    test::TestEngine engine{surface};
    view::IRenderView& view = engine.addView("map", surface.bounds());
};

}  // namespace zarvo::fuzz
