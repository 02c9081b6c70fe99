/*
 * Checks how the label manager adds, finds and removes plain and level-of-detail groups, point
 * styles and animators by ID, and what it answers once released. The tests lean on one rule: an
 * add or lookup that cannot be served returns a shared placeholder rather than null, so a result
 * is judged by comparing it with what a lookup of "unknown" returns. The last two tests call
 * release() and then go on using the manager and the groups it handed out, counting the log lines
 * this leaves.
 */
#include <memory>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/MapViewTest.h"
#include "zarvo/app/api/MapLabelManager.h"
#include "zarvo/app/api/label/ILabelGroup.h"
#include "zarvo/app/api/label/LodLabelGroup.h"
#include "zarvo/app/api/label/style/LabelStyles.h"

namespace zarvo::app::api::label {
namespace {

using style::PointLabelStyleDatas;

class LabelContent : public test::MapViewTest {
protected:
    MapLabelManager& labels() { return manager<MapLabelManager>(); }
};

TEST_F(LabelContent, LayersOfBothKindsShareOneSetOfIdsAndUnknownIdsGetStandIns) {
    const test::LogCapture log;
    const auto lod = labels().addLodGroup({.layerId = "shops"});
    // The level-of-detail group holds the ID, so the plain add gets the placeholder, whose own ID
    // is empty. A caller who tests for null would not notice the refusal.
    const auto refused = labels().addGroup({.layerId = "shops"});
    EXPECT_TRUE(log.contains("A group with the same ID( shops ) already exists."));
    EXPECT_EQ(refused, labels().getGroup("unknown"));
    EXPECT_EQ(refused->getId(), "");
    EXPECT_EQ(labels().getLodGroup("shops"), lod);
    EXPECT_TRUE(lod->isEnable());

    const auto group = labels().addGroup({.layerId = "cafes", .zOrder = 5});
    // An ID taken by the same kind gives back the first group; one taken by the other kind, as
    // with addLodGroup() below, gives the placeholder.
    EXPECT_EQ(labels().addGroup({.layerId = "cafes", .zOrder = 9}), group);
    EXPECT_EQ(labels().addLodGroup({.layerId = "cafes"}), labels().getLodGroup("unknown"));
    EXPECT_TRUE(log.contains("A lod group with the same ID( cafes ) already exists."));

    labels().removeGroup("cafes");
    // removeGroup() reaches plain groups only, so "shops" stays initialised. "cafes" is released
    // although the test still holds a pointer to it, and its ID is then free for the other kind as
    // well.
    labels().removeGroup("shops");
    EXPECT_FALSE(group->isInitialize());
    EXPECT_TRUE(lod->isInitialize());
    const auto again = labels().addLodGroup({.layerId = "cafes"});
    EXPECT_EQ(labels().getLodGroup("cafes"), again);
    EXPECT_EQ(again->getId(), "cafes");
}

TEST_F(LabelContent, LayersFollowTheViewAndAnimatorsStartAtOnce) {
    const auto group = labels().addGroup({.layerId = "cafes"});
    const auto lod = labels().addLodGroup({.layerId = "shops"});
    view().setVisible(false);
    EXPECT_FALSE(group->isEnable());
    EXPECT_FALSE(lod->isEnable());
    // A group added while the view is hidden starts disabled and is enabled together with the
    // older ones later. An animator is enabled at once even now.
    const auto later = labels().addGroup({.layerId = "bars"});
    EXPECT_FALSE(later->isEnable());
    const auto drop = labels().addDropAnimator({.id = "drop"});
    EXPECT_EQ(labels().addDropAnimator({.id = "drop", .pixelHeight = 9}), drop);
    EXPECT_TRUE(drop->isEnable());

    view().setVisible(true);
    EXPECT_TRUE(group->isEnable());
    EXPECT_TRUE(lod->isEnable());
    EXPECT_TRUE(later->isEnable());
    labels().removeAnimator("drop");
    EXPECT_NE(labels().getAnimator("drop"), drop);
}

TEST_F(LabelContent, StyleOfOneLookAtLevelZeroIsUniformAndARemovedStyleStaysUsable) {
    const auto at = [](std::vector<std::int32_t> levels) {
        PointLabelStyleDatas datas{.styleId = "s"};
        for (const auto level : levels)
            datas.datas.push_back({.level = level});
        return datas;
    };
    // A single look at level 0 holds for the whole range. A single look at level 5 leaves the
    // levels below without one, so it needs the per-level kind, as do two looks or none.
    const std::pair<std::vector<std::int32_t>, bool> cases[] = {
        {{0}, true}, {{5}, false}, {{0, 12}, false}, {{}, false}};
    for (const auto& [levels, uniform] : cases) {
        auto datas = at(levels);
        // A taken ID would return the style of an earlier case, so each case gets its own: "s10",
        // "s15", "s20" and "s0".
        datas.styleId = "s" + std::to_string(levels.size()) +
                        (levels.empty() ? "" : std::to_string(levels.front()));
        const auto style = labels().addStyle(datas);
        EXPECT_EQ(dynamic_cast<style::PointLabelStyle*>(style.get()) != nullptr, uniform)
            << datas.styleId;
        EXPECT_EQ(dynamic_cast<style::PerLevelPointLabelStyle*>(style.get()) != nullptr, !uniform)
            << datas.styleId;
    }

    const auto kept = labels().addStyle(at({0}));
    // These data alone would make a per-level style, but the ID decides: the first style comes
    // back unchanged in kind.
    EXPECT_EQ(labels().addStyle(at({3})), kept);
    labels().removeStyle("s");
    EXPECT_TRUE(kept->isInitialize());
    EXPECT_NE(labels().getStyle("s"), kept);
}

TEST_F(LabelContent, AReleasedManagerAnswersWithPlaceholdersAndTellsTheFirstCallOnce) {
    const auto kept = labels().addStyle({.styleId = "kept", .datas = {{.level = 0}}});
    // The placeholders are fetched before the release, so that the answers given afterwards can be
    // compared with them by identity.
    const auto placeholderStyle = labels().getStyle("unknown");
    const auto placeholderGroup = labels().getGroup("unknown");
    const auto placeholderLod = labels().getLodGroup("unknown");
    const auto placeholderLine = labels().getPolylineStyle("unknown");
    const auto placeholderAnimator = labels().getAnimator("unknown");
    const test::LogCapture log;
    labels().release();

    EXPECT_EQ(labels().addGroup({.layerId = "cafes"}), placeholderGroup);
    EXPECT_EQ(labels().addLodGroup({.layerId = "shops"}), placeholderLod);
    EXPECT_EQ(labels().addStyle({.styleId = "new", .datas = {{.level = 0}}}), placeholderStyle);
    EXPECT_EQ(labels().addPolylineStyle({.styleId = "line", .datas = {{}}}), placeholderLine);
    EXPECT_EQ(labels().addDropAnimator({.id = "drop"}), placeholderAnimator);
    EXPECT_EQ(labels().makeTextImage(TextLineData{.text = "Cafe"}, {}), nullptr);
    EXPECT_EQ(labels().getGroup("cafes"), placeholderGroup);
    // Styles added earlier can still be found after the release, unlike groups; only new ones are
    // refused.
    EXPECT_EQ(labels().getStyle("kept"), kept);
    labels().removeGroup("cafes");
    labels().clearAllGroups();

    // Many calls went unanswered, yet just the first, addGroup(), is named in the log.
    EXPECT_EQ(log.count("is released"), 1);
    EXPECT_TRUE(log.contains("map_label_manager is released: addGroup answers nothing"));
}

TEST_F(LabelContent, GroupsOfAReleasedManagerTakeEveryCallNeutrallyAndTellTheFirstOnce) {
    const auto style = labels().addStyle({.styleId = "s", .datas = {{.level = 0}}});
    const auto cafes = labels().addGroup({.layerId = "cafes"});
    const auto shops = labels().addLodGroup({.layerId = "shops"});
    cafes->addLabel({.style = style, .id = "a"}, {});
    const test::LogCapture log;
    labels().release();

    int callbacks = 0;
    // A group that was in use and the placeholder group have to behave alike. Each runs two
    // removal callbacks, hence the 4 expected below, and they run within the call: no frame or job
    // is waited for.
    for (ILabelGroup* group : {cafes.get(), labels().getGroup("unknown").get()}) {
        EXPECT_EQ(group->addLabel({.style = style, .id = "b"}, {}), group->getLabel("none"));
        EXPECT_TRUE(group->addLabels({{.style = style, .id = "c"}}, {}).empty());
        EXPECT_EQ(group->addPolylineLabel({.id = "p"}, {}), group->getPolylineLabel("none"));
        group->showAllLabels();
        group->hideAllLabels();
        group->showAllPolylineLabels();
        group->hideAllPolylineLabels();
        group->removeLabel("a", [&] { ++callbacks; });
        group->removePolylineLabel("p", [&] { ++callbacks; });
        group->clearAllLabels();
    }
    EXPECT_EQ(shops->addLabel({.style = style, .id = "d"}, {}), shops->getLabel("none"));
    EXPECT_TRUE(shops->addLabels({{.style = style, .id = "e"}}, {}).empty());
    shops->showAllLabels();
    EXPECT_EQ(callbacks, 4) << "a removal from a released group has nothing left to wait for";

    EXPECT_EQ(log.count("object \"cafes\" is released: addLabel answers nothing"), 1);
    EXPECT_EQ(log.count("object \"\" is released: addLabel answers nothing"), 1);
    EXPECT_EQ(log.count("object \"shops\" is released: addLabel answers nothing"), 1);
    // One line for each of the three groups. Fetching the placeholder group from the released
    // manager adds none.
    EXPECT_EQ(log.count("is released"), 3);
}

}  // namespace
}  // namespace zarvo::app::api::label
