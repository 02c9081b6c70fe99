#pragma once

#include <memory>

#include "zarvo/geometry/label/ILabelManager.h"
#include "zarvo/geometry/label/Labels.h"
#include "zarvo/geometry/label/decoration/DecorationData.h"
#include "zarvo/geometry/label/decoration/IDecoration.h"
#include "zarvo/geometry/label/point/IPointLabel.h"
#include "zarvo/geometry/label/policy/ILabelPolicy.h"
#include "zarvo/geometry/label/policy/PolicyData.h"
#include "zarvo/geometry/label/polyline/IPolylineLabel.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::geometry::factory {

/// Makes the objects of the label system. The view must outlive every use of them.
class LabelFactory {
public:
    LabelFactory() = delete;

    /// It comes uninitialised.
    static std::shared_ptr<label::ILabelManager> CreateLabelManager(view::IRenderView& view);
    /// Throws std::out_of_range for an unknown competition or collection type.
    static std::shared_ptr<label::policy::ILabelPolicy> CreatePolicy(
        const view::IRenderView& view, const label::policy::PolicyData& data);

    static std::shared_ptr<label::IPointLabel> CreatePointLabel(const view::IRenderView& view);
    static std::shared_ptr<label::IPolylineLabel> CreatePolylineLabel(
        const view::IRenderView& view);
    static std::shared_ptr<label::decoration::IDecoration> CreatePointDecoration(
        label::decoration::DecorationData data);
    static std::shared_ptr<label::Labels> CreateLabels();
    static std::shared_ptr<label::LabelData> CreateLabelData();
};

}  // namespace zarvo::geometry::factory
