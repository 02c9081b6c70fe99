#pragma once

#include <string>

#include "zarvo/base/object/IObject.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::physics::chunk {

/// The label that owns a label chunk, as placement and picking see it: what a hit reports of it
/// and whether it may be picked. The labels implement it.
class IPickLabel : public virtual base::object::IObject {
public:
    [[nodiscard]] virtual const std::string& getLabelName() const = 0;
    [[nodiscard]] virtual const std::string& getLabelId() const = 0;

    /// The kind of the label's id.
    [[nodiscard]] virtual const std::string& getLabelType() const = 0;

    /// The name of the policy that the label was last handed to; null if none.
    [[nodiscard]] virtual const std::string* getPolicyName() const = 0;

    /// The anchor, with its final height.
    [[nodiscard]] virtual const Vector3d& getPosition3d() const = 0;

    /// In unscaled pixels.
    [[nodiscard]] virtual const Vector2f& getPixelOffset() const = 0;
    [[nodiscard]] virtual bool getClickable() const = 0;
};

}  // namespace zarvo::physics::chunk
