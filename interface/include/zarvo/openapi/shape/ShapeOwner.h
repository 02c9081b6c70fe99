#pragma once
#pragma GCC visibility push(default)

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "zarvo/openapi/animation/AnimationEffects.h"
#include "zarvo/openapi/shape/ShapeAnimator.h"
#include "zarvo/openapi/shape/ShapeStyle.h"
#include "zarvo/platform/Visibility.h"

namespace zarvo::openapi {

/// What the ShapeManager and the DimScreen both offer. Each has style sets and animators of its
/// own, which the other's shapes cannot use. The map view owns both; once it is gone they do
/// nothing. ViewBase gives the rules on threads and timing.
class ShapeOwner {
public:
    ShapeOwner(const ShapeOwner&) = delete;
    ShapeOwner& operator=(const ShapeOwner&) = delete;

    /// The first set added under an ID stays for the life of the view.
    void addPolygonStyleSet(const PolygonStyleSet& styleSet);

    /// An ID that is taken gives the animator that has it.
    std::shared_ptr<ShapeAnimator> addShapeAnimator(const std::string& animatorID,
                                                    const ShapeAnimationEffect& effect);
    [[nodiscard]] std::shared_ptr<ShapeAnimator> getShapeAnimator(
        const std::string& animatorID) const;

    // A running animator is stopped first.
    void removeShapeAnimator(const std::string& animatorID);
    void clearAllShapeAnimators();

protected:
    explicit ShapeOwner(ShapeLink link) : _link(std::move(link)) {}
    ~ShapeOwner() = default;

    ZARVO_LIBRARY_ONLY void _forgetAnimators();

    ShapeLink _link;

private:
    std::map<std::string, std::shared_ptr<ShapeAnimator>> _shapeAnimator;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
