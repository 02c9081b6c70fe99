/*
 * Changes label settings and global attributes through the managers and checks what follows from
 * them: which style and tile addresses are requested, what the label policies hold and which
 * colour the map takes on. Styles and configurations load while frames run, so the checks wait
 * through helpers such as policy(), isRequested() and becomes(). Several tests change a setting
 * and then load a style or configuration, because the setting has to outlive both.
 */
#include "tests/app/StyledMapTest.h"
#include "zarvo/app/api/MapGlobalAttributeManager.h"
#include "zarvo/app/api/MapSystemLayerManager.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/label/ILabelManager.h"
#include "zarvo/geometry/label/policy/ILabelPolicy.h"
#include "zarvo/geometry/label/policy/PolicyData.h"
#include "zarvo/geometry/style/ILabelStyleManager.h"
#include "zarvo/graphics/effect/EffectParameterType.h"
#include "zarvo/scene/layer/ILayer.h"

namespace zarvo::app::api {
namespace {

using LabelScale = MapSystemLayerManager::LabelScale;
using LanguageType = MapSystemLayerManager::LanguageType;

class MapSettings : public test::StyledMapTest {
protected:
    MapSystemLayerManager& labels() { return manager<MapSystemLayerManager>(); }

    /// Waits for the label style.
    geometry::label::policy::ILabelPolicy& policy(const std::string& id) {
        // The policy is looked up by id on every call, so tests call this again after a style
        // change instead of keeping the old reference. If it never appears, the throw ends the
        // test before a null policy could be dereferenced.
        const auto manager = view().getGeometryManager()->getLabelManager();
        if (!runUntil([&] { return manager->getPolicy(id) != nullptr; })) {
            throw std::runtime_error("no policy " + id);
        }
        return *manager->getPolicy(id);
    }
};

TEST_F(MapSettings, AnnounceTheHeightScaleAndChangesOfTheSaveDataMode) {
    auto& attributes = manager<MapGlobalAttributeManager>();
    int scaled = 0;
    int saved = 0;
    const auto onScale =
        attributes.subscribe(MapAttributeEvent::HeightScaleChanged, [&] { ++scaled; });
    const auto onSave =
        attributes.subscribe(MapAttributeEvent::SaveDataModeChanged, [&] { ++saved; });

    attributes.setMapHeightScale(2);
    // Three calls yield one event: the mode starts out as false, so the first call changes
    // nothing, the second switches it on and the third repeats it.
    for (const bool save : {false, true, true}) {
        attributes.setSaveDataMode(save);
    }
    EXPECT_EQ(std::pair(scaled, saved), std::pair(1, 1));
    // The height scale of 2 arrives in the third component only.
    EXPECT_EQ(view().getEffectParameter(graphics::effect::ViewEffectParameterType::ViewScale),
              Vector4f(1, 1, 2, 1));
}

TEST_F(MapSettings, ChooseTheLabelStyleByScale) {
    view();
    EXPECT_TRUE(isRequested("/styles/labels@2x.json"));
    labels().setLabelScale(LabelScale::ExtraLarge);
    // The value 4 is ignored: the checks below still find the ExtraLarge style and its scale of
    // 1.5.
    labels().setLabelScale(LabelScale{4});
    EXPECT_TRUE(isRequested("/styles/labels@3x.json"));
    EXPECT_EQ(view().getGeometryManager()->getLabelStyleManager()->getScale(), 1.5F);
    EXPECT_TRUE(becomes(test::kGreen));
}

TEST_F(MapSettings, ChooseTheLanguageOfLabelTilesAlsoInLaterConfigurations) {
    view();
    EXPECT_TRUE(isRequested("?&h=false&language=ko&"));
    labels().setLabelLanguage(LanguageType::English);
    labels().setLabelLanguage(LanguageType{4});
    EXPECT_TRUE(isRequested("language=en"));

    // The tile address carries "?other" so that its requests can be told from those of the first
    // configuration. English must be applied to them without being set again.
    serveConfig("other", configDocument(R"({"id": "landcover_label", "type": "label",
        "maxLevel": 21, "tile": "$SERVER/tiles/labels/[z]/[y]/[x]?other",
        "styles": [{"key": "default", "url": "$SERVER/styles/labels.json"}]})"));
    viewInfo().changeViewInfo({.viewInfoName = "other"});
    EXPECT_TRUE(isRequested("?other&h=false&language=en"));
}

TEST_F(MapSettings, KeepLabelsHiddenAndUnclickableAcrossStyles) {
    EXPECT_TRUE(policy("shops").getPolicyData().clickable);
    labels().setClickableLabelLayers(false);
    labels().setVisibleLabelLayers(false);

    viewManager().changeStyle("night");
    EXPECT_FALSE(policy("shops").getPolicyData().clickable);
    EXPECT_FALSE(labels().getLayer(System_Label_Layer)->getEnable());

    labels().setClickableLabelLayers(true);
    labels().setVisibleLabelLayers(true);
    EXPECT_TRUE(policy("shops").getPolicyData().clickable);
    // Switching clicks on again gives each policy its own value back, so "peaks" stays unclickable
    // while "shops" becomes clickable.
    EXPECT_FALSE(policy("peaks").getPolicyData().clickable);
    EXPECT_TRUE(labels().getLayer(System_Label_Layer)->getEnable());
}

TEST_F(MapSettings, LabelsShownWhileTheirStyleIsLoadedAgainComeWithIt) {
    // The first style has to be there before the scale changes, so that the change below loads a
    // style again.
    policy("shops");
    labels().setVisibleLabelLayers(false);
    labels().setLabelScale(LabelScale::ExtraLarge);
    labels().setVisibleLabelLayers(true);
    // Tiles that it loaded now could not be read, and would stay without labels.
    EXPECT_FALSE(labels().getLayer(System_Label_Layer)->getEnable());
    // The ground may be drawn long before the label style has come again.
    EXPECT_TRUE(runUntil([&] { return labels().getLayer(System_Label_Layer)->getEnable(); }));
    EXPECT_EQ(view().getGeometryManager()->getLabelStyleManager()->getScale(), 1.5F);
    EXPECT_TRUE(becomes(test::kGreen));
}

TEST_F(MapSettings, HideTiltOnlyLabelsFromTheStart) {
    // No tilt has been set yet, so the policy must already be hidden when it is first seen.
    EXPECT_FALSE(policy("peaks").getVisible());
    EXPECT_TRUE(policy("peaks").getPolicyData().background);
    EXPECT_TRUE(policy("shops").getVisible());
    tilt(0.5);
    EXPECT_TRUE(policy("peaks").getVisible());
}

}  // namespace
}  // namespace zarvo::app::api
