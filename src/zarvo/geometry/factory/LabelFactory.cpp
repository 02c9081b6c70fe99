/*
 * Builds the concrete label objects and returns them as shared pointers, mostly to interfaces, so
 * callers need not know the implementing classes. Each call makes a new object and keeps no
 * reference to it, so the factory holds no state and its functions can be called in any order.
 */
#include "zarvo/geometry/factory/LabelFactory.h"

#include "zarvo/geometry/label/LabelManager.h"
#include "zarvo/geometry/label/decoration/PointDecoration.h"
#include "zarvo/geometry/label/point/PointLabel.h"
#include "zarvo/geometry/label/policy/LabelPolicy.h"
#include "zarvo/geometry/label/polyline/PolylineLabel.h"

namespace zarvo::geometry::factory {

// The manager is the one object here that takes the view as non-const; the policy and the labels
// get read access only.
std::shared_ptr<label::ILabelManager> LabelFactory::CreateLabelManager(view::IRenderView& view) {
    return std::make_shared<label::LabelManager>(view);
}

std::shared_ptr<label::policy::ILabelPolicy> LabelFactory::CreatePolicy(
    const view::IRenderView& view, const label::policy::PolicyData& data) {
    return std::make_shared<label::policy::LabelPolicy>(view, data);
}

std::shared_ptr<label::IPointLabel> LabelFactory::CreatePointLabel(const view::IRenderView& view) {
    return std::make_shared<label::PointLabel>(view);
}

std::shared_ptr<label::IPolylineLabel> LabelFactory::CreatePolylineLabel(
    const view::IRenderView& view) {
    return std::make_shared<label::PolylineLabel>(view);
}

std::shared_ptr<label::decoration::IDecoration> LabelFactory::CreatePointDecoration(
    label::decoration::DecorationData data) {
    // The record arrives by value and is moved on, so a caller's own copy stays as it was unless
    // the caller moved it in.
    return std::make_shared<label::decoration::PointDecoration>(std::move(data));
}

std::shared_ptr<label::Labels> LabelFactory::CreateLabels() {
    return std::make_shared<label::Labels>();
}

std::shared_ptr<label::LabelData> LabelFactory::CreateLabelData() {
    return std::make_shared<label::LabelData>();
}

}  // namespace zarvo::geometry::factory
