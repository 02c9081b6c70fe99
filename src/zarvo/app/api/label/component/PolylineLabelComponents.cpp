#include "zarvo/app/api/label/component/PolylineLabelComponents.h"

#include <algorithm>
#include <utility>

#include "zarvo/app/api/label/ViewQueries.h"
#include "zarvo/app/api/label/component/ConvertedStyle.h"
#include "zarvo/geometry/builder/PolylineLabelBuilder.h"

namespace zarvo::app::api::label::component {

using geometry::builder::PolylineLabelBuilder;

PolylineLabelComponents::PolylineLabelComponents(IAppEngine* engine, view::IRenderView* view,
                                                 const InternalPolylineLabelData& record)
    : ApiObjectBase(engine, view, record.id), _record(record) {}

void PolylineLabelComponents::_doInitialize() {
    _label = PolylineLabelBuilder::BuildLabel(*_view, _record.toGeometryData(),
                                              GetConvertedStyle(_record.style).getData(0));
}

void PerLevelPolylineLabelComponents::_doInitialize() {
    const auto data = _record.toGeometryData();
    const auto& entries = GetConvertedStyle(_record.style).getDatas();
    _minLevel = static_cast<int>(entries.front().level);
    for (const auto& entry : entries) {
        _looks.push_back(PolylineLabelBuilder::MakeLabelStyle(*_view, data.text, entry.data));
    }
    // Last, so that a look that fails leaves no label.
    _label = PolylineLabelBuilder::MakeLabel(*_view, data);
}

void PerLevelPolylineLabelComponents::_doRelease() {
    _looks.clear();
    PolylineLabelComponents::_doRelease();
}

auto PerLevelPolylineLabelComponents::getDrawableLabel() -> const Label& {
    const auto& entryOfLevel = GetConvertedStyle(_record.style).getIndices();
    const auto level = static_cast<std::size_t>(GetCurrentLevel(*_view));
    const std::size_t entry = entryOfLevel[std::min(level, entryOfLevel.size() - 1)];
    if (std::exchange(_entry, entry) != entry) _label->bindStyleResult(_looks.at(entry));
    return _label;
}

}  // namespace zarvo::app::api::label::component
