/*
 * Checks how a UIView passes a change of size on to its subviews and their layers, and when it
 * lays out. Flexible subviews follow within setFrame, while layoutSubviews waits for a turn of the
 * main run loop.
 */
#include <gtest/gtest.h>

#include "zarvo/platform/CALayer.h"
#include "zarvo/platform/RunLoop.h"
#include "zarvo/platform/UIView.h"

namespace zarvo::platform {
namespace {

struct CountingView : UIView {
    using UIView::UIView;
    void layoutSubviews() override { ++layouts; }
    int layouts = 0;
};

TEST(UIView, FlexibleSubviewAndItsLayerFollowTheSuperview) {
    UIView parent({{10, 10}, {100, 50}});
    const auto filling = std::make_shared<UIView>(parent.bounds(), std::make_shared<CALayer>());
    const auto fixed = std::make_shared<UIView>(CGRect{{5, 5}, {20, 20}});
    filling->setAutoresizing({.flexibleWidth = true, .flexibleHeight = true});
    parent.addSubview(filling);
    parent.addSubview(fixed);

    // The detour through an empty frame would defeat scaling by ratio, since nothing can be scaled
    // back up from zero.
    parent.setFrame({});
    parent.setFrame({{0, 0}, {300, 200}});

    EXPECT_EQ(filling->frame(), parent.bounds());
    EXPECT_EQ(filling->layer()->bounds(), parent.bounds());
    EXPECT_EQ(fixed->frame(), (CGRect{{5, 5}, {20, 20}}));
}

TEST(UIView, SubviewLargerThanAnEmptySuperviewEndsUpFillingIt) {
    UIView parent;
    // Adding just the parent's growth to the child would give 322 by 242; the child has to end at
    // 320 by 240.
    const auto child = std::make_shared<UIView>(CGRect{{}, {2, 2}});
    child->setAutoresizing({.flexibleWidth = true, .flexibleHeight = true});
    parent.addSubview(child);

    parent.setFrame({{}, {320, 240}});

    EXPECT_EQ(child->frame(), parent.bounds());
}

TEST(UIView, LaysOutOnceForManyResizesAndNotForAMove) {
    CountingView view({{}, {10, 10}});
    std::make_unique<CountingView>().reset();  // gone before its layout is due
    view.setFrame({{}, {20, 20}});
    // Both resizes wait for the same turn, so they share one layout.
    view.setFrame({{}, {30, 30}});
    EXPECT_EQ(view.layouts, 0);

    RunLoop::mainRunLoop().turn();
    EXPECT_EQ(view.layouts, 1);

    // The size stays 30 by 30, so no layout becomes due and layoutIfNeeded has nothing to do.
    view.setFrame({{7, 7}, {30, 30}});
    view.layoutIfNeeded();
    EXPECT_EQ(view.layouts, 1);
}

}  // namespace
}  // namespace zarvo::platform
