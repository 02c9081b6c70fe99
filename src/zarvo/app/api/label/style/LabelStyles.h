/*
 * Pairs a set of label looks with the geometry style made from it, for point and polyline labels
 * alike. MakeStyle asks the set whether it is uniform, builds the matching class and initialises
 * it before handing it out. The two classes share storage and accessors through their base and
 * differ only in the initialising step that each overrides.
 */
#pragma once

#include <memory>

#include "zarvo/app/api/ApiObjectBase.h"
#include "zarvo/app/api/label/style/PointLabelStyleData.h"
#include "zarvo/app/api/label/style/PolylineLabelStyleData.h"

namespace zarvo::app::api::label::style {

/// Keeps a style set beside its converted form. A set without entries gets one blank look.
template <class Unit>
class LevelStyleBase : public ApiObjectBase<ILevelStyle<Unit>> {
public:
    // Takes the set by value, so a style built by MakeStyle has its own copy and later edits to
    // the caller's set don't reach it.
    LevelStyleBase(IAppEngine* engine, view::IRenderView* view, LevelStyleDatas<Unit> datas);

    // Borrowed: this object keeps the ownership, and the result is null after `_doRelease`.
    const geometry::style::ILabelStyle* getStyle() const override { return _style.get(); }
    const LevelStyleDatas<Unit>& getDatas() const override { return _datas; }
    const Unit& getData(std::int32_t level) const override;

protected:
    // Drops only the converted form; the set stays, so `getDatas` still answers after a release.
    void _doRelease() override { _style.reset(); }

    LevelStyleDatas<Unit> _datas;
    std::shared_ptr<geometry::style::ILabelStyle> _style;
};

/// For a set with a single look.
template <class Unit>
class UniformStyle final : public LevelStyleBase<Unit> {
public:
    using LevelStyleBase<Unit>::LevelStyleBase;

private:
    void _doInitialize() override;
};

// For a set whose look changes with the level.
template <class Unit>
class PerLevelStyle final : public LevelStyleBase<Unit> {
public:
    using LevelStyleBase<Unit>::LevelStyleBase;

private:
    void _doInitialize() override;
};

using PointLabelStyle = UniformStyle<PointLabelUnitStyleData>;
using PerLevelPointLabelStyle = PerLevelStyle<PointLabelUnitStyleData>;
using PolylineLabelStyle = UniformStyle<PolylineLabelUnitStyleData>;
using PerLevelPolylineLabelStyle = PerLevelStyle<PolylineLabelUnitStyleData>;

/// An initialised style of the class that suits the set.
template <class Unit>
[[nodiscard]] std::shared_ptr<ILevelStyle<Unit>> MakeStyle(IAppEngine* engine,
                                                           view::IRenderView* view,
                                                           const LevelStyleDatas<Unit>& datas) {
    std::shared_ptr<ILevelStyle<Unit>> style;
    if (datas.isUniform()) {
        style = std::make_shared<UniformStyle<Unit>>(engine, view, datas);
    } else {
        style = std::make_shared<PerLevelStyle<Unit>>(engine, view, datas);
    }
    // Runs on the finished object, because a base constructor could not dispatch to the derived
    // class's override.
    style->initialize();
    return style;
}

}  // namespace zarvo::app::api::label::style
