#pragma once

#include <memory>
#include <vector>

#include "sample/tile/XgmEncoder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestStyles.h"
#include "zarvo/geometry/serialization/IShapeData.h"
#include "zarvo/scene/TileKey.h"
#include "zarvo/scene/node/shape/IShape.h"

namespace zarvo::test {

/// Imports tiles through a real view and draws them on white, without layers or loading.
///
/// The view stays at one level. It looks down on the centre of the one tile, far from the world's
/// origin, and a tile unit covers two world units and one pixel.
class TileViewTest : public EngineTest {
protected:
    static constexpr scene::TileKey kKey{15, 100, 200};
    static constexpr double kTileScale = 2;
    static constexpr double kTileSize = 1000;
    static constexpr Vector3d kTileCenter{14'000'000, 4'500'000, 0};

    explicit TileViewTest(int width = 128, int height = 128, float displayScale = 1);

    /// Adds a collection to the style set that tiles are imported with.
    void addStyles(const std::shared_ptr<geometry::style::IStyles>& styles);

    [[nodiscard]] std::shared_ptr<scene::node::shape::IShape> makeShape(
        const sample::XgmEncoder& tile);

    /// Draws each mesh from now on, with the effect that suits its layout.
    scene::node::shape::IShape& show(const sample::XgmEncoder& tile);
    /// The same for shape data built without a tile, which it places as the tile's would be.
    scene::node::shape::IShape& show(geometry::serialization::IShapeData& data);

    [[nodiscard]] const std::shared_ptr<geometry::style::IStylesSet>& stylesSet() const {
        return _stylesSet;
    }

    /// Looks at the tile's centre from the south, `degrees` off the vertical.
    void tilt(double degrees);

private:
    scene::node::shape::IShape& _show(std::shared_ptr<scene::node::shape::IShape> shape);

    std::shared_ptr<geometry::style::IStylesSet> _stylesSet = makeStylesSet("tiles", {});
    std::vector<std::shared_ptr<scene::node::shape::IShape>> _shapes;
};

}  // namespace zarvo::test
