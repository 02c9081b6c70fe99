/*
 * Feeds labels straight to the label policies of a view. The labels are stored by policy id, and
 * at extraction each group goes to the policy with that id, which lives in the view's label
 * manager and not here. Install() comes first, because it sets the technique and registers the
 * layer with that manager.
 */
#include "tests/support/TestLabels.h"

#include "tests/support/TestEngine.h"
#include "tests/support/TestLayers.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/factory/LabelFactory.h"

namespace zarvo::test {

using geometry::factory::LabelFactory;
namespace label = geometry::label;

std::shared_ptr<TestLabels> TestLabels::Install(TestEngine& engine, view::IRenderView& view,
                                                image::Color background) {
    engine.useEffect(view, "label", background);
    // Relies on the technique that useEffect() has just set, since bindLayer() looks its passes up
    // by name. The background group gets the lower order, 0 against 1.
    bindLayer(view, "label", "label_manager_bg", 0);
    bindLayer(view, "label", "label_manager", 1);

    auto layer = std::make_shared<TestLabels>(view);
    layer->manager().addLabelLayer("test", layer);
    return layer;
}

label::ILabelManager& TestLabels::manager() const {
    return *_view.getGeometryManager()->getLabelManager();
}

label::policy::ILabelPolicy& TestLabels::addPolicy(const label::policy::PolicyData& data) {
    manager().addPolicy(LabelFactory::CreatePolicy(_view, data));
    return *manager().getPolicy(data.id);
}

void TestLabels::add(const std::string& policy, Label label) {
    _labels[policy].push_back(std::move(label));
    _view.needDrawingAtNextFrame();
}

std::shared_ptr<label::IPointLabel> TestLabels::add(const std::string& policy,
                                                    const PlainLabel& plain) {
    auto label = LabelFactory::CreatePointLabel(_view);
    label->setPosition(mapPositionAt(plain.at));
    label->setData(plain.data);
    label->bindStyleResult({.image = plain.icon,
                            .origin = plain.origin,
                            .iconTransition = manager().getIconTransition(plain.transition),
                            .textLines = plain.lines,
                            .layouts = plain.layouts,
                            .textTransition = manager().getTextTransition(plain.transition),
                            .padding = plain.padding},
                           {.icon = true, .text = true});
    add(policy, label);
    return label;
}

Vector2d TestLabels::mapPositionAt(const Vector2f& pixels) const {
    const auto& area = _view.getViewport().getRectangle();
    // Moves the origin from the top left corner to the middle of the view and turns y upwards. In
    // a view of 200 by 100, pixel (0, 0) becomes (-100, 50) and pixel (100, 50) becomes (0, 0).
    return {pixels.x - area.width * 0.5, area.height * 0.5 - pixels.y};
}

void TestLabels::extractVisibleLables(const label::PolicyTable& policies) {
    for (const auto& [id, labels] : _labels) {
        // Labels whose policy is not in the table are passed over but stay stored, so a later
        // extraction can still offer them.
        if (policies.contains(id)) policies.at(id)->addLabels(labels);
    }
}

void TestLabels::updateTerrainHeight(const scene::TileKey& key) {
    for (const auto& [id, labels] : _labels) {
        for (const Label& label : labels) {
            label->updateTerrainHeight(key);
        }
    }
}

}  // namespace zarvo::test
