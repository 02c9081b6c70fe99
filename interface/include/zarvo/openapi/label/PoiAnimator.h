#pragma once
#pragma GCC visibility push(default)

#include <memory>
#include <string>
#include <vector>

#include "zarvo/openapi/animation/Animator.h"
#include "zarvo/openapi/label/LabelLink.h"
#include "zarvo/platform/Visibility.h"

namespace zarvo::openapi {

class Poi;

/// Lets POIs of label layers fall onto their places. The LabelManager makes and holds it; the
/// engine keeps its POIs and whether it runs. Once it or its view has been removed, its calls are
/// refused with a warning and it reads as stopped. ViewBase gives the rules on threads and timing.
class PoiAnimator final : public Animator {
public:
    PoiAnimator(LabelLink link, std::string animatorID)
        : _link(std::move(link)), _animatorID(std::move(animatorID)) {}

    void start() override;
    void stop() override;
    [[nodiscard]] const std::string& animatorID() const override { return _animatorID; }
    [[nodiscard]] bool isStart() const override;

    /// Refuses a POI that has been removed or is of another map, with a warning.
    void addPoi(const Poi& poi);
    /// Passes over nulls, and POIs that have been removed or are of another map.
    void addPois(const std::vector<std::shared_ptr<Poi>>& pois);
    void clearAllPois();

private:
    friend class LabelManager;

    /// Whether the call must be refused because the animator or its view has been removed; if so,
    /// it has warned.
    ZARVO_LIBRARY_ONLY [[nodiscard]] bool _isRefused(const char* operation) const;

    LabelLink _link;
    std::string _animatorID;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
