/*
 * Checks which map labels are shown when their icons and texts want the same room. Small scenes
 * place coloured blocks at known pixels and read the outcome from the picture, from the visibility
 * of labels or from picks. Two large scenes with a fixed seed test the rules as a whole: a crowd
 * whose shown labels may not overlap nor flicker, and thousands of icons whose winners must equal
 * those of a plain competition written out in the test. A change takes effect in the frame drawn
 * after it, so the tests draw before they look.
 */
#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <tuple>

#include "tests/geometry/label/LabelTest.h"
#include "zarvo/geometry/label/point/ImageQuad.h"
#include "zarvo/physics/pick/Collision.h"
#include "zarvo/physics/pick/ICollisions.h"
#include "zarvo/physics/pick/NearestPicker.h"
#include "zarvo/scene/ViewPickScene.h"

namespace zarvo::geometry::label {
namespace {

class LabelCompetition : public LabelTest {
protected:
    std::shared_ptr<IPointLabel> addSquare(const std::string& policy, Vector2f at,
                                           std::int64_t score = 0, image::Color color = kRed) {
        // The score also serves as the id, so a pick names the label by its score.
        return labels->add(policy, {.at = at,
                                    .icon = block(16, 16, color),
                                    .data = {.id = std::to_string(score), .score = score}});
    }

    /// In the middle of the view, with a text that may stand above or below.
    std::shared_ptr<IPointLabel> addCaptioned(const std::string& policy) {
        // The icon covers 56 to 72 both ways. The text covers 44 to 84 across, and 40 to 56 down
        // when above or 72 to 88 when below. Its score of 5 lies between those of the rivals, 9
        // and 1.
        return labels->add(policy, {.at = {64, 64},
                                    .icon = block(16, 16, kGreen),
                                    .lines = {{block(40, 16, kBlue)}},
                                    .layouts = {LayoutType::Top, LayoutType::Bottom},
                                    .data = {.score = 5}});
    }

    /// "<policy>/<id>" of the label under a point, or nothing.
    std::string pick(const Vector2d& point) {
        physics::pick::NearestPicker picker(&view(),
                                            std::make_shared<scene::ViewPickScene>(view()));
        const auto& hits = picker.pickScreenPoint(point, "label_manager", 0);
        // No hit gives an empty string, which cannot be taken for a label, as a hit has at least
        // the slash.
        if (hits->getCollisionCount() == 0) return {};
        return hits->getCollision(0)->groupId + "/" + hits->getCollision(0)->id;
    }

    // A square here covers 32 to 48 down: it meets the text above the icon but not the icon, which
    // starts at 56. The one at 88 does the same to the text below.
    static constexpr Vector2f kAbove{64, 40};
    static constexpr Vector2f kBelow{64, 88};
};

TEST_F(LabelCompetition, TypeDecidesWhoAvoidsWhom) {
    using enum CompetitionType;
    // The three flags say whether a label of the tested policy and one of a higher, the same or a
    // lower z-order exclude each other.
    const struct {
        CompetitionType type;
        bool upper, same, lower;
    } cases[] = {{None, false, false, false},    {All, true, true, true},
                 {Upper, true, false, false},    {UpperLower, true, false, true},
                 {UpperSame, true, true, false}, {Same, false, true, false},
                 {SameLower, false, true, true}, {Lower, false, false, true}};
    // The neighbours compete towards the tested policy from both sides, so the type of the tested
    // one alone makes the difference.
    labels->addPolicy({.id = "above", .competitionType = Lower, .zOrder = 30});
    labels->addPolicy({.id = "below", .competitionType = Upper, .zOrder = 10});
    addSquare("above", {20, 20});
    const auto underEarlier = addSquare("tested", {24, 24});
    addSquare("tested", {60, 60}, 2);
    // Its score of 1 puts it behind the label at {60, 60} with 2, which it overlaps.
    const auto underOwn = addSquare("tested", {64, 64}, 1);
    addSquare("tested", {100, 100});
    const auto later = addSquare("below", {104, 104});

    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.type));
        // Adding a policy under a known id replaces its settings, while the labels placed earlier
        // stay with it.
        labels->addPolicy({.id = "tested", .competitionType = each.type, .zOrder = 20});
        (void)draw();
        EXPECT_EQ(isShown(underEarlier), !each.upper);
        EXPECT_EQ(isShown(underOwn), !each.same);
        EXPECT_EQ(isShown(later), !each.lower);
    }
    EXPECT_THROW(labels->addPolicy({.competitionType = CompetitionType{8}}), std::out_of_range);
}

