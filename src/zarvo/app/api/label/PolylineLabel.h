#pragma once

#include <memory>

#include "zarvo/app/api/AsyncComponentInitializer.h"
#include "zarvo/app/api/label/IPolylineLabel.h"

namespace zarvo::geometry::label::policy {
class ILabelPolicy;
}

namespace zarvo::app::api::label {

namespace component {
class IPolylineLabelComponents;
}

/// The object behind one text along a line. Its group initialises it on the background thread;
/// everything else happens on the frame thread.
class PolylineLabel final : public ApiObjectBase<IPolylineLabel> {
public:
    PolylineLabel(IAppEngine* engine, view::IRenderView* view, InternalPolylineLabelData data);

    /// Offers the label to the policy for this frame, if it is to be seen at the level.
    void extractLabel(geometry::label::policy::ILabelPolicy& policy, int level);

    void show() override { _setShown(true); }
    void hide() override { _setShown(false); }
    bool isShow() const override { return _shown; }

    void changeStyle(std::shared_ptr<style::IPolylineLabelStyle> style) override;
    void changeTextAndStyle(TextLineData text,
                            std::shared_ptr<style::IPolylineLabelStyle> style) override;

private:
    using Components = std::shared_ptr<component::IPolylineLabelComponents>;

    void _doInitialize() override;
    void _doRelease() override;
    void _doEnable() override;

    [[nodiscard]] Components _createLabelComponents() const;
    void _install(Components components);
    void _setShown(bool shown);

    /// With the text and style that were asked for last, which may still be being built.
    InternalPolylineLabelData _data;
    Components _components;
    AsyncComponentInitializer _componentInitializer;
    bool _shown = false;
};

}  // namespace zarvo::app::api::label
