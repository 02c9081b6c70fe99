#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "zarvo/base/event/IEventDispatcher.h"
#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/label/CompetitionInformation.h"
#include "zarvo/geometry/label/ILabelManager.h"
#include "zarvo/geometry/label/drawing/ShapeDataComponents.h"
#include "zarvo/geometry/label/policy/collection/ILabelCollector.h"
#include "zarvo/geometry/label/transition/Transition.h"
#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/math/algebra/Matrix4.h"
#include "zarvo/scene/layer/ILabelSource.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::geometry::label {

class LabelAtlasSet;

/// The label system of a render view, whose geometry manager owns it. The labels are drawn in two
/// groups, "label_manager_bg" and "label_manager", between which a technique may draw other things.
class LabelManager final : public base::object::ObjectBase<ILabelManager> {
public:
    explicit LabelManager(view::IRenderView& view);
    LabelManager(const LabelManager&) = delete;

    void initialize() override;
    void release() override;
    void enable() override;
    void disable() override;

    void extractShape(scene::CollectorTable& collectors) override;
    void exitShape(const ILabelsContainer& container) override;
    void clearAllTransitionLabels() override;

    void addLabelLayer(const std::string& name, const std::shared_ptr<ILabelLayer>& layer) override;
    void removeLabelLayer(const std::string& name) override;
    void updateTerrainHeight(const scene::TileKey& key) override;
    /// Layers that are not label layers are ignored.
    void addSceneLabelLayer(const std::string& name,
                            const std::shared_ptr<scene::layer::ILayer>& layer) override;
    void exitShapeLabels(const scene::node::shape::IShape& shape) override;

    void addPolicy(const std::shared_ptr<policy::ILabelPolicy>& policy) override;
    void removePolicy(const std::string& id) override;
    const std::shared_ptr<policy::ILabelPolicy>& getPolicy(const std::string& id) const override;
    const PolicyTable& getPolicyTable() const override { return _policies; }
    void needSortingPolicy() override { _orderDirty = true; }

    transition::Transition getIconTransition(const style::TransitionData& data) const override;
    transition::Transition getTextTransition(const style::TransitionData& data) const override;

    float getFontScale() const override { return _fontScale; }
    void setFontScale(float scale) override { _fontScale = scale; }
    const std::string& getId() const override { return _front.name; }
    void setId(const std::string& id) override { _front.name = id; }

private:
    using Policies = std::span<const std::shared_ptr<policy::ILabelPolicy>>;

    /// Policies that are drawn together under one name.
    struct DrawGroup {
        std::string name;
        ShapeDataComponents components;
        std::shared_ptr<scene::traverser::IShapeCollector> collector{};
        /// Draws nothing itself; it lets passes and pickers find the group by name.
        std::shared_ptr<scene::layer::ILayer> layer{};
    };

    /// The animators of icons or of texts, by transition type.
    struct Animators {
        std::array<std::shared_ptr<transition::ILabelTransition>, 3> entrances;
        std::array<std::shared_ptr<transition::ILabelTransition>, 3> exits;

        [[nodiscard]] transition::Transition select(const style::TransitionData& data) const;
    };

    [[nodiscard]] DrawGroup _makeGroup(std::string name);
    void _initializeGroup(DrawGroup& group);
    void _releaseGroup(DrawGroup& group);
    void _initializeAnimators();

    void _updateOrder();
    void _reset(const policy::collection::CollectorParam& param);
    void _collectPoies(const policy::collection::CollectorParam& param);
    void _sortPoies();
    void _deployPoies(const policy::collection::CollectorParam& param);
    /// What the competition reads of the view, besides the labels; compared bit by bit.
    struct CompetedView {
        Matrix4d viewProjection{};
        Vector2d cameraRight{};
        Vector2d cameraTop{};
        double tiltWeight = 0.0;
        float distancePerPixel = 0.0f;
        float fontScale = 0.0f;
        int viewport[4]{};
        policy::collection::CollectorParam param{};
    };
    [[nodiscard]] CompetedView _competedView(const policy::collection::CollectorParam& param) const;
    [[nodiscard]] static bool _SameView(const CompetedView& a, const CompetedView& b);
    [[nodiscard]] bool _keepsCompetition(const CompetedView& view) const;
    /// Returns whether a transition is still running.
    bool _makePoieVertex(DrawGroup& group, Policies policies, float step);

    view::IRenderView& _view;
    std::map<std::string, std::shared_ptr<scene::layer::ILabelSource>> _labelLayers;
    PolicyTable _policies;
    /// Highest z-order first; the first `_frontCount` are the front group.
    std::vector<std::shared_ptr<policy::ILabelPolicy>> _order;
    std::size_t _frontCount = 0;
    bool _orderDirty = false;

    CompetitionInformation _competition;
    /// The last competition, which a frame that would only repeat it keeps: the labels' revision
    /// after it, the view, and the policies in order with whether each was placed.
    bool _competitionHeld = false;
    std::uint64_t _competedRevision = 0;
    CompetedView _competedViewState{};
    std::vector<std::pair<const policy::ILabelPolicy*, bool>> _competedPolicies;
    std::shared_ptr<graphics::buffer::IIndexBuffer> _quadIndices;
    /// Shared by the components of both groups.
    std::shared_ptr<LabelAtlasSet> _atlases;
    DrawGroup _front;
    DrawGroup _background;

    Animators _iconAnimators;
    Animators _textAnimators;
    std::atomic<float> _fontScale = 1.0f;
    base::event::Subscription _onViewportChanged;
};

}  // namespace zarvo::geometry::label