TEST_F(LabelCompetition, OrderIsByRankOrFromTheBottomLeft) {
    // All three overlap, so exactly one can be shown. By score that is the one with 9.
    const auto low = addSquare("poi", {60, 66.2f}, 5);
    const auto best = addSquare("poi", {62, 60}, 9);
    const auto right = addSquare("poi", {64, 66.7f}, 7);
    (void)draw();
    EXPECT_TRUE(isShown(best) && !isShown(low) && !isShown(right));

    // The data is a copy and has to be set again to take effect.
    auto data = poi().getPolicyData();
    data.orderType = policy::OrderType::LeftBottom;
    poi().setPolicyData(data);
    (void)draw();
    // The right one lies half a pixel lower, yet the left one wins: so small a difference in
    // height does not decide. The best one lies 6 pixels higher and loses to both.
    EXPECT_TRUE(isShown(low) && !isShown(best) && !isShown(right));
}

TEST_F(LabelCompetition, PoliciesOfEqualZOrderShareOnePool) {
    auto& other = labels->addPolicy({.id = "shops", .competitionType = CompetitionType::None});
    const auto own = addSquare("poi", {60, 60}, 1);
    const auto foreign = addSquare("shops", {64, 64}, 2);
    (void)draw();
    // The type None of "shops" does not keep it out: in the shared pool its score of 2 beats the 1
    // of "poi".
    EXPECT_TRUE(isShown(foreign) && !isShown(own));

    other.setZOrder(-1);
    // The z-order was changed on the policy itself, so the manager is told to sort its policies
    // again.
    labels->manager().needSortingPolicy();
    (void)draw();
    EXPECT_TRUE(isShown(foreign) && isShown(own));
}

TEST_F(LabelCompetition, PoliciesOfEqualZOrderKeepTheirOwnClickability) {
    // The policy that comes first by id places the pooled labels of both under its own name.
    const struct {
        // Comes before the second in the alphabet, and so is the one that places the labels of
        // both.
        const char* first;
        bool firstClickable;
        const char* second;
    } cases[] = {{"art", false, "shops"}, {"art", true, "shops"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.firstClickable);
        labels->addPolicy({.id = each.first, .zOrder = 7, .clickable = each.firstClickable});
        labels->addPolicy({.id = each.second, .zOrder = 7, .clickable = !each.firstClickable});
        // Both rounds use the same ids and places, so the labels of the first must go or they
        // would compete with the new ones.
        labels->clear();
        addSquare(each.first, {30, 30}, 3);
        addSquare(each.second, {90, 90}, 4);
        (void)draw();

        // Just one of the two policies is clickable in a round, so a flag taken from the wrong
        // policy shows up as a hit that is missing or one too many.
        const std::string firstHit = each.firstClickable ? std::string(each.first) + "/3" : "";
        const std::string secondHit = each.firstClickable ? "" : std::string(each.second) + "/4";
        EXPECT_EQ(pick({30, 30}), firstHit);
        EXPECT_EQ(pick({90, 90}), secondHit);
    }
}

TEST_F(LabelCompetition, PaddingKeepsIconsApart) {
    addSquare("poi", {40, 64}, 2);
    // The centres are 20 apart and each icon reaches 8, which leaves a gap of 4. A padding of 5
    // closes it and one of 3 does not.
    const auto near =
        labels->add("poi", {.at = {60, 64}, .icon = block(16, 16, kBlue), .padding = 5});
    (void)draw();
    EXPECT_FALSE(isShown(near));

    near->getIcon().setPadding(3);
    (void)draw();
    EXPECT_TRUE(isShown(near));
}

