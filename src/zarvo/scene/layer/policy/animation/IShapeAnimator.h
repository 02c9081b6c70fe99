#pragma once

#include <cstdint>
#include <memory>

#include "zarvo/base/object/IObject.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::scene::layer::policy::animation {

enum class ShapeAnimatorType : std::uint32_t { None = 0, FadeIn = 1, GrowUp = 2, ScaleUp = 3 };

struct ShapeAnimatorOption {
    ShapeAnimatorType type = ShapeAnimatorType::None;
    std::int32_t duration = 0;  ///< Milliseconds.
    float startAlpha = 0.0f;    ///< Fade-in only.
    float endAlpha = 0.0f;      ///< Fade-in only.
};

/// Makes the newly loaded shapes of one layer appear gradually. Engine thread only.
class IShapeAnimator : public virtual base::object::IObject {
public:
    /// Shapes advance with the view's frames only while the animator is enabled.
    virtual void enable() = 0;
    virtual void disable() = 0;

    virtual void addShape(const std::shared_ptr<node::shape::IShape>& shape) = 0;

    /// Ends the shape's animation early, leaving it in its final state.
    virtual void removeShape(const std::shared_ptr<node::shape::IShape>& shape) = 0;

    [[nodiscard]] virtual const ShapeAnimatorOption& getOption() const = 0;

    /// An animator of the same kind, view and option; disabled and without shapes.
    [[nodiscard]] virtual std::shared_ptr<IShapeAnimator> clone() const = 0;
};

}  // namespace zarvo::scene::layer::policy::animation
