/*
 * Checks how label styles are looked up: by level within one style, and by name through a manager,
 * its sets and their styles. A name that is not found leads to a default at each step, so callers
 * get something usable until the manager itself is released. The last test repeats the look-up on
 * a second thread while sets are added and cleared.
 */
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/Pixels.h"
#include "zarvo/geometry/factory/LabelStyleFactory.h"

namespace zarvo::geometry::style {
namespace {

using factory::LabelStyleFactory;

// Each call makes a new set, so two sets of one name can be told apart by pointer. Its "poi"
// styles hold no style of their own.
std::shared_ptr<ILabelStylesSet> makeSet(const std::string& name) {
    auto set = LabelStyleFactory::CreateStylesSet();
    set->initialize();
    set->setName(name);
    set->addStyles(LabelStyleFactory::CreateStyles("poi"));
    return set;
}

TEST(LabelPerLevelStyle, HasAnEntryForEveryLevelUpToItsLastWhateverItIsGiven) {
    // The first entry also covers the levels below its own, and the table has 25 levels, or as
    // many as the last entry's level if that is more, up to 256. In {5, 9, 3, 12}, entry 0 fills 0
    // to 8, entry 1 gets nothing as 9 is not below 3, entry 2 gets 12 - 3 = 9 levels, 9 to 17, and
    // entry 3 the rest.
    const std::pair<std::vector<std::uint32_t>, std::string> cases[] = {
        {{5, 12}, "0000000000001111111111111"},
        {{0}, "0000000000000000000000000"},
        {{5, 25}, "0000000000000000000000000"},
        // The last entry has no level of its own in the table, but ends the first one's run.
        {{5, 30}, "000000000000000000000000000000"},
        {{5, 4000000000}, std::string(256, '0')},
        // Entries lie end to end in their given order: one not below the next has no levels.
        {{12, 8}, "0000000000001111111111111"},
        {{20, 2, 2}, "0000000000000000000022222"},
        {{5, 9, 3, 12}, "0000000002222222223333333"},
        {{}, "0000000000000000000000000"},
    };
    for (const auto& [levels, expected] : cases) {
        SCOPED_TRACE(expected.size());
        PerLevelLabelStyleDatas datas;
        for (const std::uint32_t level : levels) {
            // The padding carries the entry's index, so reading it back tells which entry serves a
            // level.
            datas.push_back({level, {.padding = static_cast<float>(datas.size())}});
        }
        const auto style = LabelStyleFactory::CreatePerLevelStyle(datas);

        std::string entries;
        for (std::uint32_t level = 0; level < expected.size(); ++level) {
            entries += std::to_string(static_cast<int>(style->getData(level).padding));
        }
        EXPECT_EQ(entries, expected);
        EXPECT_EQ(style->getIndices().size(), expected.size());
        EXPECT_THROW(style->getData(static_cast<std::uint32_t>(expected.size())),
                     std::out_of_range);
    }
}

TEST(LabelStyleManager, FallsBackAtEveryStepOfALookUp) {
    const auto manager = LabelStyleFactory::CreateStyleManager();
    manager->initialize();

    const auto set = manager->getStylesSet("missing");
    const auto styles = set->getStyles("missing");
    EXPECT_EQ(set->getName(), "default");
    EXPECT_EQ(styles->getName(), "default");

    const auto& formats = styles->getStyle(7)->getData(30).text.formats;
    ASSERT_EQ(formats.size(), 1u);
    EXPECT_EQ(formats[0].size, 16u);
    EXPECT_EQ(formats[0].color, image::Color(0x222222FF));
    EXPECT_EQ(test::rgbaAt(*set->getIconManager()->getImage("missing"), 0, 0), 0xFFFFFF00u);
}

TEST(LabelStyleManager, KeepsTheFirstOfANameAndReleasesOnlyOnClear) {
    const auto manager = LabelStyleFactory::CreateStyleManager();
    manager->initialize();
    const auto first = makeSet("base");
    const auto second = makeSet("base");
    manager->addStylesSet(first);
    manager->addStylesSet(second);
    EXPECT_EQ(manager->getStylesSet("base"), first);

    // Removing the first set frees the name for the second and leaves the first valid. The clear
    // then releases what the manager still holds, the second set and the default one.
    manager->removeStylesSet(first);
    manager->addStylesSet(second);
    manager->clear();
    EXPECT_TRUE(first->isValid());
    EXPECT_FALSE(second->isValid());
    EXPECT_EQ(second->getStyles("poi")->getName(), "default");
    // The default set is still handed out after the clear, although it is no longer valid; only
    // release makes the look-up give null.
    EXPECT_EQ(manager->getStylesSet("base"), manager->getDefaultStylesSet());
    EXPECT_FALSE(manager->getDefaultStylesSet()->isValid());

    manager->release();
    EXPECT_EQ(manager->getStylesSet("base"), nullptr);
}

TEST(LabelStyleManager, ServesAWorkerWhileSetsComeAndGo) {
    const auto manager = LabelStyleFactory::CreateStyleManager();
    manager->initialize();

    std::atomic<int> lookUps = 0;
    // Declared last so that it is destroyed first: its destructor asks for a stop and joins while
    // the manager and the counter still exist.
    const std::jthread worker([&](const std::stop_token& stop) {
        for (; !stop.stop_requested(); ++lookUps) {
            // The set may be cleared between these two calls. Whether the styles come from "base"
            // or from a default, there must be exactly one format.
            const auto styles = manager->getStylesSet("base")->getStyles("poi");
            EXPECT_EQ(styles->getStyle(1)->getData(0).text.formats.size(), 1u);
        }
    });
    // Runs on until the worker has made 2000 look-ups too, so a thread that starts late still
    // meets the changes.
    for (int round = 0; round < 2000 || lookUps < 2000; ++round) {
        manager->addStylesSet(makeSet("base"));
        manager->clear();
    }
}

}  // namespace
}  // namespace zarvo::geometry::style
