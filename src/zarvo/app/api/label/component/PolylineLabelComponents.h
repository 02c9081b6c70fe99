#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "zarvo/app/api/ApiObjectBase.h"
#include "zarvo/app/api/label/PolylineLabelData.h"
#include "zarvo/geometry/label/polyline/IPolylineLabel.h"

namespace zarvo::app::api::label::component {

/// What a polyline label is drawn from, for one text and one style. Initialised on the background
/// thread, from its own copy of the record.
class IPolylineLabelComponents : public virtual IApiObject {
public:
    using Label = std::shared_ptr<geometry::label::IPolylineLabel>;

    /// The label is not shown below this level.
    [[nodiscard]] virtual int getMinLevel() const = 0;
    /// Null if it could not be built.
    [[nodiscard]] virtual const Label& getLabel() const = 0;
    /// The label, with the look of the view's current level.
    virtual const Label& getDrawableLabel() = 0;
};

/// For a style with one look, which then holds at every level.
class PolylineLabelComponents : public ApiObjectBase<IPolylineLabelComponents> {
public:
    PolylineLabelComponents(IAppEngine* engine, view::IRenderView* view,
                            const InternalPolylineLabelData& record);

    int getMinLevel() const override { return 0; }
    const Label& getLabel() const override { return _label; }
    const Label& getDrawableLabel() override { return _label; }

protected:
    void _doInitialize() override;
    void _doRelease() override { _label.reset(); }

    const InternalPolylineLabelData _record;
    Label _label;
};

/// Renders every look of a style in advance, and switches between them as the level changes.
class PerLevelPolylineLabelComponents final : public PolylineLabelComponents {
public:
    using PolylineLabelComponents::PolylineLabelComponents;

    int getMinLevel() const override { return _minLevel; }
    const Label& getDrawableLabel() override;

private:
    void _doInitialize() override;
    void _doRelease() override;

    std::vector<geometry::label::PolylineLabelStyleResult> _looks;
    std::optional<std::size_t> _entry;
    int _minLevel = 0;
};

}  // namespace zarvo::app::api::label::component
