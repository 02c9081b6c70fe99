/*
 * Runs one test against both label containers, a shape and a mesh, which wrap the same kind of
 * Labels and must hand them out alike. Ranges of labels go to the policy found under their
 * category in the table, and the stub policies record the ids that reach them.
 */
#include <gmock/gmock.h>

#include "tests/support/StubLabel.h"
#include "tests/support/StubLabelPolicy.h"
#include "zarvo/geometry/label/Labels.h"
#include "zarvo/scene/mesh/LabelContainerMesh.h"
#include "zarvo/scene/node/shape/LabelsContainerShape.h"

namespace zarvo::scene {

namespace {

using geometry::label::Labels;
using geometry::label::StubLabel;
using geometry::label::policy::StubLabelPolicy;
using testing::ElementsAre;
using testing::IsEmpty;

template <class Container>
class LabelsContainer : public testing::Test {};

using Containers = testing::Types<node::shape::LabelsContainerShape, mesh::LabelContainerMesh>;
TYPED_TEST_SUITE(LabelsContainer, Containers);

TYPED_TEST(LabelsContainer, HandsEachRangeToThePolicyOfItsCategory) {
    const auto labels = std::make_shared<Labels>();
    for (const char* id : {"a", "b", "c", "d", "e"}) {
        labels->labels.push_back(std::make_shared<StubLabel>(id));
    }
    // A range is a category, a first index and a count. No policy takes c, so it is passed over,
    // and the last range asks for nine labels from index 4, where only e is left.
    labels->ranges = {{"poi", 0, 2}, {"unknown", 2, 1}, {"road", 3, 1}, {"poi", 4, 9}};
    TypeParam container(labels);

    const auto poi = std::make_shared<StubLabelPolicy>();
    const auto road = std::make_shared<StubLabelPolicy>();
    // An invalid policy is still handed new labels, but no leaving ones.
    road->valid = false;
    const geometry::label::PolicyTable policies{{"poi", poi}, {"road", road}};

    container.extractVisibleLables(policies);
    EXPECT_THAT(poi->added, ElementsAre("a", "b", "e"));
    EXPECT_THAT(road->added, ElementsAre("d"));

    container.extractExitLables(policies);
    EXPECT_THAT(poi->exited, ElementsAre("a", "b", "e"));
    EXPECT_THAT(road->exited, IsEmpty());

    // Heights reach c as well, although no policy takes its category.
    container.updateTerrainHeight({1, 2, 3});
    EXPECT_THAT(static_cast<StubLabel&>(*labels->labels[2]).heightUpdates,
                ElementsAre(TileKey{1, 2, 3}));
}

}  // namespace

}  // namespace zarvo::scene
