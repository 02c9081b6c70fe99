/*
 * Checks that a set builds one collection per name and lets go of its textures on release; the
 * fixture initializes the set before it adds the roads that the tests look up.
 */
#include <mutex>

#include "tests/support/GLTest.h"
#include "tests/support/Pixels.h"
#include "zarvo/geometry/factory/StyleFactory.h"

namespace zarvo::geometry::style {
namespace {

using factory::StyleFactory;

class LineStylesSet : public test::GLTest {
protected:
    LineStylesSet() {
        set->initialize();
        set->addStyles(roads);
    }

    std::shared_ptr<IStylesSet> set = StyleFactory::CreateStylesSet();
    std::shared_ptr<IStyles> roads = StyleFactory::CreatePalleteStyles("road");
};

TEST_F(LineStylesSet, BuildsOnlyTheFirstCollectionOfAName) {
    const auto second = StyleFactory::CreatePalleteStyles("road");
    set->addStyles(second);

    // Importers look collections up while they hold the lock.
    const std::scoped_lock lock(*set);
    EXPECT_EQ(set->getStyles("road"), roads);
    EXPECT_NE(roads->getImage(), nullptr);
    EXPECT_EQ(second->getImage(), nullptr);
}

TEST_F(LineStylesSet, ReleaseDropsTheTexturesButKeepsTheDefaultCollection) {
    // Held weakly, so that the test itself does not keep the texture alive past release().
    const std::weak_ptr texture = roads->getTexture(device());
    ASSERT_FALSE(texture.expired());
    EXPECT_EQ(roads->getTexture(device()), texture.lock());

    set->release(&device());
    EXPECT_TRUE(texture.expired());
    EXPECT_FALSE(set->isValid());
    // The name still leads to a collection with a built image after the release.
    EXPECT_EQ(test::rgbaAt(*set->getStyles("road")->getImage(), 0, 0), 0xFFFCCBFFu);
}

}  // namespace
}  // namespace zarvo::geometry::style
