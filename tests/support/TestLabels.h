#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/geometry/label/IIcon.h"
#include "zarvo/geometry/label/ILabelLayer.h"
#include "zarvo/geometry/label/ILabelManager.h"
#include "zarvo/geometry/label/IText.h"
#include "zarvo/geometry/label/point/IPointLabel.h"
#include "zarvo/geometry/label/policy/ILabelPolicy.h"
#include "zarvo/geometry/label/policy/PolicyData.h"
#include "zarvo/geometry/style/LabelStyleData.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::test {

class TestEngine;

/// A point label made of ready images, which needs no font.
struct PlainLabel {
    /// In view pixels, under a camera that looks down on the origin with one unit to a pixel.
    Vector2f at{};
    std::shared_ptr<image::ImageData> icon{};
    Vector2f origin{0.5f, 0.5f};
    std::vector<geometry::label::PointTextStyleLineResult> lines{};
    std::vector<geometry::style::LayoutType> layouts{geometry::style::LayoutType::Bottom};
    float padding = 0.0f;
    geometry::style::TransitionData transition{geometry::style::TransitionType::None,
                                               geometry::style::TransitionType::None};
    geometry::label::LabelData data{};
};

/// A label layer, and a technique that draws both label groups of its view over `background`.
class TestLabels final : public geometry::label::ILabelLayer {
public:
    using Label = std::shared_ptr<geometry::label::ILabel>;

    static std::shared_ptr<TestLabels> Install(TestEngine& engine, view::IRenderView& view,
                                               image::Color background = image::Color());
    explicit TestLabels(view::IRenderView& view) : _view(view) {}

    [[nodiscard]] geometry::label::ILabelManager& manager() const;
    geometry::label::policy::ILabelPolicy& addPolicy(
        const geometry::label::policy::PolicyData& data);

    /// Offers the label to the policy in every frame from now on.
    void add(const std::string& policy, Label label);
    std::shared_ptr<geometry::label::IPointLabel> add(const std::string& policy,
                                                      const PlainLabel& label);
    /// Forgets the labels without telling their policies.
    void clear() { _labels.clear(); }

    /// The place on the map that a PlainLabel at these view pixels has.
    [[nodiscard]] Vector2d mapPositionAt(const Vector2f& pixels) const;

    void extractVisibleLables(const geometry::label::PolicyTable& policies) override;
    void updateTerrainHeight(const scene::TileKey& key) override;

private:
    view::IRenderView& _view;
    std::map<std::string, std::vector<Label>> _labels;
};

}  // namespace zarvo::test