TEST_F(LabelCompetition, BlockedTextMovesToItsNextLayoutAndStaysThere) {
    addCaptioned("poi");
    EXPECT_TRUE(onlyAreaIs(draw(), {44, 40, 40, 16}, kBlue));

    // With 9 against 5 the blocker is placed first and takes the room of the upper text, so the
    // lower layout is tried next.
    const auto blocker = addSquare("poi", kAbove, 9);
    EXPECT_TRUE(onlyAreaIs(draw(), {44, 72, 40, 16}, kBlue));

    // The upper place is free again, but the text stays below: a label begins with the layout it
    // had last.
    blocker->setPosition(labels->mapPositionAt({10, 10}));
    EXPECT_TRUE(onlyAreaIs(draw(), {44, 72, 40, 16}, kBlue));
}

TEST_F(LabelCompetition, WholeLabelWithoutRoomForItsTextBlocksNothing) {
    const auto label = addCaptioned("poi");
    addSquare("poi", kAbove, 9);
    addSquare("poi", kBelow, 9);
    // Scores lowest and stands right on the icon, so it can appear only if the hidden label has
    // kept no room, not even for the icon that had found its place.
    addSquare("poi", {64, 64}, 1, kYellow);
    const auto picture = draw();
    EXPECT_EQ(picture.count(kGreen) + picture.count(kBlue), 0);
    EXPECT_TRUE(onlyAreaIs(picture, {56, 56, 16, 16}, kYellow));
    // Neither layout worked, so the label holds its first one and not the last one tried.
    EXPECT_EQ(label->getText().getLayout(), LayoutType::Top);
}

TEST_F(LabelCompetition, IconsGoFirstIfTheUnitSaysSo) {
    labels->addPolicy({.id = "poi",
                       .competitionType = CompetitionType::All,
                       .competitionUnit = CompetitionUnit::IconFirst});
    addCaptioned("poi");
    // Its score of 1 would lose to the label's 5, but here the icons of all go before any text, so
    // the upper layout is taken already.
    addSquare("poi", kAbove, 1);
    EXPECT_TRUE(onlyAreaIs(draw(), {44, 72, 40, 16}, kBlue));

    addSquare("poi", kBelow, 1);
    const auto picture = draw();
    // With both places taken the text is dropped alone and the icon stays, unlike when a label
    // competes as a whole.
    EXPECT_EQ(picture.count(kBlue), 0);
    EXPECT_TRUE(onlyAreaIs(picture, {56, 56, 16, 16}, kGreen));
}

TEST_F(LabelCompetition, CentredTextNeverMovesAndHiddenTextTakesNoRoom) {
    const auto label = addCaptioned("poi");
    label->getText().setLayout(LayoutType::Center);
    // Covers 82 to 98 across, which meets the centred text by 2 pixels and the icon not at all.
    // With no other layout to turn to, the whole label goes.
    addSquare("poi", {90, 64}, 9);
    EXPECT_EQ(draw().count(kGreen), 0);

    poi().setVisibleText(false);
    const auto picture = draw();
    // A text that is not visible no longer competes, so the icon returns at its full 256 pixels.
    EXPECT_EQ(picture.count(kGreen), 16 * 16);
    EXPECT_EQ(picture.count(kBlue), 0);
}

TEST_F(LabelCompetition, PicksFindClickableLabelsEvenAfterTheirOwnerDroppedThem) {
    labels->addPolicy({.id = "plain", .zOrder = 5});
    addSquare("poi", {20, 20}, 1);
    addSquare("poi", {100, 20}, 2)->setClickable(false);
    addSquare("plain", {20, 100}, 3);
    (void)draw();
    // Drops the references the fixture holds; the picks below still find what was drawn last.
    labels->clear();

    EXPECT_EQ(pick({20, 20}), "poi/1");
    // This label was made unclickable itself, whereas the one at {20, 100} is so through its
    // policy.
    EXPECT_EQ(pick({100, 20}), "");
    EXPECT_EQ(pick({20, 100}), "");

    labels->manager().removePolicy("poi");
    // Removing the policy ends its picks at once, without another frame.
    EXPECT_EQ(pick({20, 20}), "");
    labels->manager().getPolicy("plain")->setVisible(false);
    EXPECT_EQ(draw().count(kRed), 0);
}

