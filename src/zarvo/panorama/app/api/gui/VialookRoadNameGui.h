#pragma once

#include <memory>
#include <string>

#include "zarvo/gui/SpriteGuiBase.h"
#include "zarvo/gui/builder/GuiComponentData.h"

namespace zarvo::app::api::gui {

/// The name of a street, floating in the panorama's world towards a neighbouring panorama and
/// turned towards the camera. Never clickable. Owned by the view's road-name manager, which
/// places it and shows it. Frame thread only.
class VialookRoadNameGui final : public BillboardSpriteGuiBase {
public:
    /// Dark grey with a light grey outline, on nothing.
    static constexpr std::uint32_t kTextSize = 30;
    static constexpr std::uint32_t kTextColor = 0x222222FF;
    static constexpr std::uint32_t kStroke = 2;
    static constexpr std::uint32_t kStrokeColor = 0xDEDEDEFF;
    static constexpr std::uint32_t kBackgroundColor = 0xFFFFFF00;

    using BillboardSpriteGuiBase::BillboardSpriteGuiBase;

    /// Before initialize().
    void setOption(const std::string& roadName);
    [[nodiscard]] const std::string& getRoadName() const { return _roadName; }

    void updateViewTransform() override;

protected:
    void _doInitialize() override;
    void _doRelease() override;
    void _doShow() override {}
    void _doHide() override {}

private:
    std::string _roadName;
    std::shared_ptr<builder::TextLabelData> _textLabelData;
    std::shared_ptr<component::GuiComponentBase> _root;
    builder::Clickables _components;
};

}  // namespace zarvo::app::api::gui
