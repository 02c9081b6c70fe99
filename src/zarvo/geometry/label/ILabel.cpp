#include "zarvo/geometry/label/ILabel.h"

#include "zarvo/geometry/label/policy/ILabelPolicy.h"

namespace zarvo::geometry::label {

const std::string* ILabel::getPolicyName() const {
    const policy::ILabelPolicy* policy = getPolicy();
    return policy ? &policy->getName() : nullptr;
}

}  // namespace zarvo::geometry::label