TEST_F(LabelCompetition, FollowsTheViewportWhenItGrows) {
    resize(400, 400);
    view().setViewport({0, 0, 400, 400});
    test::lookDown(view(), {});
    // Lies outside the former view, whose middle is at {64, 64}, so it is drawn only if the
    // competition uses the new size.
    addSquare("poi", {380, 380});
    EXPECT_TRUE(onlyAreaIs(draw(), {372, 372, 16, 16}, kRed));
}

/// Six hundred labels with few distinct scores, all of which stay inside the view.
class LabelCrowd : public LabelTest {
protected:
    LabelCrowd() : LabelTest(1200, 700) {
        // The seed is fixed and the standard lays down what this generator yields, so each run
        // draws from the same sequence.
        std::mt19937 random(7);
        // The upper end is excluded: between(0, 20) gives 0 to 19. It has to be above the lower
        // one, or the remainder would divide by zero or by a wrapped number.
        const auto between = [&](int low, int high) {
            return low + static_cast<int>(random() % (high - low));
        };
        const auto icon = block(14, 14, kRed);
        for (int i = 0; i < 600; ++i) {
            // The fractions keep edges from touching exactly, where rounding would decide.
            const float fraction = static_cast<float>(i) / 1300;
            crowd.push_back(labels->add(
                "poi", {.at = Vector2f(between(100, 1100) + fraction, between(100, 600) + fraction),
                        .icon = icon,
                        .lines = {{block(2 * between(10, 45), 14, kBlue)}},
                        .layouts = {LayoutType::Bottom, LayoutType::Right, LayoutType::Top},
                        .data = {.score = between(0, 20)}}));
        }
    }

    // Tests a part against both the icon and the text of the other label.
    static bool overlap(ILabelPart& part, ILabel& label) {
        return boxOf(part).intersect(boxOf(label.getIcon())) ||
               boxOf(part).intersect(boxOf(label.getText()));
    }

    // Records the layout along with the visibility, since a text that jumps from below to above is
    // flicker too.
    std::vector<std::pair<bool, LayoutType>> placement() {
        std::vector<std::pair<bool, LayoutType>> result;
        for (const auto& label : crowd) {
            result.emplace_back(isShown(label), label->getText().getLayout());
        }
        return result;
    }

    std::vector<std::shared_ptr<ILabel>> crowd;
};

TEST_F(LabelCrowd, NeverOverlapsAndYieldsOnlyToEqualOrHigherScores) {
    frame();
    const auto shown = std::ranges::count_if(crowd, isShown);
    // The bounds keep the test from passing on an empty view or on one where hardly any labels
    // meet.
    EXPECT_GT(shown, 100);
    EXPECT_LT(shown, 400);

    for (const auto& label : crowd) {
        bool blockedByBetter = false;
        for (const auto& other : crowd) {
            if (other == label || !isShown(other)) continue;
            const bool overlaps =
                overlap(label->getIcon(), *other) || overlap(label->getText(), *other);
            // Two shown labels may not touch at all. For a hidden one the overlap is the reason
            // sought, and it counts only if the other scores as high or higher.
            ASSERT_FALSE(overlaps && isShown(label));
            blockedByBetter |= overlaps && other->getData().score >= label->getData().score;
        }
        // A hidden label without such a rival would have been dropped for nothing.
        EXPECT_TRUE(isShown(label) || blockedByBetter);
    }
}

TEST_F(LabelCrowd, DoesNotFlickerWhileTheCameraPans) {
    frame();
    const auto before = placement();
    for (int step = 1; step <= 20; ++step) {
        // Labels that come into view must not reshuffle those of equal score.
        labels->add(
            "poi",
            {.at = {20, 30.0f * step}, .icon = block(4, 4, kGreen), .data = {.score = step}});
        // Moves by fractions of a pixel, so that a rounding which differs from frame to frame
        // would show.
        test::lookDown(view(), {step * 1.37, step * -0.71, 0});
        ASSERT_TRUE(frame());
        ASSERT_EQ(placement(), before) << "at step " << step;
    }
}

