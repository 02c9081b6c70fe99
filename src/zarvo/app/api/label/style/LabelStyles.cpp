#include "zarvo/app/api/label/style/LabelStyles.h"

#include <algorithm>
#include <utility>

#include "zarvo/app/api/label/ViewQueries.h"
#include "zarvo/geometry/factory/LabelStyleFactory.h"
#include "zarvo/geometry/style/EntryAtLevel.h"
#include "zarvo/geometry/style/ILabelStyle.h"

namespace zarvo::app::api::label::style {

using geometry::factory::LabelStyleFactory;

template <class Unit>
LevelStyleBase<Unit>::LevelStyleBase(IAppEngine* engine, view::IRenderView* view,
                                     LevelStyleDatas<Unit> datas)
    : ApiObjectBase<ILevelStyle<Unit>>(engine, view, datas.styleId), _datas(std::move(datas)) {
    if (_datas.datas.empty()) _datas.datas.emplace_back();
}

template <class Unit>
const Unit& LevelStyleBase<Unit>::getData(std::int32_t level) const {
    // The entry that the converted style draws at the level, whose table ends at its highest
    // level, and the first below every entry.
    const auto at = std::min(level, static_cast<int>(geometry::style::ILabelStyle::kMaxTableLevel));
    return _datas.datas[geometry::style::EntryAtLevel(_datas.datas, at).value_or(0)].unit;
}

template <class Unit>
void UniformStyle<Unit>::_doInitialize() {
    const Unit& unit = this->_datas.datas.front().unit;
    this->_style =
        LabelStyleFactory::CreateStyle(unit.toGeometryData(GetDisplayScale(*this->_engine)));
}

template <class Unit>
void PerLevelStyle<Unit>::_doInitialize() {
    this->_style = LabelStyleFactory::CreatePerLevelStyle(
        this->_datas.toGeometryData(GetDisplayScale(*this->_engine)));
}

template class LevelStyleBase<PointLabelUnitStyleData>;
template class UniformStyle<PointLabelUnitStyleData>;
template class PerLevelStyle<PointLabelUnitStyleData>;
template class LevelStyleBase<PolylineLabelUnitStyleData>;
template class UniformStyle<PolylineLabelUnitStyleData>;
template class PerLevelStyle<PolylineLabelUnitStyleData>;

}  // namespace zarvo::app::api::label::style
