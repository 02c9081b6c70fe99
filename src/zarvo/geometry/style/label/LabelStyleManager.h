/*
 * Supplies the shared style manager base with label style sets, creating and releasing them
 * through its hooks, and keeps a scale for callers to read back.
 */
#pragma once

#include <atomic>

#include "zarvo/geometry/style/ILabelStyleManager.h"
#include "zarvo/geometry/style/StyleManagerBase.h"
#include "zarvo/geometry/style/label/LabelStylesSet.h"

namespace zarvo::geometry::style {

/// Owned by a view's geometry manager.
class LabelStyleManager final : public StyleManagerBase<ILabelStyleManager, ILabelStylesSet> {
public:
    void release() override { _releaseDefaultSet(); }

    void setScale(float scale) override { _scale = scale; }
    float getScale() const override { return _scale; }

private:
    std::shared_ptr<ILabelStylesSet> _makeSet() const override {
        return std::make_shared<LabelStylesSet>();
    }
    void _releaseSet(ILabelStylesSet& set) const override { set.release(); }

    // Atomic, so one thread may set it while another reads it.
    std::atomic<float> _scale = 1.0f;
};

}  // namespace zarvo::geometry::style