/// Thousands of icons of many sizes, far more than the view holds, in three policies: "poi" and
/// "side", of one z-order, which compete as one pool under the rules of "poi", and "under", whose
/// labels avoid only those of the pool.
class DenseLabels : public LabelTest {
protected:
    DenseLabels() : LabelTest(1200, 700) {
        labels->addPolicy({.id = "side", .competitionType = CompetitionType::None});
        labels->addPolicy({.id = "under", .competitionType = CompetitionType::Upper, .zOrder = -1});
        std::mt19937 random(11);
        const auto between = [&](int low, int high) {
            return low + static_cast<int>(random() % (high - low));
        };
        for (int i = 0; i < 4000; ++i) {
            // One in four goes to "under", one to "side" and two to "poi": 1000, 1000 and 2000
            // labels.
            const std::string policy = i % 4 == 0 ? "under" : i % 4 == 1 ? "side" : "poi";
            // Stays below 1 and differs for each label, so that edges do not meet exactly.
            const float fraction = static_cast<float>(i) / 4100;
            dense.push_back(
                {policy,
                 labels->add(
                     policy,
                     {.at = Vector2f(between(60, 1140) + fraction, between(60, 640) + fraction),
                      .icon = block(between(4, 40), between(4, 24), kRed),
                      .origin = {between(0, 5) * 0.25f, between(0, 5) * 0.25f},
                      .padding = static_cast<float>(between(0, 4)),
                      .data = {.id = std::to_string(i), .score = between(0, 60)}})});
        }
    }

    /// The competition put as plainly as it can be: the pool first, by score, equal scores in the
    /// order of the pool ("poi" before "side", each in the order offered); a label is shown when
    /// its competition bound, and that of its text below it if it has one, meets that of no label
    /// shown before it that it yields to. The bounds are worked out here from what the labels
    /// hold, not taken from their chunks, which only a competition that ran fills.
    std::vector<bool> plainCompetition() {
        std::vector<bool> shown(dense.size(), false);
        struct Placed {
            Box2f box;
            bool pool;
        };
        std::vector<Placed> placed;
        for (const std::size_t i : plainOrder()) {
            const auto& label = *dense[i].label;
            // Without an image a label is not shown, and it takes no room from those after it.
            if (!label.getConstIcon().hasImage()) continue;
            const bool pool = dense[i].policy != "under";
            // Every label yields to those of the pool, which is placed first.
            const auto free = [&](const Box2f& box) {
                // Labels of the pool are tested against the pool. Those of "under" are too, but
                // not against each other, and against nothing once underYields is off.
                return (!pool && !underYields) || std::ranges::none_of(placed, [&](const auto& p) {
                           return p.pool && box.intersect(p.box);
                       });
            };
            const Box2f icon = iconBoxOf(label);
            const bool withText = label.getConstText().getLineCount() > 0;
            // Icon and text stand or fall together: if the text finds no room, the icon is not
            // placed either.
            shown[i] = free(icon) && (!withText || free(textBoxOf(label)));
            if (!shown[i]) continue;
            // Added only after the label has won, so its own icon cannot block its own text.
            placed.push_back({icon, pool});
            if (withText) placed.push_back({textBoxOf(label), pool});
        }
        return shown;
    }

