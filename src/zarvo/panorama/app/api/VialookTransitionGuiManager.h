#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

#include "zarvo/app/api/ApiManagerBase.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::scene::node::shape {
class VialookArrowShape;
}

namespace zarvo::app::api {

/// Puts a direction arrow on the ground of a street-level view for every neighbour of the current
/// panorama, and walks to the neighbour whose arrow is tapped. The arrows of a panorama live from
/// the notice that it is shown until the next panorama, or an earlier one, is. Engine thread only;
/// owned by the view's manager registry.
class VialookTransitionGuiManager final : public ApiManager<VialookTransitionGuiManager> {
public:
    static constexpr char _Name[] = "vialook_transition_gui_manager";
    static constexpr std::int32_t kShapeLayerOrder = 9000;
    static constexpr std::int32_t kGuiLayerOrder = 10000;

    using Arrow = std::pair<std::shared_ptr<scene::terrain::ITileNode>,
                            std::shared_ptr<scene::node::shape::VialookArrowShape>>;
    /// By the neighbour's place in the result's spot list.
    using Arrows = std::unordered_map<std::int32_t, Arrow>;

    VialookTransitionGuiManager(IAppEngine* engine, view::IRenderView* view)
        : ApiManager(engine, view) {}
    ~VialookTransitionGuiManager() override;

    [[nodiscard]] const Arrows& getArrows() const { return _arrowShapes; }
    /// The layer of the arrows, which the "shape" pass draws.
    [[nodiscard]] const std::shared_ptr<scene::layer::ILayer>& getShapeLayer() const {
        return _shapeLayer;
    }

    /// Panorama notices: the arrows follow the panorama shown.
    void _onVialookUpdated(const base::event::Event& event);
    /// Touches on the arrows: a press shows the pressed image, and a release walks.
    void _onPicked(const base::event::Event& event, const std::shared_ptr<IObject>& hits);

private:
    void _doInitialize() override;
    void _doEnable() override;
    void _doDisable() override;
    void _doRelease() override;

    void _removeArrows();
    void _makeArrows();

    Arrows _arrowShapes;
    std::shared_ptr<scene::layer::ILayer> _shapeLayer;
    /// Drawn by the "sprite" pass, above the arrows; this manager puts nothing in it.
    std::shared_ptr<scene::layer::ILayer> _guiLayer;
    base::event::Subscription _panoramaUpdateHandler;
    base::event::Subscription _pickHandler;
};

}  // namespace zarvo::app::api