    std::vector<std::size_t> plainOrder() const {
        const auto rank = [&](std::size_t i) {
            const std::string& policy = dense[i].policy;
            // Compared from left to right: all of "under" comes last whatever its score, then
            // higher scores go first through the minus sign, then "poi" before "side". The index
            // ends every tie, so the order does not depend on how the sort treats equal keys.
            return std::tuple(policy == "under", -dense[i].label->getData().score, policy == "side",
                              i);
        };
        std::vector<std::size_t> order(dense.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::ranges::sort(order, {}, rank);
        return order;
    }

    // With a tilt weight of 0 the factor is 1. A tilted camera widens the icon bounds by its
    // weight, about the anchor.
    float competitionFactor() {
        return static_cast<float>(view().getSceneManager()->getCamera()->getTiltWeight() + 1.0);
    }

    Box2f iconBoxOf(const IPointLabel& label) {
        const IIcon& icon = label.getConstIcon();
        const Vector2f& anchor = label.getScreenPosition();
        const float scale = label.getScale();
        const float factor = competitionFactor();
        const Vector2f center = icon.getCenter();
        const Vector2f size = ToVector2f(icon.getImageSize());
        // The padding can be reached only through the part that is not const, hence the cast;
        // nothing is changed.
        const Vector2f padding = Vector2f::Splat(
            const_cast<IPointLabel&>(label).getIcon().getChunk()->getPadding() * scale);
        // For an icon of 20 by 10 with its centre at {5, 5}, a padding of 2, an anchor at {100,
        // 100} and both scales 1, the box runs from {93, 93} to {117, 107}.
        return {anchor - (center * scale + padding) * factor,
                anchor + ((size - center) * scale + padding) * factor};
    }

    /// Below the icon, the only layout these labels are given.
    Box2f textBoxOf(const IPointLabel& label) {
        const IIcon& icon = label.getConstIcon();
        const Vector2f& anchor = label.getScreenPosition();
        const auto height = static_cast<float>(view().getViewport().getRectangle().height);
        const double tilt = view().getSceneManager()->getCamera()->getTiltWeight();
        // Under a tilt the text scales with its height on the screen: by 1 in the middle, and by
        // 1.1 at the bottom edge for a weight of 0.2. Unlike the icon's box this one uses the
        // label's own place.
        const float viewScale =
            label.getScale() * static_cast<float>(tilt * (anchor.y / height - 0.5f) + 1.0);
        const Vector2f size = ToVector2f(label.getConstText().getSize());
        const Vector2f iconMax = -icon.getCenter() + ToVector2f(icon.getImageSize());
        // Centred on the anchor across, with its top at the lower edge of the icon. The icon's
        // padding does not push it down.
        const Vector2f corner = anchor + Vector2f(size.x * -0.5f, iconMax.y) * viewScale;
        return {corner, corner + size * viewScale};
    }

    /// The first label of the plain order that is shown, or hidden, and is not `besides`.
    std::size_t firstOf(bool shown, std::string_view policy, std::size_t besides = -1) const {
        // The default of -1 turns into the largest std::size_t, which no index reaches, so nothing
        // is left out.
        const auto now = shownNow();
        for (const std::size_t i : plainOrder()) {
            if (now[i] == shown && dense[i].policy == policy && i != besides) return i;
        }
        ADD_FAILURE() << "no such label";
        // The failure is recorded already; the 0 is a valid index, so the caller can go on.
        return 0;
    }

    /// Whether the labels of "under" avoid those of the pool.
    bool underYields = true;

    std::vector<bool> shownNow() const {
        std::vector<bool> shown;
        for (const auto& each : dense)
            shown.push_back(isShown(each.label));
        return shown;
    }

    struct Offered {
        std::string policy;
        std::shared_ptr<IPointLabel> label;
    };
    // A label's index is the order in which it was offered, which the plain order uses to settle
    // equal scores.
    std::vector<Offered> dense;
};

TEST_F(DenseLabels, SameLabelsWinAsInThePlainCompetition) {
    ASSERT_TRUE(frame());
    const auto first = shownNow();
    EXPECT_EQ(first, plainCompetition());
    // Far from none and far from all of the 4000, so both outcomes are well covered.
    EXPECT_GT(std::ranges::count(first, true), 300);
    EXPECT_LT(std::ranges::count(first, true), 2000);

    // The same labels again, and then with new scores: each frame is decided afresh.
    view().needDrawingAtNextFrame();
    ASSERT_TRUE(frame());
    EXPECT_EQ(shownNow(), first);
    std::mt19937 random(5);
    for (const auto& each : dense)
        each.label->setScore(static_cast<int>(random() % 60));
    view().needDrawingAtNextFrame();
    ASSERT_TRUE(frame());
    const auto rescored = shownNow();
    // Without this, an outcome kept from the old scores could pass if the new ones happened to
    // favour the same labels.
    EXPECT_NE(rescored, first);
    EXPECT_EQ(rescored, plainCompetition());
}

// A frame whose competition would see just what the last one saw keeps its outcome. After each
// change, the frame that follows and one more that changes nothing must show the plain winners.
TEST_F(DenseLabels, KeptOutcomesAreThoseOfThePlainCompetition) {
    ASSERT_TRUE(frame());
    // An ASSERT in here leaves the lambda and not the test, so the later cases still run after a
    // failure.
    const auto framesShowThePlainWinners = [&](const std::string& change) {
        for (const char* which : {"the frame after it", "the frame that keeps it"}) {
            // Nothing has changed before the second round, so the frame has to be asked for or
            // none would be drawn.
            view().needDrawingAtNextFrame();
            ASSERT_TRUE(frame());
            ASSERT_EQ(shownNow(), plainCompetition()) << which << ": " << change;
        }
    };
    framesShowThePlainWinners("the first frames");

    const auto labelAt = [&](std::size_t i) -> IPointLabel& { return *dense[i].label; };
    // The cases build on each other: a change stays in force for all that follow, so their order
    // matters.
    const struct {
        std::string change;
        std::function<void()> apply;
        // False claims nothing about the winners, which may change or not; true demands that they
        // do, so that a case without effect is noticed.
        bool changesWinners;
    } cases[] = {
        {"nothing", [] {}, false},
        {"the first winner moves onto another",
         [&] {
             const std::size_t first = firstOf(true, "poi");
             const std::size_t other = firstOf(true, "poi", first);
             // At the very same place both cannot be shown, and the other one comes later in the
             // order.
             labelAt(first).setPosition(labelAt(other).getPosition());
         },
         true},
        {"a hidden label comes first by its score",
         [&] { labelAt(firstOf(false, "poi")).setScore(1000); }, true},
        {"the first winner takes a wide text",
         [&] {
             // Nothing comes before this label, so it keeps its place, and its text of 400 by 160
             // pushes out those underneath.
             auto& label = labelAt(firstOf(true, "poi"));
             const style::TransitionData none{TransitionType::None, TransitionType::None};
             label.bindStyleResult({.image = block(12, 12, kRed),
                                    .iconTransition = labels->manager().getIconTransition(none),
                                    .textLines = {{block(400, 160, kBlue)}},
                                    .layouts = {LayoutType::Bottom},
                                    .textTransition = labels->manager().getTextTransition(none)},
                                   {});
         },
         true},
        {"the first winner keeps more room around it",
         [&] { labelAt(firstOf(true, "poi")).getIcon().setPadding(120.0f); }, true},
        {"a winner loses its image",
         [&] { labelAt(firstOf(true, "side")).getIcon().setImage(nullptr); }, true},
        {"a winner takes a wider image",
         [&] { labelAt(firstOf(true, "side")).getIcon().setImage(block(300, 40, kGreen)); }, true},
        {"a winner's anchor moves within its image",
         [&] {
             labelAt(firstOf(true, "poi")).getIcon().setOrigin({0.0f, 0.0f});
         },
         false},
        {"the camera moves by a pixel",
         [&] {
             test::lookDown(view(), {0, 1, 0});
         },
         false},
        // Which brings a padded label's room across the border of two cells of the tree.
        {"the camera moves by a pixel across",
         [&] {
             // The view point is absolute: y stays at 1 from the case before, so only x moves
             // here.
             test::lookDown(view(), {1, 1, 0});
         },
         false},
        {"the labels under the pool no longer avoid it",
         [&] {
             auto data = labels->manager().getPolicy("under")->getPolicyData();
             data.competitionType = CompetitionType::None;
             labels->manager().getPolicy("under")->setPolicyData(data);
             // Tells the plain competition of the same change, or the two would follow different
             // rules.
             underYields = false;
         },
         true},
    };
    for (const auto& each : cases) {
        // Taken before the change, since the frames below overwrite what is shown.
        const auto before = shownNow();
        each.apply();
        framesShowThePlainWinners(each.change);
        if (each.changesWinners) {
            EXPECT_NE(shownNow(), before) << each.change;
        }
    }
}

}  // namespace
}  // namespace zarvo::geometry::label
